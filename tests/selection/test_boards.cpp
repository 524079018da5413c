// The category, level and lesson boards: their buttons, locks, marks, counts and targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection/obj_category.h"
#include "selection/obj_levels.h"
#include "selection/obj_lvl.h"
#include "shell/level_table.h"
#include "shell/screens.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

// The tests index the result by position, so the order in which the runtime visits the buttons
// matters: b[0] is level 1 and the last entry is the soon button. The pointers are of use only
// while the board's screen is open.
std::vector<game::obj_lvl*> buttons(Harness& h) {
  std::vector<game::obj_lvl*> out;
  h.rt().each<game::obj_lvl>([&](game::obj_lvl& b) { out.push_back(&b); });
  return out;
}

// Opens the level board of `category`; its first frame has not run yet.
void enter_levels(Harness& h, const char* category) {
  h.start("rm_menu");
  // The category has to be set before the switch, so that the board finds it in place when its
  // screen is made.
  h.gs().category = category;
  h.rt().goto_screen(game::rm_levels);
  h.step();
}

// The level board of `category`, its buttons grown in.
void level_board(Harness& h, const char* category) {
  enter_levels(h, category);
  // ButtonsGrowInBeforeTheyReact finds the first button enabled after eight frames, so ten leave
  // it ready for a tap.
  h.step(10);
}

// Whether a text exactly `s` was drawn in the last frame.
bool drew_exact(Harness& h, const std::string& s) {
  // Equality of the whole text matters for the counts: ": 0/2" is also how ": 0/25" begins, so a
  // looser match could take the total's line for that of a category.
  for (const auto& t : h.backend().canvas().texts())
    if (t.text == s) return true;
  return false;
}

TEST(LevelTable, EveryLevelOpensItsOwnScreen) {
  // Category, level, screen: the mapping the level screens are built on.
  struct Case {
    const char* category;
    int level;
    const char* screen;
  };
  const Case cases[] = {
      {"sport", 1, "rm_l10"},   {"sport", 2, "rm_l9"},    {"sport", 3, "rm_l23"},
      {"tech", 1, "rm_l4"},     {"tech", 2, "rm_l5"},     {"tech", 3, "rm_l7"},
      {"tech", 4, "rm_l15"},    {"tech", 5, "rm_l20"},    {"hiburan", 1, "rm_l18"},
      {"hiburan", 2, "rm_l21"}, {"science", 1, "rm_l13"}, {"science", 2, "rm_l14"},
      {"science", 3, "rm_l17"}, {"science", 4, "rm_l16"}, {"science", 5, "rm_l24"},
      {"science", 6, "rm_l8"},  {"umum", 1, "rm_l11"},    {"umum", 2, "rm_l25"},
      {"umum", 3, "rm_l1"},     {"umum", 4, "rm_l2"},     {"umum", 5, "rm_l6"},
      {"umum", 6, "rm_l3"},     {"umum", 7, "rm_l19"},    {"umum", 8, "rm_l22"},
      {"umum", 9, "rm_l12"},
  };
  // The rows above make 3 + 5 + 2 + 6 + 9 = 25 levels. The sum is taken from the category table
  // itself, so changing one category without the overall constant fails here.
  int total = 0;
  for (const auto& c : game::kCategories) total += c.levels;
  EXPECT_EQ(total, game::kLevelTotal);
  for (const Case& c : cases) {
    const int s = game::level_screen(c.category, c.level);
    // This must stop the test on failure, because s is the index into kScreenNames on the next
    // line and -1 would read outside it.
    ASSERT_GE(s, 0) << c.category << c.level;
    EXPECT_EQ(game::kScreenNames[s], c.screen) << c.category << " " << c.level;
  }
  // Levels count from 1, so both 0 and 4 lie outside the three levels of "sport". The answer is
  // then -1, which a caller has to rule out before using it as an index.
  EXPECT_EQ(game::level_screen("sport", 0), -1);
  EXPECT_EQ(game::level_screen("sport", 4), -1);
  EXPECT_EQ(game::level_screen("", 1), -1);
}

TEST(LevelBoard, NewPlayerSeesLevelOneOpenAndTheSoonButtonLocked) {
  for (const auto& cat : game::kCategories) {
    // A new harness for each category keeps the progress and screen of one round out of the next.
    Harness h;
    level_board(h, std::string(cat.key).c_str());
    EXPECT_EQ(h.gs().levels, cat.levels);
    auto b = buttons(h);
    // There is one button more than there are levels: "sport" has 3 levels and 4 buttons. The
    // extra one is the soon button, numbered one past the last level.
    ASSERT_EQ(static_cast<int>(b.size()), cat.levels + 1) << cat.key;
    for (auto* lvl : b) {
      // With nothing stored, level 1 is open by default and the others are locked. Image 3 is the
      // locked look and 0 the open one at rest.
      EXPECT_EQ(lvl->unlocked, lvl->number == 1 ? 1 : 0) << cat.key << lvl->number;
      EXPECT_EQ(lvl->image_index, lvl->number == 1 ? 0 : 3) << cat.key << lvl->number;
    }
    EXPECT_TRUE(h.drew("soon"));
    EXPECT_TRUE(h.drew("1"));
    EXPECT_FALSE(h.drew("2"));  // locked buttons show no number
    EXPECT_TRUE(h.sprites("spr_checklist").empty());
    EXPECT_TRUE(h.drew(cat.key));  // the title
    // The locked soon button ignores touches.
    h.tap(b.back()->x, b.back()->y);
    EXPECT_EQ(h.screen(), "rm_levels");
    EXPECT_FALSE(h.playing("snd_click"));
  }
}

TEST(LevelBoard, OpenLevelButtonSetsTheLevelAndOpensItsScreen) {
  Harness h;
  // A key made of the number and the category, set to 1, opens that level. Here it opens b[1],
  // which is level 2, and the level table sends "umum" 2 to rm_l25.
  h.write_save("game_save.ini", "Levels", "2 umum", 1);
  level_board(h, "umum");
  auto b = buttons(h);
  h.tap(b[1]->x, b[1]->y);
  EXPECT_EQ(h.gs().level, 2);
  EXPECT_EQ(h.screen(), "rm_l25");
  // A locked one does nothing.
  Harness locked;
  level_board(locked, "umum");
  auto lb = buttons(locked);
  locked.tap(lb[1]->x, lb[1]->y);
  EXPECT_EQ(locked.screen(), "rm_levels");
  // The level is still 0, so a locked button leaves the shared state alone as well as the screen.
  EXPECT_EQ(locked.gs().level, 0);
}

TEST(LevelBoard, ProgressOpensLevelsAndMarksTheSolvedOnes) {
  Harness h;
  // Levels 1 and 2 of "tech" solved: 2 and 3 open, marks on 1 and 2.
  h.write_save("game_save.ini", "Levels", "2 tech", 1);
  h.write_save("game_save.ini", "Levels", "3 tech", 1);
  // Marks are stored one number ahead of the level they belong to: "2 tech" marks level 1 and "3
  // tech" marks level 2. The same numbers under "Levels" open levels 2 and 3 themselves.
  h.write_save("game_save.ini", "Got Hint", "2 tech", 1);
  h.write_save("game_save.ini", "Got Hint", "3 tech", 1);
  level_board(h, "tech");
  auto b = buttons(h);
  // Six entries: the five levels of "tech" and the soon button.
  const int open[] = {1, 1, 1, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b[i]->unlocked, open[i]) << i;
  auto marks = h.sprites("spr_checklist");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_DOUBLE_EQ(marks[0].x, b[0]->x);
  EXPECT_DOUBLE_EQ(marks[0].y, b[0]->y + 55);  // half the button image's origin offset lower
  EXPECT_DOUBLE_EQ(marks[0].xscale, 0.3);
  // The mark follows what is stored at every draw.
  h.write_save("game_save.ini", "Got Hint", "4 tech", 1);
  h.step();
  // By the same shift "4 tech" marks level 3, which is already open, so a third mark joins the
  // two.
  EXPECT_EQ(h.sprites("spr_checklist").size(), 3u);
  // The lock is read once: a key written while the board is shown changes nothing.
  h.write_save("game_save.ini", "Levels", "4 tech", 1);
  h.step();
  // b[3] is level 4, the one whose key was just written. It would open only on a board made after
  // the write.
  EXPECT_EQ(b[3]->unlocked, 0);
}

TEST(LevelBoard, AfterTheLastLevelTheSoonButtonShowsItsNumberButOpensNothing) {
  Harness h;
  // "hiburan" has two levels, so the key for number 3 belongs to the soon button. It unlocks that
  // button although there is no third level to open.
  h.write_save("game_save.ini", "Levels", "2 hiburan", 1);
  h.write_save("game_save.ini", "Levels", "3 hiburan", 1);
  level_board(h, "hiburan");
  auto b = buttons(h);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[2]->unlocked, 1);
  EXPECT_TRUE(h.drew("3"));
  EXPECT_TRUE(h.drew("soon"));
  h.tap(b[2]->x, b[2]->y);
  // The extra frame gives a screen change asked for by the tap time to happen, so that the next
  // check would notice it.
  h.step();
  EXPECT_EQ(h.screen(), "rm_levels");
  EXPECT_EQ(h.gs().level, 0);
}

TEST(LevelBoard, DamagedLockValuesCountAsTheirDefaults) {
  Harness h;
  // Only 0 and 1 are accepted, and the fallback depends on the level: 5 for level 1 counts as
  // open, -3 for level 2 as locked, and 2 for a mark as no mark.
  h.write_save("game_save.ini", "Levels", "1 sport", 5);
  h.write_save("game_save.ini", "Levels", "2 sport", -3);
  h.write_save("game_save.ini", "Got Hint", "2 sport", 2);
  level_board(h, "sport");
  auto b = buttons(h);
  EXPECT_EQ(b[0]->unlocked, 1);
  EXPECT_EQ(b[1]->unlocked, 0);
  EXPECT_TRUE(h.sprites("spr_checklist").empty());
}

TEST(LevelBoard, ButtonsGrowInBeforeTheyReact) {
  Harness h;
  enter_levels(h, "sport");
  h.step();  // the buttons' first frame
  auto b = buttons(h);
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR(b[0]->image_xscale, 0.1, 1e-9);
  EXPECT_NEAR(b[0]->image_alpha, 0.3, 1e-9);
  EXPECT_EQ(b[0]->enabled, 0);
  EXPECT_FALSE(h.drew("1"));
  // Eight frames after the board opened the button is fully opaque and enabled. Until then its
  // number is not drawn either.
  h.step(7);
  EXPECT_EQ(b[0]->enabled, 1);
  EXPECT_NEAR(b[0]->image_alpha, 1, 1e-9);
  h.press(b[0]->x, b[0]->y);
  h.step(2);
  // Image 2 is the held look. The button swells to full size while held, and the level opens only
  // when the touch is lifted.
  EXPECT_EQ(b[0]->image_index, 2);
  EXPECT_NEAR(b[0]->image_xscale, 1.0, 1e-9);
  h.release();
  EXPECT_EQ(h.screen(), "rm_l10");
}

TEST(CategoryBoard, NewPlayerSeesNoProgressAndEveryCategoryOpens) {
  Harness h;
  h.start("rm_category");
  h.step(25);
  // The shared levels value means something different on each screen: 4 here with five buttons, 2
  // on the lesson board with three, and the category's own level count on a level board. Don't
  // read it as a button count.
  EXPECT_EQ(h.gs().levels, 4);
  EXPECT_EQ(h.count("obj_category"), 5);
  // The trailing spaces in the names are part of the drawn text, and the exact comparison fails
  // without them.
  for (const char* s : {": 0/3", ": 0/5", ": 0/2", ": 0/6", ": 0/9", ": 0/25", "Olahraga ",
                        "Teknologi", "Hiburan  ", "Sains      ", "Umum     ", "Total      ",
                        "LEVEL COMPLETED:", "HINT OWNED:", "Normal Hint: 0", "Special Hint: 0",
                        "Statistic", "KATEGORI"})
    EXPECT_TRUE(drew_exact(h, s)) << s;
  EXPECT_EQ(h.sprites("spr_icon").size(), 5u);
  EXPECT_EQ(h.gs().complete, 0);
  for (const auto& cat : game::kCategories) {
    Harness t;
    t.start("rm_category");
    // The index is the distance of cat from the start of the array, which works only because cat
    // is a reference into it. A copy would make the subtraction meaningless.
    const int n = static_cast<int>(&cat - game::kCategories.data());
    ASSERT_TRUE(t.tap("obj_category", n));
    EXPECT_EQ(t.gs().category, cat.key);
    EXPECT_EQ(t.screen(), "rm_levels");
  }
}

TEST(CategoryBoard, ProgressAndHintCountsAndTheCompletedTotal) {
  Harness h;
  // A bare category key holds the number of completed levels. It is separate from the numbered
  // keys such as "2 umum", which hold the locks.
  h.write_save("game_save.ini", "Levels", "sport", 3);
  h.write_save("game_save.ini", "Levels", "umum", 4);
  h.write_save("game_save.ini", "Hints", "Hint1", 12);
  h.write_save("game_save.ini", "Hints", "Hint2", 1);
  h.start("rm_category");
  h.step(25);
  for (const char* s : {": 3/3", ": 0/5", ": 4/9", ": 7/25", "Normal Hint: 12", "Special Hint: 1"})
    EXPECT_TRUE(drew_exact(h, s)) << s;
  EXPECT_EQ(h.gs().complete, 7);
  // Every board counts the completed levels afresh.
  h.write_save("game_save.ini", "Levels", "tech", 1);
  // Opening the mode screen makes another board. It must arrive at 3 + 4 + 1 = 8; adding to the
  // old total of 7 would give 15.
  h.rt().goto_screen(game::rm_mode);
  h.step();
  EXPECT_EQ(h.gs().complete, 8);
  EXPECT_EQ(h.gs().levels, 12);
}

// A damaged file's negative count is none in a level or a run, and so on the boards.
TEST(CategoryBoard, NegativeStoredHintCountsShowAsNone) {
  Harness h;
  h.write_save("game_save.ini", "Hints", "Hint1", -3);
  h.write_save("game_save.ini", "Hints", "Hint2", -1);
  h.start("rm_category");
  h.step(25);
  for (const char* s : {"Normal Hint: 0", "Special Hint: 0"}) EXPECT_TRUE(drew_exact(h, s)) << s;
  EXPECT_FALSE(h.drew("-3"));
}

TEST(CategoryBoard, DamagedProgressCountsStayWithinTheirCategories) {
  Harness h;
  // Each count is limited to its category before it is added: 3 + 5 + 0 + 6 + 2 = 16. Summing the
  // two largest int values as stored would overflow.
  h.write_save("game_save.ini", "Levels", "sport", 2147483647);
  h.write_save("game_save.ini", "Levels", "tech", 2147483647);
  h.write_save("game_save.ini", "Levels", "hiburan", -4);
  h.write_save("game_save.ini", "Levels", "science", 7);
  h.write_save("game_save.ini", "Levels", "umum", 2);
  h.start("rm_category");
  h.step(25);
  for (const char* s : {": 3/3", ": 5/5", ": 0/2", ": 6/6", ": 2/9", ": 16/25"})
    EXPECT_TRUE(drew_exact(h, s)) << s;
  EXPECT_EQ(h.gs().complete, 16);
}

TEST(CategoryBoard, ButtonGrowsInAndReactsMeanwhile) {
  Harness h;
  h.start("rm_category");  // one frame: 0.1 -> 0.2
  auto* c = h.first<game::obj_category>();
  EXPECT_NEAR(c->image_xscale, 0.2, 1e-9);
  EXPECT_EQ(h.sprites("spr_category").at(0).frame, 0);
  // Unlike the level buttons, a category button takes a touch while still growing. The click
  // sounds at the press and the screen changes at the release.
  h.press(c->x, c->y);
  EXPECT_TRUE(h.playing("snd_click"));
  h.release();
  EXPECT_EQ(h.screen(), "rm_levels");
  EXPECT_EQ(h.gs().category, "sport");
}

TEST(LessonBoard, NewPlayerHasTheFirstLessonOfEachRowOpen) {
  Harness h;
  h.start("rm_tutorial");
  h.step(10);
  EXPECT_EQ(h.gs().levels, 2);
  auto b = buttons(h);
  ASSERT_EQ(b.size(), 3u);
  struct Want {
    int catg, number, unlocked;
  };
  // Numbers start again at 1 in each row, so a lesson is identified by catg and number together.
  // Row 0 has two lessons and row 1 has one.
  const Want want[] = {{0, 1, 1}, {0, 2, 0}, {1, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b[i]->catg, want[i].catg) << i;
    EXPECT_EQ(b[i]->number, want[i].number) << i;
    EXPECT_EQ(b[i]->unlocked, want[i].unlocked) << i;
  }
  EXPECT_LT(b[0]->y, b[2]->y);
  EXPECT_EQ(b[0]->y, b[1]->y);
  EXPECT_TRUE(h.drew("Challenge Mode"));
  EXPECT_TRUE(h.drew("Time Trial Mode"));
  EXPECT_EQ(h.sprites("spr_horBox").size(), 2u);
  EXPECT_FALSE(h.drew("soon"));
  EXPECT_TRUE(h.sprites("spr_checklist").empty());
  EXPECT_FALSE(h.playing("snd_unroll"));  // its steps never hit 0.1
}

TEST(LessonBoard, LessonButtonsOpenTheirLessonsAndShowTheirMarks) {
  struct Case {
    int button;
    const char* target;
  };
  for (const Case& c : {Case{0, "rm_t1_1"}, Case{1, "rm_t1_2"}, Case{2, "rm_t2_1"}}) {
    Harness h;
    h.write_save("game_save.ini", "Tutorial", "Challenge 2", 1);
    h.write_save("game_save.ini", "Tutorial", "Challenge 3", 1);
    h.write_save("game_save.ini", "Tutorial", "T1 SHOWN", 1);
    h.write_save("game_save.ini", "Tutorial", "Time Trial 2", 1);
    h.write_save("game_save.ini", "Tutorial", "T2 SHOWN", 1);
    h.start("rm_tutorial");
    h.step(10);
    EXPECT_EQ(h.sprites("spr_checklist").size(), 3u);
    auto b = buttons(h);
    const int number = b[c.button]->number;  // the buttons go with the screen
    h.tap(b[c.button]->x, b[c.button]->y);
    EXPECT_EQ(h.screen(), c.target);
    // The level is the number within the row: the third button opens rm_t2_1 and sets 1, not 3.
    EXPECT_EQ(h.gs().level, number);
  }
}

TEST(Board, TitleSlidesDownFourPixelsAFrameToItsHeight) {
  for (const char* s : {"rm_mode", "rm_submode", "rm_category", "rm_tutorial"}) {
    Harness h;
    h.start(s);
    auto* board = h.first<game::obj_levels>();
    // The resting height is measured from the title in its font, so the test holds for titles of
    // different heights.
    const double top = h.rt().measure().height(h.gs().fnt_title, board->title());
    EXPECT_DOUBLE_EQ(board->yy, 4) << s;
    EXPECT_DOUBLE_EQ(h.text(std::string(board->title()))->y, 4) << s;
    // A hundred frames at 4 pixels would carry the title 400 pixels further, so this also shows
    // that it stops exactly at its height.
    h.step(100);
    EXPECT_DOUBLE_EQ(board->yy, top) << s;
  }
}

}  // namespace
