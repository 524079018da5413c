// The answer buttons: growth, judging by text, the feedback, the ten frames after an answer,
// the next question's arrangement and the end of the run after the last answer.
#include <algorithm>
#include <set>

#include "engine/text.h"
#include "tests/timetrial/run.h"
#include "timetrial/question_bank.h"

namespace {

using namespace tt;
constexpr int F = eng::kFrameRate;

// The bank entry whose three wrong answers include two equal ones.
int equal_wrong_entry(Harness& h) {
  auto& g = h.gs();
  for (int e = 0; e < g.total_soal; ++e) {
    std::set<std::string> texts(g.jawab[e].begin(), g.jawab[e].end());
    if (texts.size() == 3) return e;
  }
  return -1;
}

TEST(Answers, GrowInEightFramesAndShowTheirPictureOnlyWhenGrown) {
  Harness h;
  open_run(h, 0, 0);
  ASSERT_TRUE(step_until(h, [&] { return h.count("obj_buttonAnswer2") == 4; }));
  auto* b = buttons(h)[0];
  EXPECT_DOUBLE_EQ(b->image_xscale, 0.5);
  h.step(7);
  EXPECT_LT(b->image_xscale, 0.9);
  if (b->spr != eng::kNone) {
    EXPECT_TRUE(h.sprites(h.rt().assets().sprite_info(b->spr).name).empty());
  }
  h.step();
  EXPECT_NEAR(b->image_xscale, 0.9, 1e-9);
  if (b->spr != eng::kNone) {
    EXPECT_EQ(h.sprites(h.rt().assets().sprite_info(b->spr).name).size(), 4u);
  }
  EXPECT_EQ(box(h)->quest_show, 0);  // the question waits for the start
}

// Each of the four answers of that question tapped in its own run: only the right text
// scores, and each of the two equal wrong answers is wrong.
TEST(Answers, RightAnswerIsKnownByItsTextWhenTwoWrongAnswersAreEqual) {
  int right_taps = 0;
  for (int k = 0; k < 4; ++k) {
    Harness h;
    open_run(h, 0, 0);
    const int e = equal_wrong_entry(h);
    ASSERT_GE(e, 0);
    start_clock(h);
    h.gs().n[1] = e;
    answer(h, false);
    h.step(10);
    ASSERT_TRUE(step_until(h, [&] { return ready(h); }));
    auto bs = buttons(h);
    auto chosen = std::find_if(bs.begin(), bs.end(), [&](auto* b) { return b->index == k; });
    ASSERT_NE(chosen, bs.end());
    const bool right = h.gs().jawab[e][k] == h.gs().jb_benar[e];
    right_taps += right;
    tap(h, *chosen);
    EXPECT_EQ((*chosen)->image_index, right ? 1 : 2) << k;
    EXPECT_EQ(h.gs().Score, right ? 1 : 0) << k;
  }
  EXPECT_EQ(right_taps, 1);
}

TEST(Answers, RightShowsTheGreenAnswerWrongKeepsTheQuestion) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  auto* b = box(h);
  const std::string question = b->text.substr(0, 12);
  answer(h, true);
  EXPECT_TRUE(h.playing("snd_correct"));
  EXPECT_EQ(b->quest_show, 0);
  auto shown = h.text(game::upper(b->correct_answer));
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->colors[0], (eng::Color{0, 128, 0}));
  EXPECT_FALSE(h.drew(question));
  h.step(10);
  ASSERT_TRUE(step_until(h, [&] { return taking(h); }));
  const std::string next = b->text.substr(0, 12);
  const std::string right = b->correct_answer;
  answer(h, false);
  EXPECT_TRUE(h.playing("snd_buzzer"));
  EXPECT_EQ(b->quest_show, 1);
  EXPECT_EQ(b->ans_show, 0);
  EXPECT_TRUE(h.drew(next));
  int red = 0;
  for (auto* o : buttons(h)) red += o->image_index == 2;
  EXPECT_EQ(red, 1);
}

TEST(Answers, TapsDuringTheTenFramesAfterAnAnswerDoNothing) {
  Harness h;
  open_run(h, 0, 0, /*hint3=*/3, /*hint4=*/1);
  start_clock(h);
  answer(h, false);
  auto bs = buttons(h);
  for (auto* o : bs)
    if (o->image_index == 0) {
      tap(h, o);
      break;
    }
  ASSERT_TRUE(h.tap("obj_hint3"));
  ASSERT_TRUE(h.tap("obj_hint4"));
  int changed = 0;
  for (auto* o : bs) changed += o->image_index != 0;
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(h.gs().Score, 0);
  EXPECT_EQ(box(h)->hint3, 3);
  EXPECT_EQ(box(h)->hint4, 1);
  EXPECT_EQ(box(h)->count_stop, 0);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint3", -1), 3);
  EXPECT_EQ(h.read_save("game_save.ini", "Hints", "Hint4", -1), 1);
  EXPECT_EQ(box(h)->urut, 0);
  h.step(4);
  EXPECT_EQ(box(h)->urut, 1);  // the tenth frame after the answer
}

TEST(Answers, APressThatEndsOnAnotherButtonGivesNoAnswer) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  auto bs = buttons(h);
  h.press(bs[0]->x, bs[0]->y);
  EXPECT_NEAR(bs[0]->image_xscale, 1.0, 1e-9);
  h.move(bs[1]->x, bs[1]->y);
  h.release();
  for (auto* o : bs) EXPECT_EQ(o->image_index, 0);
  EXPECT_TRUE(taking(h));
  h.step(3);
  EXPECT_NEAR(bs[0]->image_xscale, 0.9, 1e-9);  // back to rest, 0.05 a frame
}

TEST(Answers, NextQuestionComesInEveryArrangement) {
  Harness h;
  h.start("rm_menu");
  game::scr_question(h.rt());
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 600; ++i) {
    game::create_answer_buttons(h.rt(), 7);
    std::vector<int> order;
    for (auto* b : buttons(h)) {
      order.push_back(b->index);
      EXPECT_EQ(b->button_name, h.gs().jawab[7][b->index]);
    }
    ASSERT_EQ(order.size(), 4u);
    ASSERT_EQ(std::set<int>(order.begin(), order.end()).size(), 4u);
    seen.insert(order);
    h.rt().destroy_all<obj_buttonAnswer2>();
    h.step();
  }
  EXPECT_EQ(seen.size(), 24u);
}

TEST(Answers, FullTimeClockStandsForTheFeedbackAndRunsOn) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  h.step(30);
  answer(h, true);
  auto* b = box(h);
  const int stood = b->timer;
  h.step(9);
  EXPECT_EQ(b->timer, stood);
  h.step();  // the next question loads; the clock runs on while its buttons grow
  EXPECT_EQ(b->urut, 1);
  EXPECT_EQ(b->timer, stood - 1);
  h.step(3);
  EXPECT_EQ(b->timer, stood - 4);
}

TEST(Answers, LastAnswerEndsTheRunTenFramesLaterWithTheWinJingle) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  for (int q = 0; q < 9; ++q) {
    answer(h, true);
    h.step(10);
  }
  answer(h, true);
  const int left = box(h)->timer;
  h.step(9);
  EXPECT_EQ(h.count("obj_panel"), 0);
  h.step();
  ASSERT_NE(panel(h, game::PanelType::RunResult), nullptr);
  EXPECT_TRUE(h.playing("snd_win"));
  EXPECT_EQ(h.gs().Score, 10);
  EXPECT_EQ(h.gs().last_time, left / F);
  h.step(30);
  EXPECT_EQ(h.count("obj_panel"), 1);
}

// The centred text the box drew in `colour` this frame, or "?".
std::string box_text(Harness& h, eng::Color colour) {
  const eng::FontId font = h.rt().assets().need_font("fnt_soal");
  for (const auto& t : h.backend().canvas().texts())
    if (t.font == font && t.halign == eng::HAlign::Center && t.colors[0] == colour) return t.text;
  return "?";
}

// Each question and each right answer is shown wrapped to the box as it is, not as an earlier
// question was: the two longest questions follow each other.
TEST(Answers, EachQuestionAndAnswerIsWrappedAsItIs) {
  Harness h;
  open_run(h, 0, 0);
  auto& g = h.gs();
  std::vector<int> longest(g.total_soal);
  for (int e = 0; e < g.total_soal; ++e) longest[e] = e;
  std::sort(longest.begin(), longest.end(),
            [&](int a, int b) { return g.pertanyaan[a].size() > g.pertanyaan[b].size(); });
  g.n[1] = longest[0];
  g.n[2] = longest[1];
  start_clock(h);
  const auto& a = h.rt().assets();
  const eng::FontId font = a.need_font("fnt_soal");
  const double width = a.sprite_info(a.need_sprite("spr_questBox")).width - 32;
  auto wrap = [&](const std::string& s) { return eng::scr_wrap(h.rt().measure(), font, s, width); };
  const eng::Color brown{130, 56, 21}, green{0, 128, 0};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    ASSERT_TRUE(step_until(h, [&] { return ready(h); }));
    h.step();
    const std::string question = game::upper(g.pertanyaan[g.n[q]]);
    EXPECT_EQ(box_text(h, brown), wrap(question));
    if (q > 0) {
      EXPECT_NE(wrap(question).find('#'), std::string::npos);  // long enough to break
    }
    answer(h, true);
    h.step();
    EXPECT_EQ(box_text(h, green), wrap(game::upper(g.jb_benar[g.n[q]])));
    h.step(9);
  }
}

}  // namespace
