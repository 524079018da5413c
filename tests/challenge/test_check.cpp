// The check: wrong answers flash and buzz; a right one stores progress and rewards in their
// order and opens the level-end panel; the multiple-choice form.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "challenge/levels.h"
#include "challenge/obj_buttonAnswer.h"
#include "persistence/save_files.h"
#include "shell/panel_buttons.h"
#include "tests/challenge/level.h"
#include "timetrial/obj_bonus_draw.h"

namespace {

using namespace ch;

class Wrong : public ::testing::TestWithParam<const char*> {};

// Empty, incomplete and wrong rows are all wrong: a buzz, the flash, nothing stored.
TEST_P(Wrong, BuzzesFlashesAndStoresNothing) {
  Harness h;
  open_level(h, {.answer = "BULU TANGKIS"});
  type(h, GetParam());
  check(h);
  EXPECT_TRUE(h.playing("snd_buzzer"));
  EXPECT_TRUE(h.drew("INCORRECT"));
  EXPECT_EQ(panel(h), nullptr);
  EXPECT_EQ(h.gs().answered, 0);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(h.save_dir()) / kSave));
}

INSTANTIATE_TEST_SUITE_P(Rows, Wrong, ::testing::Values("", "BULU", "BULUTANGKI", "BULUTANGKIZ"));

// Answers that end in given small letters, their last typed digit coming from the hardware
// keyboard in the very frame the finger lifts off the check: the row the check judges is
// already complete, given letters in capitals included.
struct LastKey {
  const char* answer;
  const char* before;
  char last;
  friend void PrintTo(const LastKey& k, std::ostream* os) { *os << k.answer; }
};

class LastKeyWithTheCheck : public ::testing::TestWithParam<LastKey> {};

TEST_P(LastKeyWithTheCheck, CountsWithTheGivenLettersItFills) {
  Harness h;
  open_level(h, {.answer = GetParam().answer});
  type(h, GetParam().before);
  auto* c = h.first<game::obj_check>();
  h.press(c->x, c->y);
  h.backend().input().key_down(GetParam().last);
  h.release();
  EXPECT_FALSE(h.drew("INCORRECT"));
  ASSERT_NE(panel(h), nullptr);
  EXPECT_EQ(panel(h)->type, game::PanelType::LevelSolved);
}

INSTANTIATE_TEST_SUITE_P(Answers, LastKeyWithTheCheck,
                         ::testing::Values(LastKey{"333000kali", "33300", '0'},
                                           LastKey{"1945m", "194", '5'}));

TEST(Check, TheFlashIsFullForTenFramesAndFadesOverTheNextTen) {
  Harness h;
  open_level(h, {.answer = "BOLA"});
  h.press(h.first<game::obj_check>()->x, h.first<game::obj_check>()->y);
  h.release();  // judged in this frame: drawn at full strength
  std::vector<double> seen;
  for (int i = 0; i < 22; ++i) {
    auto t = h.text("INCORRECT");
    seen.push_back(t ? t->alpha : 0);
    h.step();
  }
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(seen[i], 1) << i;
  for (int i = 10; i < 19; ++i) EXPECT_LT(seen[i], seen[i - 1]) << i;
  EXPECT_EQ(seen[20], 0);
}

// The stored keys of a right answer to sport 2, first and again.
TEST(Check, FirstSolveRewardsAndUnlocksARepeatSolveOnlyUnlocks) {
  Harness h;
  open_level(h, {.answer = "BULU tangkis", .level = 2});
  type(h, "BULUTANGKIS");
  EXPECT_EQ(typed(h), "BULU TANGKIS");
  check(h);  // capitals typed for small letters of the answer count as right
  ASSERT_NE(panel(h), nullptr);
  EXPECT_EQ(panel(h)->type, game::PanelType::LevelSolved);
  EXPECT_EQ(h.gs().answered, 1);
  EXPECT_EQ(h.read_save(kSave, "Levels", "3 sport", 0), 1);
  EXPECT_EQ(h.read_save(kSave, "Got Hint", "3 sport", 0), 1);
  EXPECT_EQ(h.read_save(kSave, "Levels", "sport", 0), 2);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", 0), 1);
  bool praised = false;
  for (auto p : game::kPraise) praised = praised || panel(h)->info == p;
  EXPECT_TRUE(praised);
  h.step(14);
  auto* shown = h.first<game::obj_bonus_draw>();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(h.drew(":+1"));
  // The counts on the screen are those it started with.
  EXPECT_EQ(box(h)->hint1, 0);

  // Again, after the progress count has moved on: only the unlock is written again.
  h.write_save(kSave, "Levels", "sport", 3);
  h.write_save(kSave, "Levels", "3 sport", 0);
  open_level(h, {.answer = "BULU tangkis", .level = 2});
  type(h, "BULUTANGKIS");
  check(h);
  ASSERT_NE(panel(h), nullptr);
  EXPECT_EQ(h.read_save(kSave, "Levels", "3 sport", 0), 1);
  EXPECT_EQ(h.read_save(kSave, "Levels", "sport", 0), 3);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", 0), 1);
  h.step(14);
  EXPECT_FALSE(h.drew(":+"));
}

std::string file_text(const Harness& h) {
  std::ifstream in(std::filesystem::path(h.save_dir()) / kSave);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The unlock comes before the rewards, the rewards before the progress count and the marks.
TEST(Check, WritesTheUnlockThenTheRewardsThenTheProgress) {
  Harness h;
  open_level(h, {.answer = "ROBOT", .category = "tech", .level = 2});
  h.gs().special = 1;
  h.gs().complete = 5;
  type(h, "ROBOT");
  check(h);
  const std::string text = file_text(h);
  auto at = [&](const std::string& s) { return text.find(s); };
  ASSERT_NE(at("[Levels]"), std::string::npos) << text;
  EXPECT_LT(at("[Levels]"), at("[Hints]"));
  EXPECT_LT(at("3 tech"), at("tech=2"));
  EXPECT_LT(at("[Hints]"), at("[Got Hint]"));
  EXPECT_LT(at("[Got Hint]"), at("[Got Hint2]"));
  const auto second = at("[Got Hint2]");
  EXPECT_LT(text.find("completed 5", second), text.find("3 tech", second));
}

struct SpecialCase {
  int special;
  int complete;
  bool five_done;
  int normal_shown, special_shown;
};

class Rewards : public ::testing::TestWithParam<SpecialCase> {};

// Special levels and the five-levels reward, alone and together, on a first solve.
TEST_P(Rewards, SpecialHintsComeFromTheSpecialLevelAndFromFiveLevels) {
  const SpecialCase c = GetParam();
  Harness h;
  if (c.five_done) h.write_save(kSave, "Got Hint2", "completed 5", 1);
  open_level(h, {.answer = "ROBOT", .category = "tech", .level = 2}, "rm_l5");
  h.gs().special = c.special;
  h.gs().complete = c.complete;
  type(h, "ROBOT");
  check(h);
  h.step(14);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint2", 0), c.special_shown);
  EXPECT_EQ(h.read_save(kSave, "Got Hint2", "3 tech", 0), c.special);
  auto shown = [&](int kind) { return h.gs().n.size() > 3 ? h.gs().n[kind] : -1; };
  EXPECT_EQ(shown(0), c.normal_shown);
  EXPECT_EQ(shown(1), c.special_shown);
  if (c.special_shown == 2) {
    EXPECT_TRUE(h.drew(":+2"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Rewards,
                         ::testing::Values(SpecialCase{0, 0, false, 1, 0},
                                           SpecialCase{1, 0, false, 1, 1},
                                           SpecialCase{0, 5, false, 1, 1},
                                           SpecialCase{1, 7, false, 1, 2},
                                           SpecialCase{1, 7, true, 1, 1}));

TEST(Check, ASpecialLevelSolvedAgainGivesNothingMore) {
  Harness h;
  h.write_save(kSave, "Got Hint", "3 tech", 1);
  h.write_save(kSave, "Got Hint2", "3 tech", 1);
  open_level(h, {.answer = "ROBOT", .category = "tech", .level = 2});
  h.gs().special = 1;
  type(h, "ROBOT");
  check(h);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint2", 0), 0);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", 0), 0);
}

// The next button stays away after a category's last level.
TEST(LevelEnd, NextIsOfferedUnlessTheLevelIsTheCategorysLast) {
  for (int level : {2, 3}) {
    Harness h;
    open_level(h, {.answer = "BOLA", .level = level}, level == 2 ? "rm_l9" : "rm_l23");
    type(h, "BOLA");
    check(h);
    h.step(12);
    EXPECT_EQ(h.count("obj_next"), level == 3 ? 0 : 1) << level;
    EXPECT_EQ(h.count("obj_restart"), 1);
    EXPECT_EQ(h.read_save(kSave, "Levels", level == 2 ? "3 sport" : "4 sport", 0), 1);
    if (level == 2) {
      ASSERT_TRUE(h.tap("obj_next"));
      EXPECT_EQ(h.screen(), "rm_l23");
      EXPECT_EQ(h.gs().level, 3);
    }
  }
}

// Every fun fact of the level table, wrapped as the level-end panel draws it, ends inside the
// panel's big box, clear of its rim.
TEST(LevelEnd, EveryFunFactEndsInsideItsBox) {
  constexpr double kRim = 10;
  Harness h;
  open_level(h, {.answer = "BOLA"});
  type(h, "BOLA");
  check(h);
  h.step(30);
  auto* p = panel(h);
  ASSERT_NE(p, nullptr);
  const auto& a = h.rt().assets();
  const auto& box = a.sprite_info(a.need_sprite("spr_bigBox"));
  const eng::FontId fact = a.need_font("fnt_fact");
  for (const auto& r : game::level_table()) {
    p->text = r.fun_fact;
    h.step();
    const auto drawn = h.sprites("spr_bigBox");
    const auto t = h.text(r.fun_fact.substr(0, 12));
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_TRUE(t.has_value()) << r.fun_fact;
    const double bottom = drawn[0].y - box.yorigin + box.height - kRim;
    EXPECT_LE(t->y + h.rt().measure().height(fact, t->text), bottom)
        << r.category << " " << r.level << ": " << r.fun_fact;
  }
}

TEST(Lesson, ARightAnswerWritesOnlyTheLessonKey) {
  Harness h;
  open_level(h, {.answer = "12 kaki", .category = "", .level = 1}, "rm_t1_1");
  box(h)->tutorial = 1;
  // The lesson's guide holds the keyboard and the check off until its free answering, which
  // switches them on.
  h.first<game::obj_key>()->enabled = 1;
  h.first<game::obj_check>()->enabled = 1;
  type(h, "12");
  check(h);
  ASSERT_NE(panel(h), nullptr);
  EXPECT_EQ(h.read_save(kSave, "Tutorial", "Challenge 2", 0), 1);
  EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint1"));
  EXPECT_FALSE(h.has_save(kSave, "Levels", "2 "));
}

// The multiple-choice form: the right option, a wrong one and the blink of the right one.
TEST(MultipleChoice, TheRightOptionOpensTheLevelEndAWrongOneTheRetryPanel) {
  for (bool pick_right : {true, false}) {
    Harness h;
    open_level(h, {.answer = "DUA", .type = 1});
    std::vector<game::obj_buttonAnswer*> bs;
    h.rt().each<game::obj_buttonAnswer>([&](game::obj_buttonAnswer& b) { bs.push_back(&b); });
    ASSERT_EQ(bs.size(), 4u);
    EXPECT_EQ(h.count("obj_inputBoxes"), 0);
    EXPECT_EQ(h.count("obj_hint"), 1);
    EXPECT_DOUBLE_EQ(bs[0]->x - bs[0]->sprite_width() / 2.0, 72);
    EXPECT_DOUBLE_EQ(bs[0]->y - bs[0]->sprite_height() / 2.0, 640);
    game::obj_buttonAnswer* right = bs[1];
    game::obj_buttonAnswer* pick = pick_right ? right : bs[2];
    h.tap(pick->x, pick->y);
    EXPECT_EQ(h.gs().answered, 1);
    EXPECT_EQ(pick->image_index, pick_right ? 1 : 2);
    EXPECT_EQ(h.read_save(kSave, "Levels", "2 sport", 0), pick_right ? 1 : 0);
    if (!pick_right) {
      EXPECT_EQ(right->image_index, 1);
      h.step(15);
      EXPECT_EQ(right->image_index, 3);
      h.step(15);
      EXPECT_EQ(right->image_index, 1);
      EXPECT_EQ(bs[0]->image_index, 3);
    }
    h.tap(bs[3]->x, bs[3]->y);  // a second answer is not taken
    EXPECT_EQ(bs[3]->chosen, 0);
    h.step(60);
    ASSERT_NE(panel(h), nullptr);
    EXPECT_EQ(panel(h)->type,
              pick_right ? game::PanelType::LevelSolved : game::PanelType::WrongAnswer);
    EXPECT_EQ(panel(h)->info, pick_right ? "Horee!!!" : "Maaf!!!");
    EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint1"));
  }
}

}  // namespace

namespace {

// Every fun fact stands inside the level-end panel's box with a margin on every side.
TEST(LevelEnd, EveryFunFactFitsItsBoxWithMargins) {
  Harness h;
  h.start("rm_l18");
  h.gs().level = 1;
  h.gs().levels = 2;
  game::message_box(h.rt(), "", game::PanelType::LevelSolved, game::PanelAction::None,
                    game::PanelAction::None, "hiburan", 0);
  h.step(10);
  auto* p = h.first<game::obj_panel>();
  ASSERT_NE(p, nullptr);
  const auto& a = h.rt().assets();
  const auto& m = h.rt().measure();
  const auto& box = a.sprite_info(a.need_sprite("spr_bigBox"));
  const double left = p->x - box.width / 2.0, top = p->y - p->height() / 2 + 110;
  for (const auto& r : game::level_table()) {
    p->text = r.fun_fact;
    h.step();
    std::optional<eng::TextDraw> t;
    for (const auto& call : h.backend().canvas().last_frame())
      if (auto* td = std::get_if<eng::TextDraw>(&call);
          td && td->text.rfind(r.fun_fact.substr(0, 12), 0) == 0)
        t = *td;
    ASSERT_TRUE(t.has_value()) << r.screen;
    EXPECT_GE(t->x, left + 16) << r.screen;
    EXPECT_LE(t->x + m.width(t->font, t->text), left + box.width - 16) << r.screen;
    EXPECT_LE(t->y + m.height(t->font, t->text), top + box.height - 8) << r.screen;
  }
}

}  // namespace
