#pragma once
// Events after which what the window shows can no longer be trusted, so the next frame is
// drawn in full even if the game's draw calls did not change.
#include <SDL.h>

namespace sdl {

enum class Redraw {
  None,
  Frame,     // the window was exposed, resized, restored or shown again; targets were reset
  Textures,  // the renderer's device was reset: every texture is gone
};

inline Redraw redraw_after(const SDL_Event& e) {
  switch (e.type) {
    case SDL_RENDER_DEVICE_RESET:
      return Redraw::Textures;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_APP_DIDENTERFOREGROUND:
      return Redraw::Frame;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return Redraw::Frame;
        default:
          return Redraw::None;
      }
    default:
      return Redraw::None;
  }
}

}  // namespace sdl
