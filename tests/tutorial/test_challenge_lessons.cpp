// The two Challenge lessons: the controls they switch, the typed key of the first, the hint
// gifts of the second that leave the stored counts as they were, free answering and the
// unlocks their right answers write.
#include <ostream>
#include <string_view>
#include <vector>

#include "challenge/obj_check.h"
#include "challenge/obj_clear.h"
#include "challenge/obj_hint.h"
#include "challenge/obj_hint2.h"
#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_key.h"
#include "challenge/obj_questBox.h"
#include "persistence/counts.h"
#include "shell/obj_panel.h"
#include "shell/screens.h"
#include "tests/tutorial/lesson.h"
#include "tutorial/obj_timeline2.h"

namespace {

using namespace lesson;

constexpr const char* kSave = "game_save.ini";

game::obj_inputBoxes* row(Harness& h) { return h.first<game::obj_inputBoxes>(); }

// The centre of the on-screen key showing `c`.
void tap_key(Harness& h, const std::string& c) {
  auto* keys = h.first<game::obj_key>();
  ASSERT_NE(keys, nullptr);
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < static_cast<int>(keys->key_char[r].size()); ++k)
      if (keys->key_char[r][k] == c) {
        const eng::Rect rect = keys->key_rect(r, k);
        h.tap((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        return;
      }
  FAIL() << "no key " << c;
}

int enabled(Harness& h, std::string_view type) {
  auto* o = h.find(type);
  if (o == nullptr) return -1;
  if (auto* k = dynamic_cast<game::obj_key*>(o)) return k->enabled;
  return dynamic_cast<game::obj_buttonMenu*>(o)->enabled;
}

// Until the last step the check, clear and hint buttons stay off and the keyboard is on only
// in step 7; in free answering the answer controls are on and the hints stay off.
TEST(FirstLesson, TheCheckButtonStaysOffUntilAnsweringIsFree) {
  Harness h;
  h.start("rm_t1_1");
  for (int n = 1; n <= 16; ++n) {
    go_to_step(h, n);
    ASSERT_TRUE(settle(h)) << n;
    h.step();
    EXPECT_EQ(enabled(h, "obj_check"), 0) << n;
    EXPECT_EQ(enabled(h, "obj_clear"), 0) << n;
    EXPECT_EQ(enabled(h, "obj_hint"), 0) << n;
    EXPECT_EQ(enabled(h, "obj_hint2"), 0) << n;
    EXPECT_EQ(enabled(h, "obj_key"), n == 7 ? 1 : 0) << n;
    if (n == 7) {
      tap_key(h, "backspace");  // an empty row stays empty: not yet done
      EXPECT_EQ(guide(h)->state, 7);
      tap_key(h, "1");
      EXPECT_EQ(guide(h)->state, 8);
      EXPECT_EQ(row(h)->text, "1");
      EXPECT_EQ(enabled(h, "obj_key"), 0);
    }
  }
  // Tapping the check before free answering judges nothing.
  ASSERT_TRUE(h.tap("obj_check"));
  EXPECT_EQ(h.gs().answered, 0);
  go_to_step(h, 17);
  ASSERT_TRUE(settle(h));
  h.step();
  EXPECT_EQ(guide(h)->next, "full");
  EXPECT_EQ(guide(h)->can_click, 0);
  EXPECT_EQ(enabled(h, "obj_check"), 1);
  EXPECT_EQ(enabled(h, "obj_clear"), 1);
  EXPECT_EQ(enabled(h, "obj_key"), 1);
  EXPECT_EQ(enabled(h, "obj_hint"), 0);
  EXPECT_EQ(enabled(h, "obj_hint2"), 0);
}

// The second digit fills the row (the rest is given); a wrong answer buzzes and play goes on;
// the right one writes the key that opens the second lesson, and nothing else of a level.
TEST(FirstLesson, TheRightAnswerOpensTheSecondLesson) {
  Harness h;
  h.start("rm_t1_1");
  go_to_step(h, 7);
  ASSERT_TRUE(settle(h));
  tap_key(h, "2");
  go_to_step(h, 17);
  ASSERT_TRUE(settle(h));
  h.step();
  tap_key(h, "2");
  ASSERT_TRUE(h.tap("obj_check"));
  EXPECT_TRUE(h.playing("snd_buzzer"));
  EXPECT_EQ(h.count("obj_panel"), 0);
  ASSERT_TRUE(h.tap("obj_clear"));
  const std::string digits = row(h)->answer().substr(0, 2);
  tap_key(h, digits.substr(0, 1));
  tap_key(h, digits.substr(1, 1));
  EXPECT_EQ(row(h)->text, game::upper(row(h)->answer()));
  ASSERT_TRUE(h.tap("obj_check"));
  EXPECT_EQ(h.read_save(kSave, "Tutorial", "Challenge 2", 0), 1);
  EXPECT_FALSE(h.has_save(kSave, "Tutorial", "Challenge 3"));
  EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint1"));
  h.step(20);
  EXPECT_EQ(h.count("obj_panel"), 1);
}

struct Lesson2 {
  Harness h;
  explicit Lesson2(int normal, int special) {
    h.write_save(kSave, "Tutorial", "Challenge 2", 1);
    if (normal >= 0) h.write_save(kSave, "Hints", "Hint1", normal);
    if (special >= 0) h.write_save(kSave, "Hints", "Hint2", special);
    h.start("rm_t1_2");
  }
  game::obj_questBox* box() { return h.first<game::obj_questBox>(); }
  // Through the normal hint's step to the special hint's, settled.
  void to_special_hint() {
    go_to_step(h, 13);
    ASSERT_TRUE(settle(h));
    ASSERT_TRUE(h.tap("obj_hint"));
    go_to_step(h, 15);
    ASSERT_TRUE(settle(h));
  }
};

// One hint of each kind is given in memory only; using it writes back exactly what was
// stored, so the stored counts come out as they went in.
TEST(SecondLesson, HintGiftsLeaveTheStoredCountsAsTheyWere) {
  for (int owned : {0, 3}) {
    Lesson2 l(owned, owned);
    Harness& h = l.h;
    go_to_step(h, 13);
    ASSERT_TRUE(settle(h));
    h.step();
    EXPECT_EQ(l.box()->hint1, owned + 1) << owned;
    EXPECT_EQ(l.box()->hint2, owned) << owned;
    EXPECT_EQ(enabled(h, "obj_hint"), 1);
    EXPECT_EQ(enabled(h, "obj_hint2"), 0);
    EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", -1), owned);
    ASSERT_TRUE(h.tap("obj_hint"));
    // The hint placed the given start and the first letter; the guide saw it in that frame.
    EXPECT_EQ(row(h)->fixedText, row(h)->answer().substr(0, 4));
    EXPECT_EQ(guide(h)->state, 14);
    EXPECT_EQ(l.box()->hint1, owned);
    EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", -1), owned);
    EXPECT_EQ(enabled(h, "obj_hint"), 0);
    go_to_step(h, 15);
    ASSERT_TRUE(settle(h));
    h.step();
    EXPECT_EQ(l.box()->hint2, owned + 1);
    ASSERT_TRUE(h.tap("obj_hint2"));
    EXPECT_EQ(l.box()->quest_show, 1);
    EXPECT_EQ(guide(h)->state, 16);
    EXPECT_EQ(l.box()->hint2, owned);
    EXPECT_EQ(h.read_save(kSave, "Hints", "Hint2", -1), owned);
    EXPECT_EQ(enabled(h, "obj_hint2"), 0);
  }
}

// Stored counts at the largest int read as the ceiling of every count: the gift cannot wrap
// them, so both hint steps can be finished.
TEST(SecondLesson, TheHintStepsFinishWithTheLargestStoredCounts) {
  Lesson2 l(2147483647, 2147483647);
  Harness& h = l.h;
  l.to_special_hint();
  ASSERT_TRUE(h.tap("obj_hint2"));
  EXPECT_EQ(guide(h)->state, 16);
  for (const char* key : {"Hint1", "Hint2"}) {
    const double stored = h.read_save(kSave, "Hints", key, -1);
    EXPECT_TRUE(stored >= 0 && stored <= store::kMaxCount) << key << " " << stored;
  }
}

TEST(SecondLesson, LeavingBeforeUsingTheGiftStoresNothing) {
  Lesson2 l(-1, -1);
  Harness& h = l.h;
  go_to_step(h, 13);
  ASSERT_TRUE(settle(h));
  h.step();
  EXPECT_EQ(l.box()->hint1, 1);
  h.key(eng::kKeyBack);
  h.step(12);
  ASSERT_TRUE(h.tap("obj_checklist"));
  h.step(15);
  EXPECT_EQ(h.screen(), "rm_tutorial");
  EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint1"));
  EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint2"));
}

// A touch lifted over the special-hint button completes its step even when it began
// elsewhere and so used nothing; the gift is then left unspent and never stored.
TEST(SecondLesson, ATouchLiftedOverTheSpecialHintCompletesItsStep) {
  Lesson2 l(-1, -1);
  Harness& h = l.h;
  l.to_special_hint();
  auto* b = h.find("obj_hint2");
  h.press(b->x, b->y - 300);
  h.move(b->x, b->y);
  h.release();
  EXPECT_EQ(guide(h)->state, 16);
  EXPECT_EQ(l.box()->quest_show, 0);
  EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint2"));
}

// One tap completes one step: the tap that completes step 14 on the special-hint button
// does not also complete step 15 with its lift, so the clue box opens with the next tap.
TEST(SecondLesson, TheTapThatEndsTheStepBeforeTheSpecialHintIsNotItsUse) {
  Lesson2 l(-1, -1);
  Harness& h = l.h;
  go_to_step(h, 13);
  ASSERT_TRUE(settle(h));
  ASSERT_TRUE(h.tap("obj_hint"));
  ASSERT_EQ(guide(h)->state, 14);
  ASSERT_TRUE(settle(h));
  ASSERT_TRUE(h.tap("obj_hint2"));
  EXPECT_EQ(guide(h)->state, 15);
  ASSERT_TRUE(settle(h));
  h.step();
  ASSERT_TRUE(h.tap("obj_hint2"));
  EXPECT_EQ(l.box()->quest_show, 1);
  EXPECT_EQ(guide(h)->state, 16);
}

// A button the lesson switches on shows its idle frame at once, with no touch needed to lift
// its greyed one: the normal hint in its step, CEK and HAPUS when answering is free.
struct Enabling {
  const char* screen;
  int step;
  std::vector<std::string_view> buttons;
  friend void PrintTo(const Enabling& e, std::ostream* os) {
    *os << e.screen << " step " << e.step;
  }
};

class SwitchedOn : public ::testing::TestWithParam<Enabling> {};

TEST_P(SwitchedOn, ButtonsShowTheirIdleFrameWithoutATouch) {
  Harness h;
  h.write_save(kSave, "Tutorial", "Challenge 2", 1);
  h.start(GetParam().screen);
  while (guide(h)->state < GetParam().step) {
    ASSERT_TRUE(settle(h)) << guide(h)->state;
    const int before = guide(h)->state;
    const std::string_view wait = guide(h)->next;
    if (wait == "key")
      tap_key(h, "1");
    else if (wait == "hint1")
      ASSERT_TRUE(h.tap("obj_hint"));
    else if (wait == "hint2")
      ASSERT_TRUE(h.tap("obj_hint2"));
    else
      touch(h);
    ASSERT_EQ(guide(h)->state, before + 1) << wait;
  }
  ASSERT_TRUE(settle(h));
  h.step(2);
  for (std::string_view type : GetParam().buttons) {
    auto* b = dynamic_cast<game::obj_buttonMenu*>(h.find(type));
    ASSERT_NE(b, nullptr) << type;
    EXPECT_EQ(b->enabled, 1) << type;
    EXPECT_EQ(b->image_index, 0) << type;
    const auto drawn = h.sprites(h.rt().assets().sprite_info(b->sprite_index).name);
    ASSERT_FALSE(drawn.empty()) << type;
    EXPECT_EQ(drawn.back().frame, 0) << type;
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, SwitchedOn,
                         ::testing::Values(Enabling{"rm_t1_1", 17, {"obj_check", "obj_clear"}},
                                           Enabling{"rm_t1_2", 13, {"obj_hint"}},
                                           Enabling{"rm_t1_2", 18, {"obj_check", "obj_clear"}}));

// Free answering: the hints no longer react, the answer controls do; the right answer writes
// "Challenge 3", and the next screen announces the Challenge mode once.
TEST(SecondLesson, TheRightAnswerOpensTheChallengeModeWithItsNoticeOnce) {
  Lesson2 l(-1, -1);
  Harness& h = l.h;
  l.to_special_hint();
  ASSERT_TRUE(h.tap("obj_hint2"));
  go_to_step(h, 18);
  ASSERT_TRUE(settle(h));
  h.step();
  EXPECT_EQ(guide(h)->next, "open");
  EXPECT_EQ(enabled(h, "obj_hint"), 0);
  EXPECT_EQ(enabled(h, "obj_hint2"), 0);
  EXPECT_EQ(enabled(h, "obj_check"), 1);
  // The reminder stays in the corner with its text.
  std::vector<std::string> texts;
  guide(h)->texts(texts);
  EXPECT_TRUE(h.drew(texts.back().substr(0, 8)));
  const std::string answer = game::upper(row(h)->answer());
  for (std::size_t i = row(h)->text.size(); i < answer.size(); ++i) tap_key(h, answer.substr(i, 1));
  ASSERT_EQ(row(h)->text, answer);
  ASSERT_TRUE(h.tap("obj_check"));
  EXPECT_EQ(h.read_save(kSave, "Tutorial", "Challenge 3", 0), 1);
  h.step(20);
  ASSERT_TRUE(h.tap("obj_level_select"));
  h.step(2);
  EXPECT_EQ(h.screen(), "rm_tutorial");
  h.step(12);
  EXPECT_TRUE(h.drew("MODE CHALLENGE TERBUKA!"));
  EXPECT_EQ(h.read_save(kSave, "Mode", "Locked 1", 1), 0);
  ASSERT_TRUE(h.tap("obj_cross"));
  h.step(15);
  h.rt().goto_screen(game::rm_tutorial);
  h.step(14);
  EXPECT_FALSE(h.drew("TERBUKA!"));
}

}  // namespace

namespace {

// While the player tries a key, the tooltip stands clear of the pictures of the question.
TEST(FirstLesson, TheKeyStepsTooltipLeavesThePicturesInSight) {
  Harness h;
  h.start("rm_t1_1");
  for (int step : {7, 8}) {
    go_to_step(h, step);
    ASSERT_TRUE(settle(h));
    if (step == 7) tap_key(h, "2");
    const auto& a = h.rt().assets();
    const auto& tip = a.sprite_info(a.need_sprite("spr_tooltip_box"));
    const auto* g = guide(h);
    const double bottom = g->box.box_y + tip.height * g->box.scale / 2;
    const auto* qb = h.first<game::obj_questBox>();
    ASSERT_NE(qb, nullptr);
    ASSERT_NE(qb->spr, eng::kNone);
    const double pictures_top = qb->y - a.sprite_info(qb->spr).height / 2.0;
    // The cards stand inside the strip by a fortieth of their side.
    EXPECT_LE(bottom, pictures_top + 0.025 * a.sprite_info(qb->spr).height) << "step " << step;
    // Only the box's clear margin may reach past the screen's top.
    EXPECT_GE(g->box.box_y + (tip.bbox.top - tip.height / 2.0) * g->box.scale, 0)
        << "step " << step;
  }
}

}  // namespace
