#pragma once
#include "engine/types.h"

namespace eng {

// Sounds are addressed by asset: "is it playing" asks about any voice of that sound.
class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  virtual void play(SoundId id, int priority, bool loop) = 0;
  virtual void stop(SoundId id) = 0;
  virtual void stop_all() = 0;
  virtual void pause(SoundId id) = 0;
  virtual void resume(SoundId id) = 0;
  virtual bool is_playing(SoundId id) const = 0;  // paused voices count as playing
  virtual bool is_paused(SoundId id) const = 0;
  // Called once per logic frame, after drawing; the headless backend ages its voices here.
  virtual void step_frame() {}
};

}  // namespace eng
