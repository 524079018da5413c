#include "platform/sdl/web.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/sdl/backend.h"
#include "platform/sdl/streaming.h"

namespace sdl::web {
namespace {

Backend* g_backend = nullptr;  // the browser calls back with no context of its own
bool g_waiting = false;        // the page shows its loading bar for assets the game waits for

void frame() {
  const long before = g_backend->runtime().frame();
  const bool running = g_backend->iterate();
  if (before == 0 && g_backend->runtime().frame() > 0)
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  if (g_backend->waiting_for_assets() != g_waiting) {
    g_waiting = !g_waiting;
    EM_ASM(
        {
          if (Module.onAssetWait) Module.onAssetWait($0);
        },
        g_waiting ? 1 : 0);
  }
  if (!running) {
    emscripten_cancel_main_loop();
    EM_ASM({
      if (Module.onGameEnded) Module.onGameEnded();
    });
  }
}

}  // namespace

void run(Backend& backend) {
  g_backend = &backend;
  // 0: the browser's own frame rate (requestAnimationFrame); iterate() keeps 60 logic frames
  // a second whatever it is. Simulating an infinite loop leaves main()'s stack, and the
  // backend on it, in place for the callback.
  emscripten_set_main_loop(frame, 0, 1);
}

void open_url(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
}

void vibrate(int ms) { emscripten_vibrate(ms); }

}  // namespace sdl::web

namespace sdl {

bool asset_pending(const std::string& path, bool needed_now) {
  return EM_ASM_INT({ return Module.assetPending ? Module.assetPending(UTF8ToString($0), $1) : 0; },
                    path.c_str(), needed_now ? 1 : 0) != 0;
}

}  // namespace sdl

namespace sdl::web {

bool online() {
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace sdl::web

// What the page and the browser test read of the game, by name, from JavaScript.
extern "C" {

EMSCRIPTEN_KEEPALIVE long kg_frame() {
  return sdl::web::g_backend ? sdl::web::g_backend->runtime().frame() : 0;
}

EMSCRIPTEN_KEEPALIVE const char* kg_screen() {
  return sdl::web::g_backend ? sdl::web::g_backend->runtime().screen_name().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE int kg_object_count(const char* type) {
  return sdl::web::g_backend ? sdl::web::g_backend->runtime().count_named(type) : 0;
}

// The centre of the nth live object of `type` in the 720x1280 layout, as "x y", or "".
EMSCRIPTEN_KEEPALIVE const char* kg_object_centre(const char* type, int nth) {
  static std::string out;
  double x = 0, y = 0;
  out.clear();
  if (sdl::web::g_backend && eng::object_centre(sdl::web::g_backend->runtime(), type, nth, &x, &y))
    out = std::to_string(x) + " " + std::to_string(y);
  return out.c_str();
}

// Frames of that sprite drawn in the last frame; -1 for an unknown name.
EMSCRIPTEN_KEEPALIVE int kg_sprite_count(const char* name) {
  if (!sdl::web::g_backend) return 0;
  sdl::Backend& b = *sdl::web::g_backend;
  const eng::SpriteId id = b.assets().sprite(name);
  return id == eng::kNone ? -1 : static_cast<int>(b.canvas().sprites(id).size());
}

// Whether the sound is playing now (the game's own account of it); -1 for an unknown name.
EMSCRIPTEN_KEEPALIVE int kg_sound_playing(const char* name) {
  if (!sdl::web::g_backend) return 0;
  eng::Runtime& rt = sdl::web::g_backend->runtime();
  const eng::SoundId id = rt.assets().sound(name);
  return id == eng::kNone ? -1 : rt.sound().is_playing(id) ? 1 : 0;
}

// The phone's back gesture (the browser's history back), as the game's back key.
EMSCRIPTEN_KEEPALIVE void kg_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  e.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

// Another tab plays on the saves now: this one runs no more frames.
EMSCRIPTEN_KEEPALIVE void kg_pause() { emscripten_pause_main_loop(); }

// Whether the rewarded-video card covers the game.
EMSCRIPTEN_KEEPALIVE int kg_video_showing() {
  return sdl::web::g_backend && sdl::web::g_backend->video_showing() ? 1 : 0;
}

// Keeps the texts of each frame for kg_texts (off by default: it costs every frame).
EMSCRIPTEN_KEEPALIVE void kg_record_texts(int on) {
  if (sdl::web::g_backend) sdl::web::g_backend->canvas().set_recording(on != 0);
}

// The texts drawn in the last frame, one a line.
EMSCRIPTEN_KEEPALIVE const char* kg_texts() {
  static std::string out;
  out.clear();
  if (!sdl::web::g_backend) return "";
  for (const auto& t : sdl::web::g_backend->canvas().texts()) out += t.text + "\n";
  return out.c_str();
}

}  // extern "C"
