// Drawing changes nothing the game does: a play through the screens whose pictures move on
// their own (the splash's fade, the menu title, the statistics and shop scrolls, a purchase,
// the clue box, "INCORRECT", "TIME STOPPED"), with every object drawn a second time after each
// frame, draws the very same frames as the plain play.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/canvas.h"
#include "engine/runtime.h"
#include "tests/frames/script_run.h"
#include "tools/scenario/drivers.h"

namespace {

constexpr const char* kPlay = R"(seed 11
set-save game_save.ini Mode "Locked 1" 0
set-save game_save.ini Hints Hint1 12
set-save game_save.ini Hints Hint2 1
set-save game_save.ini Hints Hint3 3
set-save game_save.ini Hints Hint4 1
set-save game_save.ini Levels "2 tech" 1
set-save game_save.ini Levels tech 1
set-save dat.sav pg coin 5
wait 200
expect room rm_menu
tap obj_help
wait 30
tap obj_cross
wait 20
start rm_stat
wait 40
start rm_hint_shop
wait 40
tap obj_item1
wait 12
expect text "YAKIN INGIN MENUKARKAN 2 KOIN DENGAN 1 BUAH NORMAL HINT?"
tap obj_checklist
wait 30
expect text "KAMU MENDAPATKAN 1 BUAH ITEM!"
tap obj_cross
wait 14
expect text "COIN: 3"
start rm_l5
wait 12
tap obj_check
wait 12
tap obj_hint2
wait 20
expect text "BATERAI"
start rm_fulltime
wait 32
tap 360 640
wait 20
tap 174 640
wait 20
tap 360 1200
wait 14
expect text "TIME STOPPED:3"
tap 174 640
wait 20
tap 174 640
wait 20
tap 174 640
wait 30
expect no-text "TIME STOPPED"
)";

using Frames = std::vector<std::vector<eng::DrawCall>>;

// The headless game, keeping what each frame drew; with `redraw`, every object that was drawn
// draws once more after the frame, into nothing.
class RedrawingDriver final : public frames::ForwardingDriver {
 public:
  RedrawingDriver(std::unique_ptr<scenario::Driver> inner, bool redraw, Frames* frames)
      : ForwardingDriver(std::move(inner)), redraw_(redraw), frames_(frames) {}
  void step() override {
    inner_->step();
    frames_->push_back(inner_->canvas().last_frame());
    if (!redraw_) return;
    eng::Runtime& rt = inner_->runtime();
    eng::NullCanvas nothing;
    rt.draw().set_target(&nothing);
    rt.visit_live([&](eng::Object& o) {
      if (!o.frozen() && o.visible) {
        rt.draw().reset();
        o.on_draw(rt.draw());
      }
      return false;
    });
    rt.draw().set_target(nullptr);
  }

 private:
  bool redraw_;
  Frames* frames_;
};

Frames play(bool redraw) {
  Frames frames;
  frames::run_script(kPlay, [&](const scenario::Setup& s, const std::string& saves) {
    return std::make_unique<RedrawingDriver>(scenario::make_headless_driver(KG_ASSET_DIR, saves, s),
                                             redraw, &frames);
  });
  return frames;
}

TEST(Drawing, ASecondDrawOfEveryFrameChangesNothing) {
  const Frames plain = play(false);
  const Frames redrawn = play(true);
  ASSERT_GT(plain.size(), 600u);
  ASSERT_EQ(redrawn.size(), plain.size());
  int differing = 0;
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (redrawn[i] != plain[i] && ++differing <= 5)
      ADD_FAILURE() << "frame " << i << " differs when every frame is drawn twice";
  EXPECT_EQ(differing, 0);
}

}  // namespace
