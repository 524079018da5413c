// The reward display: it takes the hints gained, shows them by kind in slots, and pops in once
// the score counter is done, or at once on a panel without one.
#include <vector>

#include "tests/scoring/result_panel.h"
#include "timetrial/obj_bonus_draw.h"

namespace {

using game::obj_bonus_draw;
using test::Harness;

// Opens a panel of `type` on `screen` with the hints gained set to `get`.
obj_bonus_draw* open_with(Harness& h, std::string_view screen, game::PanelType type,
                          std::vector<int> get, std::vector<int> n = {}) {
  h.start(screen);
  h.gs().n = std::move(n);
  h.gs().jml = 10;
  h.gs().Score = 9;
  h.gs().get = std::move(get);
  game::message_box(h.rt(), "", type, game::PanelAction::None, game::PanelAction::None, "STATISTIC",
                    0);
  for (int i = 0; i < 12 && !h.first<obj_bonus_draw>(); ++i) h.step();
  return h.first<obj_bonus_draw>();
}

TEST(RewardDisplay, TakesTheCountsIntoSlotsInKindOrder) {
  Harness h;
  auto* d = open_with(h, "rm_fulltime", game::PanelType::RunResult, {0, 1, 2, 3},
                      std::vector<int>(25, 40));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(h.gs().get, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(h.gs().n[0], 0);
  EXPECT_EQ(h.gs().n[1], 1);
  EXPECT_EQ(h.gs().n[2], 2);
  EXPECT_EQ(h.gs().n[3], 3);
  EXPECT_EQ(h.gs().n[4], 40);  // the rest of the run's order is left as it was
  EXPECT_EQ(d->slot, (std::array<int, 4>{-1, 0, 1, 2}));
}

TEST(RewardDisplay, WaitsForTheCountThenPopsTo16AndBackTo1) {
  Harness h;
  auto* d = open_with(h, "rm_fulltime", game::PanelType::RunResult, {0, 0, 2, 1});
  ASSERT_NE(d, nullptr);
  h.step(30);
  EXPECT_EQ(d->scale, 0);
  EXPECT_FALSE(h.drew(":+2"));
  h.first<game::obj_scoring>()->skipped = 1;
  std::vector<double> scales;
  for (int i = 0; i < 17; ++i) {
    h.step();
    scales.push_back(d->scale);
  }
  const std::vector<double> want{0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.5,
                                 1.4, 1.3, 1.2, 1.1, 1.0, 1.0, 1.0, 1.0};
  ASSERT_EQ(scales.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(scales[i], want[i], 1e-9) << i;
  EXPECT_TRUE(h.drew(":+2"));
  EXPECT_TRUE(h.drew(":+1"));
  ASSERT_EQ(h.sprites("spr_50_50").size(), 1u);
  EXPECT_NEAR(h.sprites("spr_50_50")[0].xscale, 0.5, 1e-9);
  EXPECT_EQ(h.sprites("spr_time_stopper").size(), 1u);
  EXPECT_TRUE(h.sprites("spr_letterButton").empty());  // nothing gained of that kind
}

TEST(RewardDisplay, WithoutAScoreCounterItPopsAtOnceInsideTheBigBox) {
  Harness h;
  auto* d = open_with(h, "rm_l18", game::PanelType::LevelSolved, {1, 1, 1, 1});
  ASSERT_NE(d, nullptr);
  h.step(20);
  EXPECT_NEAR(d->scale, 1, 1e-9);
  const auto& a = h.rt().assets();
  const auto& box = a.sprite_info(a.need_sprite("spr_bigBox"));
  const auto boxes = h.sprites("spr_bigBox");
  ASSERT_EQ(boxes.size(), 1u);
  const char* icons[] = {"spr_letterButton", "spr_questButton", "spr_50_50", "spr_time_stopper"};
  std::vector<eng::SpriteDraw> drawn;
  for (const char* name : icons) {
    auto s = h.sprites(name);
    ASSERT_EQ(s.size(), 1u) << name;
    drawn.push_back(s[0]);
    const double half = 20;  // a hint icon at half size
    EXPECT_GE(s[0].x - half, boxes[0].x) << name;
    EXPECT_LE(s[0].x + half, boxes[0].x + box.width) << name;
    EXPECT_GE(s[0].y - half, boxes[0].y) << name;
    EXPECT_LE(s[0].y + half, boxes[0].y + box.height) << name;
  }
  // Two columns half a box apart, two rows 0.6 of a hint button apart, in kind order.
  EXPECT_NEAR(drawn[1].x - drawn[0].x, box.width / 2.0, 1e-9);
  EXPECT_NEAR(drawn[2].x, drawn[0].x, 1e-9);
  EXPECT_NEAR(drawn[2].y - drawn[0].y, 0.6 * 80, 1e-9);
  EXPECT_NEAR(drawn[3].y, drawn[2].y, 1e-9);
  EXPECT_EQ(h.count("obj_bonus_draw"), 1);
}

}  // namespace
