// Skipping unchanged frames never skips a changed one: the tour of every screen, rendered
// offscreen with the saving and without it, shows the same pixels after every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/game.h"
#include "platform/sdl/backend.h"
#include "shell/links.h"
#include "tests/frames/script_run.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/scenario.h"

namespace {

std::uint64_t hash(const SDL_Surface& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < s.h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint64_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w / 2; ++x) h = (h ^ row[x]) * 1099511628211ull;
  }
  return h;
}

// Steps the game and keeps a hash of the frame on screen after every step.
class HashingDriver final : public frames::ForwardingDriver {
 public:
  HashingDriver(std::unique_ptr<sdl::Backend> b, std::vector<std::uint64_t>* frames)
      : ForwardingDriver(scenario::borrow_driver(*b)), b_(std::move(b)), frames_(frames) {}
  ~HashingDriver() override { *skipped_ = b_->frame_saver().frames_skipped(); }
  void step() override {
    inner_->step();
    sdl::SurfacePtr frame = b_->sdl_canvas().read_frame();
    frames_->push_back(frame ? hash(*frame) : 0);
  }
  long* skipped_ = nullptr;

 private:
  std::unique_ptr<sdl::Backend> b_;
  std::vector<std::uint64_t>* frames_;
};

struct Tour {
  std::vector<std::uint64_t> frames;
  long skipped = 0;
};

Tour run_tour(bool saving) {
  Tour tour;
  frames::run_script(frames::read_text(KG_TOUR), [&](const scenario::Setup& s,
                                                     const std::string& saves) {
    auto b = std::make_unique<sdl::Backend>(
        scenario::offscreen_options(KG_ASSET_DIR, saves, s, game::allowed_urls()), game::install);
    b->frame_saver().set_enabled(saving);
    game::start(b->runtime());
    auto d = std::make_unique<HashingDriver>(std::move(b), &tour.frames);
    d->skipped_ = &tour.skipped;
    return d;
  });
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
