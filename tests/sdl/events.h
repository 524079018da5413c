#pragma once
// SDL events made by hand for the tests: no window, no SDL start-up needed.
#include <SDL.h>

namespace sdl::testing {

inline SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

inline SDL_Event event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

}  // namespace sdl::testing
