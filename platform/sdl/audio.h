#pragma once
// Sound through SDL_mixer. The logical model (LogicalSound) decides what is playing, so the
// game behaves the same with or without a device; the mixer only makes it audible. With no
// device, or a file that will not load, the game plays on silently.
//
// Effects are decoded into memory at start and share 16 channels by priority. Music loops
// (the table's "music" sounds) stream from their files, one at a time: decoding a minute of
// Ogg up front would cost tens of megabytes and a noticeable start-up pause.
#include <array>
#include <optional>
#include <vector>

#include "engine/logical_sound.h"
#include "platform/sdl/handles.h"

namespace sdl {

class MixerSound final : public eng::LogicalSound {
 public:
  static constexpr int kChannels = 16;

  // `open_device` false keeps the mixer closed (silent from the start); true opens it with
  // the first load_next (after the first frame) or the first sound, whichever comes first.
  MixerSound(const eng::Assets& assets, bool open_device);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Whether the device is open, opening it now if it is still to be.
  bool audible() { return open_device(); }
  // Holds everything sounding while the app is in the background, and lets it go on.
  void suspend(bool on);
  // Loads one sound not yet loaded, opening the device first; false once every one is (or
  // there is no device).
  bool load_next();
  // The mixer channel an effect's voice sounds on, or -1 when it is silent.
  int channel_of(int handle) const;
  // The voice the music stream plays, or 0.
  int music_voice() const;

 protected:
  void on_start(const eng::Voice& v) override;
  void on_stop(const eng::Voice& v) override;
  void on_pause(const eng::Voice& v) override;
  void on_resume(const eng::Voice& v) override;

 private:
  struct Channel {
    int handle = 0;  // the voice it was last given
    int priority = 0;
  };
  bool open_device();  // true once open
  bool is_music(eng::SoundId id) const;
  // The sound, loaded on first use; false when it cannot be (then it stays silent) or, in a
  // browser, has not arrived yet (then it is tried again; `needed_now` fetches it next).
  bool load(eng::SoundId id, bool needed_now = true);

  const eng::Assets& assets_;
  bool want_device_ = false;
  bool device_tried_ = false;
  bool open_ = false;
  std::vector<ChunkPtr> chunks_;  // effects by sound id; null when not loaded
  std::vector<MusicPtr> music_;   // music by sound id; null when not loaded
  std::vector<bool> tried_;       // loading was attempted
  int next_ = 0;                  // load_next looks from here
  std::array<Channel, kChannels> channels_{};
  std::array<bool, kChannels> suspended_{};
  int music_handle_ = 0;
  std::optional<eng::Voice> waiting_music_;  // music asked for before its file arrived
  bool music_suspended_ = false;
};

}  // namespace sdl
