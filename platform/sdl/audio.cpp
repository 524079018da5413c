#include "platform/sdl/audio.h"

#include <cstdio>
#include <string>

#include "platform/sdl/streaming.h"

namespace sdl {

MixerSound::MixerSound(const eng::Assets& assets, bool open_device)
    : eng::LogicalSound(assets), assets_(assets), want_device_(open_device) {}

// Opening the device (the sound server, its threads, the mixer's decoders) would hold back
// the first frame: it opens once a frame is up, or for the first sound started before that.
bool MixerSound::open_device() {
  if (!want_device_ || device_tried_) return open_;
  device_tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "kuis-gambar: no audio (%s); playing silently\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "kuis-gambar: no audio (%s); playing silently\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  chunks_.resize(assets_.sound_count());
  music_.resize(assets_.sound_count());
  tried_.assign(assets_.sound_count(), false);
  return true;
}

// Decoding every sound up front would hold back the first frame (an Ogg effect is decoded
// whole when loaded), so each is loaded on its first play or, before that, one a turn by
// load_next.
bool MixerSound::load(eng::SoundId id, bool needed_now) {
  if (tried_[id]) return music_[id] || chunks_[id];
  const eng::SoundInfo& info = assets_.sound_info(id);
  std::string path = assets_.dir() + "/" + info.file;
  if (asset_pending(path, needed_now)) return false;  // still on its way: tried again later
  tried_[id] = true;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  bool loaded = false;
  if (file && info.music) {
    music_[id].reset(Mix_LoadMUS_RW(file, 1));
    loaded = music_[id] != nullptr;
  } else if (file) {
    chunks_[id].reset(Mix_LoadWAV_RW(file, 1));  // WAV and Ogg alike
    loaded = chunks_[id] != nullptr;
  }
  if (!loaded)
    std::fprintf(stderr, "kuis-gambar: %s will be silent (%s)\n", info.file.c_str(),
                 file ? Mix_GetError() : SDL_GetError());
  return loaded;
}

bool MixerSound::load_next() {
  if (!open_device()) return false;
  if (waiting_music_ && load(waiting_music_->sound, false)) {
    // The music asked for before its file arrived starts now, if it is still wanted.
    const eng::Voice v = *waiting_music_;
    waiting_music_.reset();
    if (is_playing(v.sound)) on_start(v);
    return true;
  }
  const int n = static_cast<int>(tried_.size());
  while (next_ < n && tried_[next_]) ++next_;
  for (int id = next_; id < n; ++id) {
    if (tried_[id]) continue;
    load(id, false);
    if (tried_[id]) return true;  // one a turn; a sound still on its way waits
  }
  return next_ < n;
}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  chunks_.clear();
  music_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::is_music(eng::SoundId id) const {
  return id >= 0 && id < assets_.sound_count() && assets_.sound_info(id).music;
}

void MixerSound::suspend(bool on) {
  if (!open_) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (on) {
      suspended_[ch] = Mix_Playing(ch) && !Mix_Paused(ch);
      if (suspended_[ch]) Mix_Pause(ch);
    } else if (suspended_[ch]) {
      Mix_Resume(ch);
      suspended_[ch] = false;
    }
  }
  if (on) {
    music_suspended_ = Mix_PlayingMusic() && !Mix_PausedMusic();
    if (music_suspended_) Mix_PauseMusic();
  } else if (music_suspended_) {
    Mix_ResumeMusic();
    music_suspended_ = false;
  }
}

int MixerSound::channel_of(int handle) const {
  if (!open_) return -1;
  for (int ch = 0; ch < kChannels; ++ch)
    if (channels_[ch].handle == handle && Mix_Playing(ch)) return ch;
  return -1;
}

int MixerSound::music_voice() const { return open_ && Mix_PlayingMusic() ? music_handle_ : 0; }

void MixerSound::on_start(const eng::Voice& v) {
  if (!open_device() || v.sound < 0 || v.sound >= static_cast<int>(chunks_.size())) return;
  if (is_music(v.sound)) waiting_music_.reset();  // the newest music is the one wanted
  if (!load(v.sound)) {
    if (is_music(v.sound) && !tried_[v.sound]) waiting_music_ = v;
    return;
  }
  if (is_music(v.sound)) {
    // The newest music takes the stream; an older one plays on silently in the model.
    if (Mix_PlayMusic(music_[v.sound].get(), v.loop ? -1 : 0) == 0) music_handle_ = v.handle;
    return;
  }
  int ch = -1;
  for (int i = 0; i < kChannels && ch < 0; ++i)
    if (!Mix_Playing(i)) ch = i;  // paused channels count as playing
  if (ch < 0) {
    // All busy: take the channel of the lowest-priority voice if it ranks below this one;
    // otherwise this voice stays silent but still plays in the logical model.
    int lowest = 0;
    for (int i = 1; i < kChannels; ++i)
      if (channels_[i].priority < channels_[lowest].priority) lowest = i;
    if (channels_[lowest].priority >= v.priority) return;
    Mix_HaltChannel(lowest);
    ch = lowest;
  }
  if (Mix_PlayChannel(ch, chunks_[v.sound].get(), v.loop ? -1 : 0) < 0) return;
  channels_[ch] = {v.handle, v.priority};
}

void MixerSound::on_stop(const eng::Voice& v) {
  if (!open_) return;
  if (waiting_music_ && waiting_music_->handle == v.handle) waiting_music_.reset();
  if (v.handle == music_handle_) {
    Mix_HaltMusic();
    music_handle_ = 0;
    return;
  }
  if (int ch = channel_of(v.handle); ch >= 0) {
    Mix_HaltChannel(ch);
    channels_[ch] = {};
  }
}

void MixerSound::on_pause(const eng::Voice& v) {
  if (!open_) return;
  if (v.handle == music_handle_)
    Mix_PauseMusic();
  else if (int ch = channel_of(v.handle); ch >= 0)
    Mix_Pause(ch);
}

void MixerSound::on_resume(const eng::Voice& v) {
  if (!open_) return;
  if (v.handle == music_handle_)
    Mix_ResumeMusic();
  else if (int ch = channel_of(v.handle); ch >= 0)
    Mix_Resume(ch);
}

}  // namespace sdl
