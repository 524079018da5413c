#include "platform/sdl/ad_network.h"

namespace sdl {

Uint32 video_outcome_event() {
  static const Uint32 type = SDL_RegisterEvents(1);  // one number for the whole program
  return type;
}

void report_video_outcome(eng::AsyncKind kind) {
  SDL_Event e{};
  e.type = video_outcome_event();
  e.user.code = static_cast<Sint32>(kind);
  SDL_PushEvent(&e);  // SDL's queue is thread-safe; the backend reads it between frames
}

}  // namespace sdl
