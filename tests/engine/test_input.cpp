/*
 * Feeds touches and keys to an InputQueue and checks the state that next_frame() returns. Events
 * gather between frames; a press or release shows as an edge for one frame, while held and the
 * position carry on. Events on one point that would hide each other's edges are spread over later
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/input.h"

namespace {

TEST(InputQueue, PressAndReleaseInOneFrameShowOverTwoFrames) {
  eng::InputQueue q;
  q.touch_down(0, 10, 20);
  q.touch_up(0, 10, 20);
  auto s = q.next_frame();
  EXPECT_TRUE(s.pressed());
  EXPECT_TRUE(s.held());
  EXPECT_FALSE(s.released());
  s = q.next_frame();
  EXPECT_FALSE(s.pressed());
  EXPECT_FALSE(s.held());
  EXPECT_TRUE(s.released());
  EXPECT_EQ(s.touch_x(), 10);
  s = q.next_frame();
  EXPECT_FALSE(s.released());
}

TEST(InputQueue, PointsAreIndependentAndPositionsStayAfterRelease) {
  eng::InputQueue q;
  q.touch_down(0, 1, 1);
  q.touch_down(3, 5, 5);
  q.next_frame();
  q.touch_move(3, 50, 60);
  q.touch_up(0, 7, 8);
  // Both events show in this one frame: they belong to different points, so neither has to wait.
  auto s = q.next_frame();
  EXPECT_TRUE(s.touch[0].released);
  EXPECT_TRUE(s.touch[3].held);
  EXPECT_EQ(s.touch[3].x, 50);
  s = q.next_frame();
  // Still the place where point 0 was released a frame ago, although point 3 is held at x = 50.
  EXPECT_EQ(s.touch_x(), 7);
  EXPECT_EQ(s.touch_y(), 8);
  q.touch_down(9, 0, 0);  // beyond the five points: ignored
  EXPECT_NO_FATAL_FAILURE(q.next_frame());
}

TEST(InputQueue, KeysAndSecondaryPressAreEdgesOfOneFrame) {
  eng::InputQueue q;
  q.key_down(eng::kKeyBack);
  q.secondary();
  auto s = q.next_frame();
  EXPECT_TRUE(s.key_down(eng::kKeyBack));
  EXPECT_TRUE(s.key_is_held(eng::kKeyBack));
  EXPECT_TRUE(s.secondary_pressed);
  s = q.next_frame();
  EXPECT_FALSE(s.key_down(eng::kKeyBack));
  EXPECT_TRUE(s.key_is_held(eng::kKeyBack));
  EXPECT_FALSE(s.secondary_pressed);
  q.key_up(eng::kKeyBack);
  s = q.next_frame();
  EXPECT_TRUE(s.key_released[eng::kKeyBack]);
  EXPECT_FALSE(s.key_is_held(eng::kKeyBack));
}

}  // namespace

namespace {

TEST(InputQueue, AQuickSecondPressIsNotLost) {
  eng::InputQueue q;
  q.touch_down(0, 1, 1);
  q.touch_up(0, 1, 1);
  q.touch_down(0, 1, 1);
  std::vector<std::string> edges;
  // Down, up, down on one point need three frames; in the fourth the finger is held without an
  // edge, hence "-".
  for (int i = 0; i < 4; ++i) {
    auto s = q.next_frame();
    edges.push_back(s.pressed() ? "down" : s.released() ? "up" : "-");
  }
  EXPECT_EQ(edges, (std::vector<std::string>{"down", "up", "down", "-"}));
}

}  // namespace
