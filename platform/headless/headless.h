#pragma once
// The game with no window and no wall clock: scripted input, recorded drawing, sounds aged
// by their length in frames, and fakes for the device services. Deterministic for a seed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/logical_sound.h"
#include "engine/random.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"

namespace headless {

// A blank canvas whose screen captures are numbered handles.
class BlankCanvas final : public eng::Canvas {
 public:
  void begin_frame() override {}
  void sprite(const eng::SpriteDraw&) override {}
  void text(const eng::TextDraw&) override {}
  void shape(const eng::ShapeDraw&) override {}
  void set_blend(eng::BlendMode) override {}
  eng::ImageId capture_screen() override { return next_image_++; }
  void image(eng::ImageId, double, double, double, double, double) override {}
  void free_image(eng::ImageId) override {}
  void end_frame() override {}

 private:
  eng::ImageId next_image_ = 1;
};

class FakeServices final : public eng::Services {
 public:
  int day_of_month() override { return day; }
  eng::PlatformKind platform_kind() override { return kind; }
  bool is_online() override { return online; }
  void open_url(const std::string& url) override { opened_urls.push_back(url); }
  void haptic(int effect) override { haptics.push_back(effect); }
  void ads_init(const std::string& game_id, bool test_mode) override {
    ads_game_id = game_id;
    ads_test_mode = test_mode;
  }
  bool ads_can_show() override { return ads != eng::FakeVideo::None; }
  void ads_show() override;
  unsigned entropy() override { return static_cast<unsigned>(seed_source.irandom(0x7fffffff)); }
  void end_program() override { program_ended = true; }

  // Where notices go (the runtime's async queue).
  std::function<void(eng::AsyncEvent)> post;

  int day = 1;
  eng::PlatformKind kind = eng::PlatformKind::Android;
  bool online = true;
  eng::FakeVideo ads = eng::FakeVideo::Ready;
  std::vector<std::string> opened_urls;
  std::vector<int> haptics;
  std::string ads_game_id;
  bool ads_test_mode = true;
  int videos_shown = 0;
  bool program_ended = false;
  eng::Random seed_source{12345};
};

struct Options {
  std::string asset_dir;  // the baked assets
  std::string save_dir;   // the per-user data folder
  unsigned seed = 1;
  int day = 1;
  bool online = true;
  eng::FakeVideo ads = eng::FakeVideo::Ready;
};

// One game instance with headless parts. The game is installed by `setup`, which gives
// the runtime its screens, rank list and shared state.
class Backend {
 public:
  // Stops with a clear message when the assets cannot be loaded.
  Backend(const Options& options, const std::function<void(eng::Runtime&)>& setup);
  ~Backend();

  eng::Runtime& runtime() { return *runtime_; }
  eng::InputQueue& input() { return input_; }
  eng::RecordingCanvas& canvas() { return canvas_; }
  eng::LogicalSound& sound() { return sound_; }
  FakeServices& services() { return services_; }
  const eng::Assets& assets() const { return assets_; }
  // One frame with the queued input.
  void step() { runtime_->step(input_.next_frame()); }

 private:
  eng::Assets assets_;
  BlankCanvas blank_;
  eng::RecordingCanvas canvas_{blank_};
  eng::LogicalSound sound_{assets_};
  FakeServices services_;
  eng::InputQueue input_;
  std::unique_ptr<eng::Runtime> runtime_;
};

}  // namespace headless
