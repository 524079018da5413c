#include "platform/sdl/suspension.h"

namespace sdl {

bool Suspension::take(const SDL_Event& e) {
  const bool was = suspended();
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      break;
    // Not at "will enter": the app may draw again only once it is in the foreground.
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:  // also a browser tab that is not shown
        case SDL_WINDOWEVENT_MINIMIZED:
          away_ = true;
          break;
        // Any sign that the window is on screen again, so a restore a window manager reports
        // in its own way never leaves the game standing still. Losing the focus alone does not
        // stop it: a desktop window beside another one is still in view.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          away_ = false;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return suspended() != was;
}

}  // namespace sdl
