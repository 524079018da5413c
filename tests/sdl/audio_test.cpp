// The mixer under the logical model, on SDL's dummy audio device: channels go to the more
// important sounds, and a sound without a channel or a file still plays logically.
#include "platform/sdl/audio.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/sdl/fixture.h"

namespace {

class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl::testing::make_fixture(dir_.path());
    std::string error;
    ASSERT_TRUE(assets_.load(dir_.path(), &error)) << error;
    // Silent whatever the machine has, and the same everywhere.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  sdl::testing::TempFolder dir_{"kg-sdl-audio"};
  eng::Assets assets_;
};

TEST_F(MixerSoundTest, TheDeviceOpensWithTheFirstLoadOrSoundNotBefore) {
  {
    sdl::MixerSound sound(assets_, true);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before the first frame";
    EXPECT_TRUE(sound.load_next());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  sdl::MixerSound sound(assets_, true);
  sound.play(assets_.need_sound("snd_tone"), 5, false);
  EXPECT_GE(sound.channel_of(sound.voices()[0].handle), 0) << "the first sound is heard";
}

TEST_F(MixerSoundTest, WhenEveryChannelIsBusyOnlyAMoreImportantSoundTakesOne) {
  sdl::MixerSound sound(assets_, true);
  ASSERT_TRUE(sound.audible());
  const eng::SoundId tone = assets_.need_sound("snd_tone");
  // Fifteen voices of priority 5 and one of priority 2 fill the sixteen channels.
  for (int i = 0; i < sdl::MixerSound::kChannels; ++i) sound.play(tone, i == 7 ? 2 : 5, true);
  const int low_handle = sound.voices()[7].handle;
  const int low_channel = sound.channel_of(low_handle);
  for (const eng::Voice& v : sound.voices()) ASSERT_GE(sound.channel_of(v.handle), 0);

  struct Row {
    int priority;
    bool audible;
    int takes_channel_of;  // handle whose channel it takes, 0 for any or none
  };
  const std::vector<Row> rows{
      {1, false, 0},          // below everyone: silent
      {5, true, low_handle},  // above the priority-2 voice: takes its channel
      {5, false, 0},          // now only equals remain: silent
      {9, true, 0},           // above them: takes one
  };
  for (const Row& r : rows) {
    sound.play(tone, r.priority, false);
    const eng::Voice& v = sound.voices().back();
    EXPECT_EQ(sound.channel_of(v.handle) >= 0, r.audible) << "priority " << r.priority;
    if (r.takes_channel_of) {
      EXPECT_EQ(sound.channel_of(v.handle), low_channel);
      EXPECT_EQ(sound.channel_of(r.takes_channel_of), -1);
    }
  }
  // Every voice still plays in the logical model, heard or not.
  EXPECT_EQ(sound.voices().size(), static_cast<std::size_t>(sdl::MixerSound::kChannels) + 4);
  EXPECT_TRUE(sound.is_playing(tone));

  // SDL_mixer marks a pause with the tick count, which reads 0 in SDL's first millisecond.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  sound.pause(tone);
  const int ch = sound.channel_of(sound.voices().back().handle);  // the priority-9 voice
  ASSERT_GE(ch, 0);
  EXPECT_TRUE(Mix_Paused(ch));
  sound.resume(tone);
  EXPECT_FALSE(Mix_Paused(ch));
  sound.stop(tone);
  EXPECT_FALSE(sound.is_playing(tone));
  for (int c = 0; c < sdl::MixerSound::kChannels; ++c) EXPECT_FALSE(Mix_Playing(c)) << c;
}

TEST_F(MixerSoundTest, ASoundEndsOnTheMixerWhenItsLogicalLengthRunsOut) {
  sdl::MixerSound sound(assets_, true);
  ASSERT_TRUE(sound.audible());
  const eng::SoundId tone = assets_.need_sound("snd_tone");
  sound.play(tone, 1, false);  // one second of sound, sixty frames long in the table
  const int ch = sound.channel_of(sound.voices().back().handle);
  ASSERT_GE(ch, 0);
  for (int i = 0; i < 59; ++i) sound.step_frame();
  EXPECT_TRUE(Mix_Playing(ch));
  sound.step_frame();
  EXPECT_FALSE(sound.is_playing(tone));
  EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(MixerSoundTest, MusicStreamsOneLoopAtATimeTheNewestHeard) {
  sdl::MixerSound sound(assets_, true);
  ASSERT_TRUE(sound.audible());
  const eng::SoundId first = assets_.need_sound("snd_loop");
  const eng::SoundId second = assets_.need_sound("snd_loop2");
  struct Row {
    const char* what;
    std::function<void()> act;
    eng::SoundId heard;  // kNone: no music
  };
  // Music takes no effect channel, so sixteen effects leave it alone.
  for (int i = 0; i < sdl::MixerSound::kChannels; ++i)
    sound.play(assets_.need_sound("snd_tone"), 9, true);
  auto heard = [&]() -> eng::SoundId {
    for (const eng::Voice& v : sound.voices())
      if (v.handle == sound.music_voice()) return v.sound;
    return eng::kNone;
  };
  const std::vector<Row> rows{
      {"first loop", [&] { sound.play(first, 0, true); }, first},
      {"second loop replaces it", [&] { sound.play(second, 0, true); }, second},
      {"stopping the silent one changes nothing", [&] { sound.stop(first); }, second},
      {"paused still owns the stream", [&] { sound.pause(second); }, second},
      {"stopped: no music", [&] { sound.stop(second); }, eng::kNone},
  };
  for (const Row& r : rows) {
    r.act();
    EXPECT_EQ(heard(), r.heard) << r.what;
  }
  EXPECT_EQ(sound.voices().size(), static_cast<std::size_t>(sdl::MixerSound::kChannels));
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerSoundTest, AMissingFileOrNoDeviceIsSilentButStillPlaysLogically) {
  for (bool device : {true, false}) {
    sdl::MixerSound sound(assets_, device);
    EXPECT_EQ(sound.audible(), device);
    for (const char* name : {"snd_gone", "snd_tone"}) {
      const eng::SoundId id = assets_.need_sound(name);
      if (device && std::string(name) == "snd_tone") continue;
      sound.play(id, 1, false);
      EXPECT_TRUE(sound.is_playing(id)) << name;
      EXPECT_EQ(sound.channel_of(sound.voices().back().handle), -1) << name;
    }
  }
}

}  // namespace
