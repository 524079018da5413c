/*
 * Puts a script driver on top of the headless backend. make_headless_driver fills the backend's
 * options from the script's setup, starts the game and hands the backend to a wrapper, which owns
 * it from then on and passes calls through to it.
 */
#include "tools/soak/headless_driver.h"

#include <cstdio>

#include "game/game.h"
#include "platform/headless/headless.h"

namespace soak {

namespace {

// Words other than none and skip count as Ready.
headless::AdsState ads_state(const std::string& s) {
  if (s == "none") return headless::AdsState::None;
  if (s == "skip") return headless::AdsState::Skip;
  return headless::AdsState::Ready;
}

class HeadlessDriver final : public scenario::Driver {
 public:
  explicit HeadlessDriver(std::unique_ptr<headless::Backend> b) : b_(std::move(b)) {}
  eng::Runtime& runtime() override { return b_->runtime(); }
  eng::InputQueue& input() override { return b_->input(); }
  eng::RecordingCanvas& canvas() override { return b_->canvas(); }
  void step() override { b_->step(); }
  void start(int screen) override { game::start(b_->runtime(), screen); }
  void set_device(int day, bool online, const std::string& ads) override {
    auto& s = b_->services();
    s.day = day;
    s.online = online;
    s.ads = ads_state(ads);
  }
  // Reports success with a printed note, so a script that takes shots carries on past them here.
  bool screenshot(const std::string& path, std::string*) override {
    std::printf("shot %s: no picture on the headless backend\n", path.c_str());
    return true;
  }

 private:
  std::unique_ptr<headless::Backend> b_;
};

}  // namespace

std::unique_ptr<scenario::Driver> make_headless_driver(const std::string& asset_dir,
                                                       const std::string& save_dir,
                                                       const scenario::Setup& s) {
  headless::Options ho{asset_dir, save_dir, s.seed, s.day, s.online, ads_state(s.ads)};
  auto b = std::make_unique<headless::Backend>(ho, game::install);
  // Must come before the move below, which leaves b empty.
  game::start(b->runtime());
  return std::make_unique<HeadlessDriver>(std::move(b));
}

}  // namespace soak
