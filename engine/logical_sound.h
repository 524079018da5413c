#pragma once
// Which sounds are playing, aged frame by frame from their known lengths. Both backends use
// it, so "unless it is already playing" behaves the same with or without an audio device;
// the SDL backend mirrors each change to the mixer.
#include <vector>

#include "engine/assets.h"
#include "engine/sound.h"

namespace eng {

struct Voice {
  int handle = 0;
  SoundId sound = kNone;
  int priority = 0;
  bool loop = false;
  bool paused = false;
  int frames_left = 0;
};

class LogicalSound : public SoundSystem {
 public:
  explicit LogicalSound(const Assets& assets) : assets_(assets) {}

  void play(SoundId id, int priority, bool loop) override;
  void stop(SoundId id) override;
  void stop_all() override;
  void pause(SoundId id) override;
  void resume(SoundId id) override;
  bool is_playing(SoundId id) const override;
  bool is_paused(SoundId id) const override;
  void step_frame() override;

  const std::vector<Voice>& voices() const { return voices_; }
  // Every sound started since the last call, oldest first (for tests).
  std::vector<SoundId> take_started();

 protected:
  // Mirrors for a real mixer.
  virtual void on_start(const Voice&) {}
  virtual void on_stop(const Voice&) {}
  virtual void on_pause(const Voice&) {}
  virtual void on_resume(const Voice&) {}

 private:
  const Assets& assets_;
  std::vector<Voice> voices_;
  std::vector<SoundId> started_;
  int next_handle_ = 1;
};

}  // namespace eng
