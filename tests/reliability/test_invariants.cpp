// The soak's invariants: each break is seen, and normal play breaks none.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "invariants/invariants.h"
#include "shell/obj_panel.h"
#include "tests/support/harness.h"

namespace {

// One way to break a rule in a running game, with the text the check must then report.
struct Break {
  const char* name;
  std::function<void(test::Harness&)> act;
  const char* expected;  // part of the message
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const Break& b, std::ostream* out) { *out << b.name; }

class InvariantBreaks : public ::testing::TestWithParam<Break> {};

TEST_P(InvariantBreaks, AreReported) {
  test::Harness h;
  h.write_save("game_save.ini", "Hints", "Hint1", 2);
  h.write_save("game_save.ini", "Hints", "Hint2", -4);  // damaged before the game started
  h.start("rm_menu");
  game::Invariants inv(h.save_dir());
  // The checker takes its starting point here, after the -4 is already in the file; the empty
  // result below shows that it is not held against the game.
  inv.begin(h.rt());
  h.step();
  ASSERT_EQ(inv.check(h.rt()), "");
  GetParam().act(h);
  // The game runs one step between the break and the check, so the check sees the state as it
  // stands after a frame.
  h.step();
  EXPECT_NE(inv.check(h.rt()).find(GetParam().expected), std::string::npos) << inv.check(h.rt());
}

INSTANTIATE_TEST_SUITE_P(
    Soak, InvariantBreaks,
    ::testing::Values(
        Break{"flag", [](test::Harness& h) { h.gs().answered = 2; }, "answered = 2"},
        Break{"category", [](test::Harness& h) { h.gs().category = "sports"; }, "category"},
        Break{"coins", [](test::Harness& h) { h.gs().coin = -1; }, "coin = -1"},
        Break{"gains",
              [](test::Harness& h) {
                // A single negative gain among the four is enough to be reported.
                h.gs().get = {0, -1, 0, 0};
              },
              "below 0"},
        Break{"negative_write",
              [](test::Harness& h) { h.write_save("game_save.ini", "Hints", "Hint1", -1); },
              "stored below 0"},
        Break{"two_panels",
              [](test::Harness& h) {
                // Both panels stand in the same place, yet they must be counted as two.
                h.rt().create<game::obj_panel>(360, 640);
                h.rt().create<game::obj_panel>(360, 640);
              },
              "2 message panels"},
        Break{"left_object",
              [](test::Harness& h) {
                // A persistent object survives the change of screen, so the menu's button is still
                // there on rm_mode, where it does not belong.
                h.rt().first_named("obj_play")->persistent = true;
                h.rt().goto_screen(h.rt().screen_index("rm_mode"));
              },
              "obj_play of the screen left"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Soak, DamageFoundIsNotABreakAndLostKeysAre) {
  test::Harness h;
  h.write_save("game_save.ini", "Hints", "Hint2", -4);
  h.write_save("dat.sav", "pg", "coin", 3);
  h.start("rm_menu");
  game::Invariants inv(h.save_dir());
  inv.begin(h.rt());
  // Thirty steps of quiet play with the damaged Hint2 must report nothing.
  h.step(30);
  EXPECT_EQ(inv.check(h.rt()), "");
  // The whole file goes while the game runs; the checker must remember that it held a coin count
  // and name the lost key.
  std::remove((h.save_dir() + "/dat.sav").c_str());
  h.step();
  EXPECT_NE(inv.check(h.rt()).find("dat.sav lost [pg] coin"), std::string::npos);
}

// The store keeps what it cannot read of a damaged file on rewrite; so does the check.
TEST(Soak, JunkKeptFromADamagedFileIsNotABreak) {
  test::Harness h({.day = 6});
  { std::ofstream(h.save_dir() + "/dat.sav") << "[pg]\ncoin=lots\n[broken\nx=1\n"; }
  h.start("rm_menu");
  game::Invariants inv(h.save_dir());
  inv.begin(h.rt());
  for (int day = 6; day <= 8; ++day) {  // each visit on a new day rewrites the file
    // The day moves on before the shop is opened, so each of the three visits falls on a new day.
    h.backend().services().day = day;
    h.step(20);
    ASSERT_TRUE(h.tap("obj_giftShop"));
    ASSERT_EQ(h.screen(), "rm_hint_shop");
    h.step(30);
    EXPECT_EQ(inv.check(h.rt()), "");
    h.key(eng::kKeyBack);
    h.step();
    EXPECT_EQ(inv.check(h.rt()), "");
  }
  // 1008 is day 8 with its offset of 1000, which proves that the last visit did rewrite the file
  // and the junk was really put to the test.
  ASSERT_EQ(h.read_save("dat.sav", "pg", "dc", -1), 1008);
  // This line was not there when the checker began, so it is not excused like the old junk. The
  // unnamed stream closes at the end of the statement, so the text is on the disk before the next
  // step.
  std::ofstream(h.save_dir() + "/dat.sav", std::ios::app) << "new junk\n";
  h.step();
  EXPECT_NE(inv.check(h.rt()).find("new junk"), std::string::npos);
}

}  // namespace
