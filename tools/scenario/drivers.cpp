/*
 * Puts the headless and the SDL backend behind one Driver interface, so a scenario can run the
 * same steps on either. The make_ functions build a backend with game::install, start the game on
 * it and hand it over to a driver. borrow_driver instead wraps a backend that someone else owns.
 * After that, calls pass through to the backend, apart from set_device and screenshot, where the
 * two differ.
 */
#include "tools/scenario/drivers.h"

#include <cstdio>

#include "game/game.h"
#include "platform/headless/headless.h"
#include "platform/sdl/backend.h"

namespace scenario {

namespace {

class HeadlessDriver final : public Driver {
 public:
  explicit HeadlessDriver(std::unique_ptr<headless::Backend> b) : b_(std::move(b)) {}
  eng::Runtime& runtime() override { return b_->runtime(); }
  eng::InputQueue& input() override { return b_->input(); }
  eng::RecordingCanvas& canvas() override { return b_->canvas(); }
  void step() override { b_->step(); }
  void start(int screen) override { game::start(b_->runtime(), screen); }
  void set_device(int day, bool online, eng::FakeVideo ads) override {
    // A reference, so the assignments change the backend's own services.
    auto& s = b_->services();
    s.day = day;
    s.online = online;
    s.ads = ads;
  }
  // Reports success and leaves the error text alone, so a scenario that takes shots can still run
  // through here.
  bool screenshot(const std::string& path, std::string*) override {
    std::printf("shot %s: no picture on the headless backend\n", path.c_str());
    return true;
  }

 private:
  std::unique_ptr<headless::Backend> b_;
};

// Owns its backend, or borrows one.
class SdlDriver final : public Driver {
 public:
  // Reads *owned_, not `b`, which has been moved from by then. This works because owned_ is
  // declared before b_ and members are initialised in that order.
  explicit SdlDriver(std::unique_ptr<sdl::Backend> b) : owned_(std::move(b)), b_(*owned_) {}
  // owned_ stays null, so the caller must keep the backend alive longer than the driver.
  explicit SdlDriver(sdl::Backend& b) : b_(b) {}
  eng::Runtime& runtime() override { return b_.runtime(); }
  eng::InputQueue& input() override { return b_.input(); }
  eng::RecordingCanvas& canvas() override { return b_.canvas(); }
  void step() override { b_.step(); }
  void start(int screen) override { game::start(b_.runtime(), screen); }
  void set_device(int day, bool online, eng::FakeVideo ads) override {
    // Replaces the whole device record but carries over its seed and kind, which the arguments
    // don't cover. When the backend has no fake device, the call does nothing.
    if (auto* f = b_.services().fake()) *f = sdl::FakeDevice{f->seed, day, online, ads, f->kind};
  }
  bool screenshot(const std::string& path, std::string* error) override {
    return b_.screenshot(path, error);
  }

 private:
  // Must stay above b_, which is bound to what it points at.
  std::unique_ptr<sdl::Backend> owned_;
  sdl::Backend& b_;
};

}  // namespace

std::unique_ptr<Driver> make_headless_driver(const std::string& asset_dir,
                                             const std::string& save_dir, const Setup& s) {
  headless::Options ho{asset_dir, save_dir, s.seed, s.day, s.online, s.ads};
  auto b = std::make_unique<headless::Backend>(ho, game::install);
  // The game starts before the driver exists, so the caller gets one that is ready to step.
  game::start(b->runtime());
  return std::make_unique<HeadlessDriver>(std::move(b));
}

sdl::Options offscreen_options(const std::string& asset_dir, const std::string& save_dir,
                               const Setup& s, std::vector<std::string> allowed_urls) {
  sdl::Options so;
  so.asset_dir = asset_dir;
  so.save_dir = save_dir;
  so.offscreen = true;
  so.allowed_urls = std::move(allowed_urls);
  // Only the first four members are given; `kind` keeps its default.
  so.fake = sdl::FakeDevice{s.seed, s.day, s.online, s.ads};
  return so;
}

std::unique_ptr<Driver> make_offscreen_driver(const std::string& asset_dir,
                                              const std::string& save_dir, const Setup& s,
                                              std::vector<std::string> allowed_urls,
                                              double frame_scale) {
  sdl::Options o = offscreen_options(asset_dir, save_dir, s, std::move(allowed_urls));
  // Set here because offscreen_options doesn't take a scale.
  o.frame_scale = frame_scale;
  auto b = std::make_unique<sdl::Backend>(o, game::install);
  game::start(b->runtime());
  return std::make_unique<SdlDriver>(std::move(b));
}

// Doesn't start the game: the driver takes the backend in the state it is in.
std::unique_ptr<Driver> borrow_driver(sdl::Backend& backend) {
  return std::make_unique<SdlDriver>(backend);
}

}  // namespace scenario
