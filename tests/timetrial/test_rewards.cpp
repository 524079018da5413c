// The end of a run: seconds left, the three rewards with their save keys, the result panel.
#include "tests/timetrial/run.h"

namespace {

using namespace tt;
constexpr int F = eng::kFrameRate;

struct Reward {
  int mode, pilihan, right, seconds_left;
  int got_50_50, got_stopper;  // hints granted
  int flag_100, flag_200;      // "Got Hint3" flags afterwards
};

// Ends a started run at once with `right` answers and `seconds` on the clock, as the last answer
// does.
void end_with(Harness& h, int right, int seconds) {
  h.gs().Score = right;
  box(h)->timer = seconds * F + F / 2;
  box(h)->end_run(true);
}

TEST(Rewards, GrantedByTheRunsOutcome) {
  const Reward cases[] = {
      // 10 right with 45 s of 60: 100 + 90 = 190 and 45 >= 42.
      {0, 0, 10, 45, 2, 1, 1, 0},
      // 10 right with 50 s: 200 reached too, both at once.
      {0, 0, 10, 50, 5, 1, 1, 1},
      // 5 right with 45 s: 50 + 90 = 140; not perfect.
      {0, 0, 5, 45, 2, 0, 1, 0},
      // 41 s is below 70 % of 60: no 50:50 however high the score.
      {0, 0, 10, 41, 0, 1, 0, 0},
      // 0 right and 70 % of 135 s left (94.5 -> 95): 0 + 190.
      {0, 2, 0, 95, 2, 0, 1, 0},
      // Part Time never grants 50:50; a perfect run grants its Time Stopper.
      {1, 1, 20, 6, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Harness h;
    open_run(h, c.mode, c.pilihan, 1, 1);
    start_clock(h);
    end_with(h, c.right, c.seconds_left);
    const std::string what = std::to_string(c.mode) + "/" + std::to_string(c.pilihan) + " " +
                             std::to_string(c.right) + " right " + std::to_string(c.seconds_left);
    EXPECT_EQ(h.gs().last_time, c.seconds_left) << what;
    EXPECT_EQ(h.gs().get[2], c.got_50_50) << what;
    EXPECT_EQ(h.gs().get[3], c.got_stopper) << what;
    EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 1 + c.got_50_50) << what;
    EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint4", -1), 1 + c.got_stopper) << what;
    EXPECT_EQ(h.read_save("game_save.ini", "Got Hint3", "100", 0), c.flag_100) << what;
    EXPECT_EQ(h.read_save("game_save.ini", "Got Hint3", "200", 0), c.flag_200) << what;
    const std::string key = std::to_string(c.mode) + " perfect " + std::to_string(h.gs().jml);
    EXPECT_EQ(h.read_save("game_save.ini", "Got Hint4", key, 0), c.got_stopper) << what;
    auto* p = panel(h, game::PanelType::RunResult);
    ASSERT_NE(p, nullptr) << what;
    EXPECT_EQ(p->info, "STATISTIC");
    EXPECT_TRUE(h.playing("snd_win"));
  }
}

// Each reward once ever: a later run reaching the same marks grants nothing, a run reaching a
// new mark grants only that one, and each submode and length has its own perfect key.
TEST(Rewards, EachOnceWithItsOwnKey) {
  Harness h;
  open_run(h, 0, 1);
  start_clock(h);
  end_with(h, 20, 80);  // 100 + 160 = 260, 80 >= 77
  EXPECT_EQ(h.gs().get[2], 5);
  EXPECT_EQ(h.gs().get[3], 1);
  h.gs().get = {0, 0, 0, 0};
  h.rt().restart_screen();
  h.step();
  start_clock(h);
  end_with(h, 20, 80);
  EXPECT_EQ(h.gs().get[2], 0);
  EXPECT_EQ(h.gs().get[3], 0);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 5);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint4", -1), 1);
  // Part Time with 20 questions has its own key.
  h.gs().mode = 1;
  h.rt().restart_screen();
  h.step();
  start_clock(h);
  end_with(h, 20, 3);
  EXPECT_EQ(h.gs().get[3], 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Got Hint4", "1 perfect 20", 0), 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Got Hint4", "0 perfect 20", 0), 1);
  EXPECT_FALSE(h.has_save("game_save.ini", "Got Hint4", "0 perfect 10"));
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint4", -1), 2);
}

TEST(Rewards, TheRunEndsOnceEvenWhenAskedAgain) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  end_with(h, 10, 50);
  box(h)->end_run(true);
  EXPECT_EQ(h.gs().get[2], 5);
  h.step(40);
  EXPECT_EQ(h.count("obj_panel"), 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 5);
}

// A stored count below zero counts as none: the reward starts from zero.
TEST(Rewards, AddToAStoredCountBelowZeroFromNone) {
  Harness h;
  open_run(h, 0, 0);
  h.write_save("game_save.ini", "Hints", "Hint3", -7);
  start_clock(h);
  end_with(h, 10, 45);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 2);
}

// Played through: a whole Full Time run answered right with most of the time left.
TEST(Rewards, AWholeRunPlayedRightWithTimeLeftGrantsAllThree) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  for (int q = 0; q < 10; ++q) {
    answer(h, true);
    h.step(10);
  }
  ASSERT_NE(panel(h, game::PanelType::RunResult), nullptr);
  EXPECT_EQ(h.gs().Score, 10);
  EXPECT_GE(h.gs().last_time, 42);
  EXPECT_EQ(h.read_save("game_save.ini", "Got Hint3", "100", 0), 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Got Hint3", "200", 0), 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Got Hint4", "0 perfect 10", 0), 1);
  EXPECT_EQ(h.gs().get[2], 5);
}

}  // namespace
