#pragma once
// The game on SDL2: a window (or none, offscreen), the real renderer, the mixer, touch,
// mouse and keys, and the device services. Same shape as headless::Backend, plus the
// real-time loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame_saver.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "platform/sdl/ad_card.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/gl_probe.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/input.h"
#include "platform/sdl/services.h"
#include "platform/sdl/suspension.h"

namespace sdl {

struct Options {
  std::string asset_dir;           // the baked assets
  std::string save_dir;            // empty: the platform's per-user folder
  int window_w = 0, window_h = 0;  // 0: a portrait window that fits the desktop
  bool fullscreen = false;
  // No display: the dummy video driver, the software renderer, no vsync, silent. For the
  // scenario tool and the visual tests.
  bool offscreen = false;
  // Offscreen frames at this share of the layout's size (screenshots are read back at full
  // size); below 1 only where no frame is looked at closely.
  double frame_scale = 1;
  bool offline = false;                   // never online
  std::vector<std::string> allowed_urls;  // the only addresses open_url will open
  std::optional<FakeDevice> fake;         // scripted day, network, ads and seed
  std::optional<unsigned> seed;           // a real device with fixed random draws (recording)
};

// Brings SDL's video, events, fonts and images up for one backend and down again after it.
class SdlSession {
 public:
  explicit SdlSession(bool offscreen);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

class Backend {
 public:
  // Stops with a clear message when SDL, the window or the assets cannot be had.
  Backend(const Options& options, const std::function<void(eng::Runtime&)>& setup);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  eng::Runtime& runtime() { return *runtime_; }
  // The player closed the window (the game then ends as it does on its own exit).
  bool window_closed() const { return closed_; }
  // Called after every frame the game runs, with that frame's input (recording a session).
  void on_frame(std::function<void(const eng::InputState&)> fn) { on_frame_ = std::move(fn); }
  eng::InputQueue& input() { return input_; }
  eng::RecordingCanvas& canvas() { return *canvas_; }
  MixerSound& sound() { return *sound_; }
  DeviceServices& services() { return *services_; }
  const eng::Assets& assets() const { return assets_; }
  SdlCanvas& sdl_canvas() { return *sdl_canvas_; }
  // Unchanged frames are neither drawn nor presented; off, every frame is (for comparing).
  eng::FrameSaver& frame_saver() { return *saver_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  bool video_showing() const { return card_.showing(); }
  // The game stands still until strips still on their way have arrived (in a browser).
  bool waiting_for_assets() const { return sdl_canvas_->waiting_for_strips(); }

  // One logic frame with the queued input, drawn and presented. While the video card shows,
  // the frame goes to the card instead, on a clock of frames: scripts can watch or close it.
  void step();
  // The last presented 720x1280 frame as PNG.
  bool screenshot(const std::string& path, std::string* error);

  // One turn of the real-time loop: events, as many logic frames as real time asks for
  // (60 a second), the last one presented. False once the game has ended or the window
  // has closed. Never blocks, so a browser frame callback can drive it.
  bool iterate();
  // The desktop loop around iterate(); sleeps while ahead. Returns the exit status. With
  // `max_ms` it also returns after that long (benchmarks).
  int run_realtime(std::uint64_t max_ms = 0);
  // Takes the window's and the system's events: input for the next frame, redraws the
  // window asks for, closing.
  void poll_events();

 private:
  // One frame of the game with the queued input, told to the frame observer.
  void step_frame(bool present);
  // Catch-up after a stall: at most this many frames in one turn; older time is dropped.
  static constexpr int kMaxCatchUp = 5;

  // Strips decoded at the size the window shows them.
  void fit_strips();
  void open_video();
  void close_video(eng::AsyncKind outcome);
  void draw_video(std::uint64_t now_ms);
  // Stops or restarts logic, clock and sound together.
  void suspend(bool on);
  // The card's clock: real time the game was not suspended, or frames for a scripted device.
  std::uint64_t card_now_ms() const;
  // One frame of the card; true when it closed.
  bool step_video(const eng::InputState& in, std::uint64_t now_ms);

  GlProbe gl_probe_;  // before the session: the child must start before SDL's video
  SdlSession session_;
  eng::Assets assets_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlCanvas> sdl_canvas_;
  std::unique_ptr<eng::FrameSaver> saver_;
  std::unique_ptr<eng::RecordingCanvas> canvas_;
  std::unique_ptr<MixerSound> sound_;
  std::unique_ptr<DeviceServices> services_;
  std::function<void(const eng::InputState&)> on_frame_;
  eng::InputQueue input_;
  eng::InputQueue card_input_;  // the player's input while the video card covers the game
  InputTranslator translator_;
  AdCard card_;
  eng::FontId card_font_ = eng::kNone;
  std::unique_ptr<eng::Runtime> runtime_;
  std::uint64_t last_counter_ = 0;
  std::uint64_t accumulator_ = 0;  // performance-counter ticks x 60: whole frames at freq
  bool closed_ = false;
  Suspension suspension_;
  bool suspended_ = false;
  std::uint64_t away_since_ms_ = 0, away_ms_ = 0;  // real time spent suspended
  bool mouse_captured_ = false;
  bool scripted_ = false;
  std::uint64_t script_frames_ = 0;
};

}  // namespace sdl
