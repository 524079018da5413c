// The two touch helpers: a vertical drag that follows the finger, and a short-lived marker
// that keeps running while a panel pauses the screen.
#include <gtest/gtest.h>

#include "selection/touch_helpers.h"
#include "shell/obj_panel.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

TEST(TouchHelpers, ScrollingSwipeFollowsTheFingerVertically) {
  Harness h;
  h.start("rm_credit");
  h.press(100, 500);
  auto* s = h.rt().create<game::obj_scrolling_swipe>(100, 300);  // 200 above the touch
  h.move(140, 650);
  EXPECT_DOUBLE_EQ(s->y, 450);
  EXPECT_DOUBLE_EQ(s->x, 100);
  h.release();
  h.step();
  EXPECT_DOUBLE_EQ(s->offset, 200);  // taken anew, from the last touch position
  h.press(100, 900);
  EXPECT_DOUBLE_EQ(s->y, 700);
  h.move(100, 800);
  EXPECT_DOUBLE_EQ(s->y, 600);
}

TEST(TouchHelpers, TouchMarkerLivesTenFramesAlsoWhileAPanelIsOpen) {
  Harness h;
  h.start("rm_mode");
  game::message_box(h.rt(), "Cara Main?", game::PanelType::Message, game::PanelAction::None,
                    game::PanelAction::None, "", 0);
  h.step(2);
  ASSERT_EQ(h.gs().paused, 1);
  h.rt().create<game::obj_touch>(0, 0);
  h.step(9);
  EXPECT_EQ(h.count("obj_touch"), 1);
  h.step();
  EXPECT_EQ(h.count("obj_touch"), 0);
}

}  // namespace
