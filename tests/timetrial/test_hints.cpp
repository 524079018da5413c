// The two Time Trial hints: 50:50 and Time Stopper, their counts and their save writes.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "persistence/counts.h"
#include "tests/timetrial/run.h"

namespace {

using namespace tt;
using game::obj_hint3;
using game::obj_hint4;
constexpr int F = eng::kFrameRate;

obj_hint3* fifty(Harness& h) { return h.first<obj_hint3>(); }
obj_hint4* stopper(Harness& h) { return h.first<obj_hint4>(); }

// The count drawn after a hint's label, under that hint's button.
std::string count_under(Harness& h, const eng::Object* button) {
  std::string found = "?";
  double best = 1e9;
  for (const auto& t : h.backend().canvas().texts())
    if (t.colors[0] == eng::Color{27, 72, 99} && t.y == eng::kLayoutHeight - 20 &&
        std::abs(t.x - button->x) < best) {
      best = std::abs(t.x - button->x);
      found = t.text;
    }
  return found;
}

int equal_wrong_entry(Harness& h) {
  auto& g = h.gs();
  for (int e = 0; e < g.total_soal; ++e)
    if (std::set<std::string>(g.jawab[e].begin(), g.jawab[e].end()).size() == 3) return e;
  return -1;
}

// Over a whole run of the question with two equal wrong answers, 50:50 never takes the right
// answer and every pair of the three wrong ones comes up.
TEST(FiftyFifty, NeverRemovesTheRightAnswerAndEveryWrongPairOccurs) {
  Harness h;
  open_run(h, 0, 2, /*hint3=*/100);
  const int e = equal_wrong_entry(h);
  ASSERT_GE(e, 0);
  auto& g = h.gs();
  std::fill(g.n.begin() + 1, g.n.begin() + 25, e);  // every later question is that one
  start_clock(h);
  answer(h, true);
  h.step(10);
  std::set<std::set<int>> pairs;
  for (int q = 1; q < 25; ++q) {
    ASSERT_TRUE(step_until(h, [&] { return taking(h); }));
    ASSERT_TRUE(h.tap("obj_hint3"));
    std::set<int> removed;
    for (auto* b : buttons(h))
      if (b->deleted == 1) removed.insert(b->index);
    ASSERT_EQ(removed.size(), 2u);
    for (int k : removed) EXPECT_NE(g.jawab[e][k], g.jb_benar[e]);
    pairs.insert(removed);
    h.step(10);
    ASSERT_EQ(h.count("obj_buttonAnswer2"), 2);
    answer(h, true);
    h.step(10);
  }
  EXPECT_EQ(pairs.size(), 3u);
  EXPECT_NE(panel(h, game::PanelType::RunResult), nullptr);
  // 24 spent; the run, all right and quick, earned 2 + 3.
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 100 - 24 + 5);
}

TEST(FiftyFifty, TwoShrinkAwayTheOthersStayAndTheButtonRestsUntilTheNextQuestion) {
  Harness h;
  open_run(h, 0, 0, /*hint3=*/1);
  start_clock(h);
  auto bs = buttons(h);
  std::map<obj_buttonAnswer2*, std::pair<double, double>> places;
  for (auto* b : bs) places[b] = {b->x, b->y};
  EXPECT_TRUE(h.drew("50 | 50:"));
  h.press(fifty(h)->x, fifty(h)->y);
  EXPECT_EQ(fifty(h)->image_index, 2);
  h.release();  // used in this frame; the answer buttons react in the same frame
  EXPECT_EQ(box(h)->hint3, 0);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 0);
  EXPECT_EQ(fifty(h)->image_index, 3);
  std::vector<obj_buttonAnswer2*> going;
  for (auto* b : bs)
    if (b->deleted == 1) going.push_back(b);
  ASSERT_EQ(going.size(), 2u);
  h.step();
  EXPECT_NEAR(going[0]->image_xscale, 0.75, 1e-9);
  h.step();
  EXPECT_NEAR(going[0]->image_xscale, 0.65, 1e-9);
  h.step(6);
  EXPECT_EQ(h.count("obj_buttonAnswer2"), 4);
  h.step();  // the tenth frame counting the one of the use
  EXPECT_EQ(h.count("obj_buttonAnswer2"), 2);
  for (auto* b : buttons(h)) {
    EXPECT_TRUE(b->takes_answers());
    EXPECT_EQ(places[b], std::make_pair(b->x, b->y));
  }
  // With none left the button stays off for the rest of the run, and 0 is shown under it.
  answer(h, true);
  h.step(10);
  ASSERT_TRUE(step_until(h, [&] { return taking(h); }));
  h.step();
  EXPECT_EQ(fifty(h)->image_index, 3);
  EXPECT_EQ(count_under(h, fifty(h)), "0");
}

TEST(FiftyFifty, ComesBackForTheNextQuestionOnlyOncePerQuestion) {
  Harness h;
  open_run(h, 0, 0, /*hint3=*/5);
  start_clock(h);
  ASSERT_TRUE(h.tap("obj_hint3"));
  h.step(12);
  ASSERT_TRUE(h.tap("obj_hint3"));  // off for this question
  EXPECT_EQ(box(h)->hint3, 4);
  answer(h, true);
  h.step(10);
  ASSERT_TRUE(step_until(h, [&] { return taking(h); }));
  h.step();
  EXPECT_EQ(fifty(h)->image_index, 0);
  ASSERT_TRUE(h.tap("obj_hint3"));
  EXPECT_EQ(box(h)->hint3, 3);
}

// Counts from a damaged save: below zero is none (off, nothing spent, nothing written); one
// above the ceiling of every stored count is the ceiling, and works.
TEST(HintCounts, DamagedCountsFromTheSave) {
  struct Case {
    double stored;
    int shown;
    bool usable;
    double stored_after;
  } cases[] = {{-5, 0, false, -5},
               {1e12, store::kMaxCount, true, store::kMaxCount - 1},
               {2147483647, store::kMaxCount, true, store::kMaxCount - 1}};
  for (const auto& c : cases) {
    Harness h;
    open_run(h, 0, 0);
    h.write_save("game_save.ini", "Hints", "Hint3", c.stored);
    h.write_save("game_save.ini", "Hints", "Hint4", c.stored);
    h.rt().restart_screen();
    h.step();
    start_clock(h);
    h.step();
    EXPECT_EQ(box(h)->hint3, c.shown) << c.stored;
    EXPECT_EQ(box(h)->hint4, c.shown) << c.stored;
    EXPECT_EQ(fifty(h)->image_index, c.usable ? 0 : 3) << c.stored;
    EXPECT_EQ(count_under(h, fifty(h)), std::to_string(c.shown));
    EXPECT_EQ(count_under(h, stopper(h)), std::to_string(c.shown));
    ASSERT_TRUE(h.tap("obj_hint3"));
    ASSERT_TRUE(h.tap("obj_hint4"));
    EXPECT_EQ(box(h)->count_stop, c.usable ? 3 : 0) << c.stored;
    EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", 0), c.stored_after) << c.stored;
    EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint4", 0), c.stored_after) << c.stored;
  }
}

TEST(HintCounts, HintsIgnoreTouchesWhileTheButtonsGrow) {
  Harness h;
  open_run(h, 0, 0, 2, 2);
  start_clock(h);
  answer(h, true);
  h.step(10);  // the next question's buttons grow now
  ASSERT_FALSE(taking(h));
  ASSERT_TRUE(h.tap("obj_hint3"));
  ASSERT_TRUE(h.tap("obj_hint4"));
  EXPECT_EQ(fifty(h)->image_index, 0);  // the picture stays
  EXPECT_EQ(box(h)->hint3, 2);
  EXPECT_EQ(box(h)->hint4, 2);
  EXPECT_EQ(box(h)->count_stop, 0);
}

// Used on the first question of a Full Time run, the clock stands through three answers and
// their feedback, the box counts them down, and the clock runs on after the third.
TEST(TimeStopper, HoldsTheClockForThreeQuestions) {
  Harness h;
  open_run(h, 0, 0, 0, 1);
  start_clock(h);
  h.step(20);
  ASSERT_TRUE(h.tap("obj_hint4"));
  EXPECT_TRUE(h.playing("snd_scroll"));
  auto* b = box(h);
  const int held = b->timer;
  EXPECT_EQ(b->count_stop, 3);
  EXPECT_EQ(b->hint4, 0);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint4", -1), 0);
  EXPECT_EQ(stopper(h)->image_index, 3);
  h.step(10);
  EXPECT_TRUE(h.drew("TIME STOPPED:3"));
  for (int left = 2; left >= 1; --left) {
    answer(h, true);
    h.step(10);
    ASSERT_TRUE(step_until(h, [&] { return taking(h); }));
    EXPECT_EQ(b->timer, held);
    EXPECT_TRUE(h.drew("TIME STOPPED:" + std::to_string(left)));
    EXPECT_FALSE(h.playing("snd_timer"));
  }
  ASSERT_TRUE(h.tap("obj_hint4"));  // once per run
  EXPECT_EQ(b->count_stop, 1);
  answer(h, true);
  EXPECT_EQ(b->count_stop, 0);
  h.step();  // the box was fully open: the clock runs again at once, with the scroll sound
  EXPECT_EQ(b->stop_time, 0);
  EXPECT_TRUE(h.playing("snd_scroll"));
  h.step(5);
  EXPECT_LT(b->timer, held);
  EXPECT_FALSE(h.drew("TIME STOPPED"));
}

TEST(TimeStopper, KeepsTheTickSilentAndPartTimeFromTimingOut) {
  Harness h;
  open_run(h, 1, 0, 0, 1);
  start_clock(h);
  auto* b = box(h);
  b->timer = 2 * F;
  h.step();
  ASSERT_TRUE(h.playing("snd_timer"));
  ASSERT_TRUE(h.tap("obj_hint4"));
  const int held = b->timer;
  h.step();
  EXPECT_FALSE(h.playing("snd_timer"));
  h.step(5 * F);
  EXPECT_EQ(b->urut, 0);
  EXPECT_EQ(b->timer, held);
  EXPECT_FALSE(h.playing("snd_timer"));
  answer(h, true);
  h.step(10);
  EXPECT_EQ(b->timer, 7 * F);  // a full clock, still held
  h.step(30);
  EXPECT_EQ(b->timer, 7 * F);
}

TEST(TimeStopper, OnTheLastTwoQuestionsTheRunEndsNormally) {
  for (int use_at : {8, 9}) {
    Harness h;
    open_run(h, 0, 0, 0, 1);
    start_clock(h);
    for (int q = 0; q < 10; ++q) {
      ASSERT_TRUE(step_until(h, [&] { return taking(h); }));
      if (q == use_at) {
        ASSERT_TRUE(h.tap("obj_hint4"));
      }
      answer(h, true);
      h.step(10);
    }
    EXPECT_NE(panel(h, game::PanelType::RunResult), nullptr) << use_at;
    EXPECT_EQ(h.gs().Score, 10);
  }
}

}  // namespace
