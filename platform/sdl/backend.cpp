#include "platform/sdl/backend.h"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/sdl/ad_network.h"
#include "platform/sdl/redraw.h"
#include "platform/sdl/renderer_choice.h"

#ifdef __EMSCRIPTEN__
#include "platform/sdl/web.h"
#endif

namespace sdl {
namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "kuis-gambar: %s\n", what.c_str());
  std::exit(2);
}

// A portrait window that fits the desktop, title bar included.
void default_window_size(bool offscreen, int* w, int* h) {
  if (offscreen) {
    *w = 360, *h = 640;  // never shown; frames are read from their texture
    return;
  }
  *w = 450, *h = 800;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    int max_h = usable.h * 9 / 10;
    if (*h > max_h) *h = max_h, *w = max_h * 9 / 16;
  }
}

std::string pref_path() {
#ifdef __EMSCRIPTEN__
  return web::kSaveDir;
#endif
  char* p = SDL_GetPrefPath("kuisgambar", "Kuis Gambar");
  if (!p) {
    std::fprintf(stderr, "kuis-gambar: no per-user folder (%s); saving here\n", SDL_GetError());
    return ".";
  }
  std::string s(p);
  SDL_free(p);
  return s;
}

#if defined(__linux__) && !defined(__ANDROID__)
// Wayland's library finds its display through XDG_RUNTIME_DIR unless it is handed a socket or
// an absolute path.
bool wayland_can_connect() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return std::getenv("XDG_RUNTIME_DIR") || std::getenv("WAYLAND_SOCKET") ||
         (display && display[0] == '/');
}
#endif

}  // namespace

SdlSession::SdlSession(bool offscreen) {
#if defined(__GLIBC__)
  // Decoded strips and rendered lines are large blocks that come and go as screens change.
  // glibc would raise its mmap threshold after the first is freed and keep the later ones in
  // a heap that never shrinks; a fixed threshold gives each back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
#if defined(__linux__) && !defined(__ANDROID__)
  if (!offscreen && !std::getenv("SDL_VIDEODRIVER") && !wayland_can_connect()) {
    // Probing Wayland then only makes its library print a warning of its own before ours.
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      const std::string_view d = SDL_GetVideoDriver(i);
      if (d == "wayland") continue;
      if (!others.empty()) others += ',';
      others += d;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
  }
#endif
  if (offscreen) {
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Without this the offscreen driver falls back to a far slower software OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  // The phone's back button is the game's key 8, not a way out of the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    fail(std::string("cannot start SDL video: ") + SDL_GetError());
  // With no display SDL settles for a driver that shows nothing, and the game would run unseen
  // until killed.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  if (!offscreen && (name == "offscreen" || name == "dummy"))
    fail("no display to show the game on (SDL found only its '" + std::string(name) +
         "' video driver); set DISPLAY or WAYLAND_DISPLAY, or run a scenario with --script FILE");
  if (TTF_Init() != 0) fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
}

SdlSession::~SdlSession() {
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// The renderer is left to the game in a window unless one is named (SDL_RENDER_DRIVER).
bool renderer_named() { return SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr; }
}  // namespace

Backend::Backend(const Options& o, const std::function<void(eng::Runtime&)>& setup)
    : gl_probe_(!o.offscreen && !renderer_named()), session_(o.offscreen) {
  std::string error;
  if (!assets_.load(o.asset_dir, &error)) fail("cannot load assets: " + error);

  int w = o.window_w, h = o.window_h;
  if (w <= 0 || h <= 0) default_window_size(o.offscreen, &w, &h);
  // Shown once its renderer is chosen: the window may have to be made again for it.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!o.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen && !o.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto open_window = [&] {
    window_.reset(SDL_CreateWindow("Kuis Gambar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, flags));
    if (!window_) fail(std::string("cannot open a window: ") + SDL_GetError());
    if (!o.offscreen) SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  };
  open_window();
  // The software renderer draws into the window's surface; left to itself SDL would show
  // that surface through an OpenGL texture, loading a whole GL driver to copy pixels.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = driver && SDL_strcasecmp(driver, "software") == 0;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // OpenGL that is only the CPU in disguise gives way to the software renderer, unless a
  // renderer was asked for by name. The child process has asked while the assets loaded.
  const GlProbe::Answer gl = gl_probe_.answer();
  if (!o.offscreen && gl != GlProbe::Answer::Cpu) {
    renderer_.reset(SDL_CreateRenderer(
        window_.get(), -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
#ifndef __EMSCRIPTEN__
    // Where no child could ask, the game asks itself; a new window lets the driver go, though
    // Mesa keeps its code loaded.
    if (renderer_ && !driver && !gl_probe_.started() &&
        is_software_gl(gl_renderer_name(renderer_.get()))) {
      renderer_.reset();
      open_window();
    }
#endif
  }
  if (!renderer_) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer_) fail(std::string("cannot make a renderer: ") + SDL_GetError());
  if (!o.offscreen) SDL_ShowWindow(window_.get());

  sdl_canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), assets_);
  sdl_canvas_->set_show_window(!o.offscreen);
  if (o.offscreen) sdl_canvas_->set_frame_scale(o.frame_scale);
  if (!sdl_canvas_->load(&error)) fail("cannot load assets: " + error);
  fit_strips();
  saver_ = std::make_unique<eng::FrameSaver>(*sdl_canvas_);
  sdl_canvas_->set_redraw([this] { saver_->replay(*sdl_canvas_); });
  canvas_ = std::make_unique<eng::RecordingCanvas>(*saver_);
  canvas_->set_recording(o.offscreen);  // scripts and tests search what was drawn
  // Offscreen runs are scripts and tests: the logical model is all they hear.
  sound_ = std::make_unique<MixerSound>(assets_, !o.offscreen);
  services_ = std::make_unique<DeviceServices>(o.offline, o.allowed_urls, o.fake);
  scripted_ = o.fake.has_value();
  if (!o.offscreen && !o.fake) services_->open_haptics();  // at start, not mid-game

  std::string save_dir = o.save_dir.empty() ? pref_path() : o.save_dir;
  eng::Platform platform{canvas_.get(), sound_.get(), services_.get(), &assets_, save_dir};
  runtime_ = std::make_unique<eng::Runtime>(platform);
  if (o.seed && !o.fake) services_->fix_entropy(*o.seed);
  runtime_->random().seed(o.fake ? o.fake->seed : o.seed ? *o.seed : services_->entropy());
  services_->post = [this](eng::AsyncEvent e) { runtime_->post_async(e); };
  services_->show_video = [this] { open_video(); };
  // The video card speaks in the typeface nearest a comfortable 32 px.
  for (int id = 0; id < assets_.font_count(); ++id) {
    const eng::FontInfo& f = assets_.font_info(id);
    if (!f.sprite_font &&
        (card_font_ == eng::kNone ||
         std::abs(f.size - 32) < std::abs(assets_.font_info(card_font_).size - 32)))
      card_font_ = id;
  }
  setup(*runtime_);
}

Backend::~Backend() = default;

void Backend::step() {
  ++script_frames_;
  if (card_.showing() && !runtime_->end_requested()) {
    step_video(input_.next_frame(), card_now_ms());
    return;
  }
  // The game ends as a closed window ends it: a video under way first ends unwatched.
  if (card_.showing()) close_video(eng::AsyncKind::VideoSkipped);
  step_frame(true);
}

void Backend::step_frame(bool present) {
  const eng::InputState& in = input_.next_frame();
  sdl_canvas_->set_bar_sprite(runtime_->background());  // the bars wear the screen's own
  runtime_->step(in, present);
  if (on_frame_) on_frame_(in);
}

std::uint64_t Backend::card_now_ms() const {
  if (scripted_) return script_frames_ * 1000 / eng::kFrameRate;
  return (suspended_ ? away_since_ms_ : SDL_GetTicks64()) - away_ms_;
}

bool Backend::step_video(const eng::InputState& in, std::uint64_t now_ms) {
  if (auto outcome = card_.update(in, now_ms)) {
    close_video(*outcome);
    return true;
  }
  draw_video(now_ms);
  return false;
}

bool Backend::screenshot(const std::string& path, std::string* error) {
  SurfacePtr frame = sdl_canvas_->read_frame();
  if (!frame) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // Encoded in memory, then written with every write checked: the encoder does not check its
  // own writes, so a full disk (or /dev/full) would pass for a picture saved.
  std::string png;
  SDL_RWops* sink = SDL_AllocRW();
  if (sink == nullptr) {
    if (error) *error = SDL_GetError();
    return false;
  }
  sink->hidden.unknown.data1 = &png;
  sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
  sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  };
  if (IMG_SavePNG_RW(frame.get(), sink, 1) != 0 || png.empty()) {
    if (error) *error = path + ": " + IMG_GetError();
    return false;
  }
  errno = 0;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  bool written = out != nullptr && std::fwrite(png.data(), 1, png.size(), out) == png.size() &&
                 std::fflush(out) == 0;
  int why = errno;
  if (out != nullptr && std::fclose(out) != 0) {
    written = false;
    if (why == 0) why = errno;
  }
  if (!written) {
    if (error) *error = path + ": " + std::strerror(why != 0 ? why : EIO);
    return false;
  }
  return true;
}

void Backend::poll_events() {
  // In a window the renderer's logical size already maps events into the layout.
  auto viewport = [&](int ww, int wh) {
    return sdl_canvas_->shows_window() ? Viewport{} : Viewport::letterbox(ww, wh);
  };
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  Viewport vp = viewport(ww, wh);
  const std::uint64_t now_ms = SDL_GetTicks64();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == video_outcome_event()) {
      runtime_->post_async({static_cast<eng::AsyncKind>(e.user.code)});
      continue;
    }
    // Hidden, minimised or in the background, the game stands still, music and clocks
    // included; a hidden browser tab gets no frames anyway and catches no time up after.
    if (suspension_.take(e)) suspend(suspension_.suspended());
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        closed_ = true;
        continue;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          vp = viewport(e.window.data1, e.window.data2);
          fit_strips();
        }
        break;
      default:
        break;
    }
    switch (redraw_after(e)) {
      case Redraw::Textures:
        sdl_canvas_->textures_lost();
        [[fallthrough]];
      case Redraw::Frame:
        saver_->invalidate();
        break;
      case Redraw::None:
        break;
    }
    translator_.translate(e, vp, now_ms, card_.showing() ? card_input_ : input_);
  }
  // Where capture is not supported the drag still ends when the window loses its focus.
  if (translator_.mouse_held() != mouse_captured_) {
    mouse_captured_ = translator_.mouse_held();
    SDL_CaptureMouse(mouse_captured_ ? SDL_TRUE : SDL_FALSE);
  }
}

void Backend::fit_strips() {
  if (!sdl_canvas_->shows_window()) {
    sdl_canvas_->set_strip_scale(sdl_canvas_->frame_scale());
    return;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0) return;
  sdl_canvas_->set_strip_scale(std::min(static_cast<double>(w) / eng::kLayoutWidth,
                                        static_cast<double>(h) / eng::kLayoutHeight));
}

void Backend::suspend(bool on) {
  suspended_ = on;
  sound_->suspend(on);
  last_counter_ = 0;  // no catch-up for the time away
  // The video card's countdown stands still too, as a real ad's video does.
  const std::uint64_t now = SDL_GetTicks64();
  if (on)
    away_since_ms_ = now;
  else
    away_ms_ += now - away_since_ms_;
}

bool Backend::iterate() {
  poll_events();
  if (closed_) {
    // Closing the window ends the game as its own end does, so its end handlers save. A video
    // under way ends unwatched first: it pays nothing.
    if (card_.showing()) close_video(eng::AsyncKind::VideoSkipped);
    if (!runtime_->ended()) {
      runtime_->end_game();
      step_frame(false);
    }
    return false;
  }
  if (runtime_->ended()) return false;
  if (suspended_) return true;
  if (sdl_canvas_->waiting_for_strips()) {
    // The game stands still, as in a hidden tab, until the strips it drew blank are here.
    if (!sdl_canvas_->strips_arrived()) {
      last_counter_ = 0;
      return true;
    }
    saver_->invalidate();  // the frame under the loading bar lacked them
  }

  const std::uint64_t now = SDL_GetPerformanceCounter();
  const std::uint64_t freq = SDL_GetPerformanceFrequency();
  if (last_counter_ == 0) {
    last_counter_ = now;
    accumulator_ = freq;  // the first turn shows a frame at once
  }
  accumulator_ += (now - last_counter_) * eng::kFrameRate;
  last_counter_ = now;
  int frames = static_cast<int>(accumulator_ / freq);
  if (frames > kMaxCatchUp) {
    frames = kMaxCatchUp;
    accumulator_ %= freq;
  } else {
    accumulator_ -= static_cast<std::uint64_t>(frames) * freq;
  }
  if (frames == 0) return true;

  if (card_.showing()) {
    // The game stands still behind the card, as behind a real ad.
    step_video(card_input_.next_frame(), card_now_ms());
    return true;
  }
  for (int i = 0; i < frames && !card_.showing() && !runtime_->ended(); ++i)
    step_frame(i == frames - 1);
  // Once a frame is up, the sounds not yet played are loaded, one a turn.
  sound_->load_next();
  return !runtime_->ended();
}

int Backend::run_realtime(std::uint64_t max_ms) {
#ifdef __EMSCRIPTEN__
  web::run(*this);  // the browser's frame callback turns the loop from here on
  return 0;
#endif
  const std::uint64_t until = max_ms ? SDL_GetTicks64() + max_ms : 0;
  while (iterate() && (!until || SDL_GetTicks64() < until)) {
    if (suspended_) {
      SDL_Delay(50);
      continue;
    }
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    if (accumulator_ >= freq) continue;
    // Sleep until the next frame is due, rounded up: waking a little late only moves that
    // frame's time into the next turn, while waking early and polling again costs a core.
    const std::uint64_t per_ms = freq * eng::kFrameRate;
    const std::uint64_t ms = ((freq - accumulator_) * 1000 + per_ms - 1) / per_ms;
    SDL_Delay(static_cast<Uint32>(ms));
  }
  return 0;
}

void Backend::open_video() {
  if (card_.showing()) return;
  card_input_ = eng::InputQueue{};
  card_.open(card_now_ms());
}

void Backend::close_video(eng::AsyncKind outcome) {
  // Whatever the game saw held when the card opened was let go on the card.
  const eng::InputState& s = input_.state();
  for (int i = 0; i < eng::kTouchPoints; ++i)
    if (s.touch[i].held) input_.touch_up(i, s.touch[i].x, s.touch[i].y);
  for (int code = 0; code < eng::kKeyCount; ++code)
    if (s.key_held[code]) input_.key_up(code);
  card_.close();
  runtime_->post_async({outcome});
  saver_->invalidate();  // the card covered the window
}

void Backend::draw_video(std::uint64_t now_ms) {
  sdl_canvas_->begin_overlay();
  eng::Draw d(*sdl_canvas_, assets_, runtime_->measure());
  card_.draw(d, card_font_, now_ms);
  sdl_canvas_->end_overlay();
}

}  // namespace sdl
