// The card in the SDL backend: the back key and closing the window end a video under way
// unpaid, and the game goes on (or ends as a closed window ends it, its end handlers run
// after the outcome); an ad SDK's outcome from another thread reaches the game between frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "platform/sdl/ad_network.h"
#include "tests/sdl/backend_fixture.h"

namespace {

struct Listener : eng::Object {
  std::vector<std::string>* log = nullptr;
  void on_async(const eng::AsyncEvent& e) override {
    log->push_back(e.kind == eng::AsyncKind::VideoCompleted ? "completed" : "skipped");
  }
  void on_game_end() override { log->push_back("game end"); }
};

class CardBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl::FakeDevice device;
    device.ads = eng::FakeVideo::Card;
    backend_ = sdl::testing::make_backend(assets_, saves_, device, [this](eng::ScreenDef& s) {
      s.placed.push_back([this](eng::Runtime& r) { r.create<Listener>(0, 0)->log = &log_; });
    });
  }

  sdl::testing::TempFolder assets_{"kg-sdl-assets"};
  sdl::testing::TempFolder saves_{"kg-sdl-saves"};
  std::unique_ptr<sdl::Backend> backend_;
  std::vector<std::string> log_;
};

TEST_F(CardBackendTest, TheBackKeyEndsAVideoUnpaidAndTheGameGoesOn) {
  backend_->services().ads_show();
  ASSERT_TRUE(backend_->video_showing());
  const long frame = backend_->runtime().frame();
  backend_->step();
  EXPECT_EQ(backend_->runtime().frame(), frame);  // the game stands still behind the card
  backend_->input().key_down(eng::kKeyBack);
  backend_->step();
  EXPECT_FALSE(backend_->video_showing());
  backend_->input().key_up(eng::kKeyBack);
  backend_->step();
  EXPECT_EQ(log_, (std::vector<std::string>{"skipped"}));
  EXPECT_FALSE(backend_->runtime().ended());
  EXPECT_EQ(backend_->runtime().frame(), frame + 1);
}

// Closing the window, and the game's own end asked for while the card shows (a script's quit).
class CardBackendEndTest : public CardBackendTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CardBackendEndTest, EndingTheGameDuringAVideoEndsItUnpaidBeforeTheGameEnds) {
  backend_->services().ads_show();
  ASSERT_TRUE(backend_->video_showing());
  if (GetParam()) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend_->iterate());
  } else {
    backend_->runtime().end_game();
    backend_->step();
  }
  EXPECT_FALSE(backend_->video_showing());
  EXPECT_TRUE(backend_->runtime().ended());
  EXPECT_EQ(log_, (std::vector<std::string>{"skipped", "game end"}));
}

INSTANTIATE_TEST_SUITE_P(Sdl, CardBackendEndTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WindowClosed" : "GameEnded");
                         });

TEST_F(CardBackendTest, AnOutcomeReportedFromAnotherThreadArrivesBetweenFrames) {
  std::thread sdk([] { sdl::report_video_outcome(eng::AsyncKind::VideoCompleted); });
  sdk.join();
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(backend_->iterate());
  EXPECT_EQ(log_, (std::vector<std::string>{"completed"}));
}

}  // namespace
