#pragma once
// Whether the game stands still: while its window is hidden or minimised, or the app is in the
// background, logic, clock and music stop, as a phone stops an app it does not show. Pure: it
// reads events and calls no SDL, so tests feed it hand-made ones.
#include <SDL.h>

namespace sdl {

class Suspension {
 public:
  // Takes one event; true when it changed whether the game is suspended.
  bool take(const SDL_Event& e);
  bool suspended() const { return background_ || away_; }

 private:
  bool background_ = false;  // the system sent the app to the background
  bool away_ = false;        // the window is hidden or minimised
};

}  // namespace sdl
