// Skipping unchanged frames never skips a changed one: the tour of every screen, rendered
// offscreen with the saving and without it, shows the same pixels after every frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "game/game.h"
#include "shell/links.h"
#include "platform/sdl/backend.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/scenario.h"

namespace {

namespace fs = std::filesystem;

std::uint64_t hash(const SDL_Surface& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint64_t*>(static_cast<const Uint8*>(s.pixels) +
                                                             y * s.pitch);
    for (int x = 0; x < s.w / 2; ++x) h = (h ^ row[x]) * 1099511628211ull;
  }
  return h;
}

// Steps the game and keeps a hash of the frame on screen after every step.
class HashingDriver final : public scenario::Driver {
 public:
  HashingDriver(std::unique_ptr<sdl::Backend> b, std::vector<std::uint64_t>* frames)
      : b_(std::move(b)), inner_(scenario::borrow_driver(*b_)), frames_(frames) {}
  ~HashingDriver() override { *skipped_ = b_->frame_saver().frames_skipped(); }
  eng::Runtime& runtime() override { return inner_->runtime(); }
  eng::InputQueue& input() override { return inner_->input(); }
  eng::RecordingCanvas& canvas() override { return inner_->canvas(); }
  void start(int screen) override { inner_->start(screen); }
  void set_device(int day, bool online, eng::FakeVideo ads) override {
    inner_->set_device(day, online, ads);
  }
  bool screenshot(const std::string& path, std::string* error) override {
    return inner_->screenshot(path, error);
  }
  void step() override {
    inner_->step();
    sdl::SurfacePtr frame = b_->sdl_canvas().read_frame();
    frames_->push_back(frame ? hash(*frame) : 0);
  }
  long* skipped_ = nullptr;

 private:
  std::unique_ptr<sdl::Backend> b_;
  std::unique_ptr<scenario::Driver> inner_;
  std::vector<std::uint64_t>* frames_;
};

struct Tour {
  std::vector<std::uint64_t> frames;
  long skipped = 0;
};

Tour run_tour(bool saving) {
  std::ifstream in(KG_TOUR);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<scenario::Line> lines;
  std::string error;
  EXPECT_TRUE(scenario::parse(text.str(), &lines, &error)) << error;
  std::string saves = (fs::temp_directory_path() / "kg-tour-XXXXXX").string();
  EXPECT_NE(mkdtemp(saves.data()), nullptr);
  Tour tour;
  auto make = [&](const scenario::Setup& s) -> std::unique_ptr<scenario::Driver> {
    auto b = std::make_unique<sdl::Backend>(
        scenario::offscreen_options(KG_ASSET_DIR, saves, s, game::allowed_urls()), game::install);
    b->frame_saver().set_enabled(saving);
    game::start(b->runtime());
    auto d = std::make_unique<HashingDriver>(std::move(b), &tour.frames);
    d->skipped_ = &tour.skipped;
    return d;
  };
  scenario::Result r = scenario::run(lines, saves, make);
  EXPECT_TRUE(r.ok) << r.message;
  fs::remove_all(saves);
  return tour;
}

TEST(Tour, SavingShowsTheSamePixelsAtEveryFrame) {
  const Tour plain = run_tour(false);
  const Tour saving = run_tour(true);
  ASSERT_GT(plain.frames.size(), 1000u);
  ASSERT_EQ(saving.frames.size(), plain.frames.size());
  EXPECT_EQ(plain.skipped, 0);
  EXPECT_GT(saving.skipped, static_cast<long>(plain.frames.size()) / 4) << "the saving saved";
  int differing = 0;
  for (std::size_t i = 0; i < plain.frames.size(); ++i)
    if (saving.frames[i] != plain.frames[i] && ++differing <= 5)
      ADD_FAILURE() << "frame " << i << " differs with the saving on";
  EXPECT_EQ(differing, 0);
}

}  // namespace
