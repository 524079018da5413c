// The run's clock: its start after the instruction panel, Full Time and Part Time, time-outs,
// the tick, the blink of the bar and the time text.
#include "tests/timetrial/run.h"

namespace {

using namespace tt;
constexpr int F = eng::kFrameRate;

// Runs until the instruction panel opens; whether `time` was on screen as it did (from then on
// the time shows in the panel's backdrop).
bool open_instruction_showing(Harness& h, const char* time) {
  bool shown = false;
  const bool opened = step_until(h, [&] {
    if (panel(h, game::PanelType::Instructions) != nullptr) return true;
    shown = h.drew(time);
    return false;
  });
  return opened && shown;
}

TEST(TimeText, WholeMinutesOrSecondsWithHundredths) {
  struct Case {
    int frames;
    const char* text;
  } cases[] = {{60 * F, "1:0"},        {135 * F, "2:15"}, {65 * F, "1:5"},
               {110 * F, "1:50"},      {7 * F, "7.0"},    {12 * F + 2, "12.3"},
               {59 * F + 40, "59.67"}, {F / 2, "0.50"},   {0, "0.0"}};
  for (const auto& c : cases) EXPECT_EQ(obj_questBox2::time_text(c.frames), c.text) << c.frames;
}

TEST(Clock, FullTimeStartsOnlyAfterTheInstructionPanel) {
  Harness h;
  open_run(h, 0, 0);
  ASSERT_TRUE(open_instruction_showing(h, "1:0"));
  h.step(300);  // the panel waits for a touch; the clock waits with it
  EXPECT_EQ(box(h)->timer, 60 * F);
  EXPECT_EQ(box(h)->count_stop, -1);
  EXPECT_FALSE(h.playing("snd_bgm_play2"));
  h.tap(360, 640);
  ASSERT_TRUE(step_until(h, [&] { return box(h)->count_stop == 0; }));
  EXPECT_EQ(box(h)->timer, 60 * F);
  h.step(2);
  EXPECT_EQ(box(h)->timer, 60 * F - 2);
  EXPECT_TRUE(h.playing("snd_bgm_play2"));
}

// One tick per logic frame, also for frames that are run but not shown (a late frame).
TEST(Clock, CountsLogicFramesOnly) {
  Harness h;
  open_run(h, 0, 1);
  start_clock(h);
  const int before = box(h)->timer;
  eng::InputState idle;
  for (int i = 0; i < 90; ++i) h.rt().step(idle, /*present=*/false);
  h.step(30);
  EXPECT_EQ(box(h)->timer, before - 120);
}

TEST(Clock, PartTimeRefillsEveryQuestionAndATimeOutCountsAsWrong) {
  Harness h;
  open_run(h, 1, 0);
  ASSERT_TRUE(open_instruction_showing(h, "7.0"));
  start_clock(h);
  auto* b = box(h);
  // Let the first question run out.
  ASSERT_TRUE(step_until(
      h, [&] { return b->timer == 0; }, 8 * F));
  EXPECT_TRUE(h.playing("snd_buzzer"));
  EXPECT_FALSE(h.playing("snd_ringing"));
  h.step();  // the time-out is handled on the next frame
  EXPECT_EQ(b->urut, 1);
  EXPECT_EQ(b->timer, 7 * F);
  EXPECT_TRUE(h.drew("7.0"));
  EXPECT_EQ(b->quest_show, 0);
  EXPECT_EQ(h.gs().Score, 0);
  EXPECT_EQ(b->text, game::upper(h.gs().pertanyaan[h.gs().n[1]]));
  // The clock runs while the new buttons grow.
  h.step();
  EXPECT_EQ(b->timer, 7 * F - 1);
  answer(h, true);
  EXPECT_EQ(h.gs().Score, 1);
  h.step(9);
  EXPECT_EQ(b->urut, 1);
  h.step();  // ten frames after the answer: a full clock that runs from this frame on
  EXPECT_EQ(b->urut, 2);
  EXPECT_EQ(b->timer, 7 * F - 1);
}

TEST(Clock, PartTimeLastQuestionRingsAndEndsTheRun) {
  Harness h;
  open_run(h, 1, 0);
  start_clock(h);
  auto* b = box(h);
  for (int q = 0; q < 9; ++q) {
    answer(h, false);
    h.step(10);
  }
  ASSERT_EQ(b->urut, 9);
  ASSERT_TRUE(step_until(
      h, [&] { return b->timer == 0; }, 8 * F));
  EXPECT_TRUE(h.playing("snd_ringing"));
  EXPECT_FALSE(h.playing("snd_buzzer"));
  h.step();
  EXPECT_NE(panel(h, game::PanelType::RunResult), nullptr);
  EXPECT_EQ(h.gs().last_time, 0);
}

TEST(Clock, FullTimeRunsOutRingsAndEndsWithNoTimeLeft) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  answer(h, true);
  h.step(12);
  auto* b = box(h);
  b->timer = 5;
  ASSERT_TRUE(step_until(h, [&] { return b->timer == 0; }));
  EXPECT_TRUE(h.playing("snd_ringing"));
  EXPECT_EQ(h.count("obj_panel"), 0);
  h.step();
  ASSERT_NE(panel(h, game::PanelType::RunResult), nullptr);
  EXPECT_EQ(panel(h, game::PanelType::RunResult)->info, "STATISTIC");
  EXPECT_EQ(h.gs().last_time, 0);
  EXPECT_EQ(h.gs().Score, 1);
  EXPECT_FALSE(h.playing("snd_timer"));
  EXPECT_FALSE(h.playing("snd_win"));
}

// The tick starts at half the Part Time clock (inclusive) and below a tenth of the Full Time
// clock: 3.5 s, and below 6, 11 and 13.5 s for 10, 20 and 25 questions.
TEST(Clock, TickThresholds) {
  struct Case {
    int mode, pilihan, first_ticking_frames;
  } cases[] = {{1, 0, 210}, {0, 0, 359}, {0, 1, 659}, {0, 2, 809}};
  for (const auto& c : cases) {
    Harness h;
    open_run(h, c.mode, c.pilihan);
    start_clock(h);
    auto* b = box(h);
    b->timer = c.first_ticking_frames + 2;
    h.step();
    EXPECT_FALSE(h.playing("snd_timer")) << c.mode << " " << c.pilihan;
    h.step();
    EXPECT_EQ(b->timer, c.first_ticking_frames);
    EXPECT_TRUE(h.playing("snd_timer")) << c.mode << " " << c.pilihan;
    // An answer silences it.
    answer(h, false);
    EXPECT_FALSE(h.playing("snd_timer"));
  }
}

TEST(Clock, NoTickBeforeTheStart) {
  Harness h;
  open_run(h, 1, 0);
  box(h)->timer = 60;
  h.step(5);
  EXPECT_EQ(box(h)->timer, 60);
  EXPECT_FALSE(h.playing("snd_timer"));
}

TEST(Clock, BarBlinksWhileTimeIsLow) {
  Harness h;
  open_run(h, 1, 0);
  start_clock(h);
  auto* b = box(h);
  b->timer = 3 * F;
  std::vector<double> alphas;
  for (int f = 0; f < 30; ++f) {
    h.step();
    alphas.push_back(b->alpha);
  }
  // Fully opaque for ten frames, then down to 0.4 and back up by 0.1 a frame.
  for (int f = 0; f < 10; ++f) EXPECT_DOUBLE_EQ(alphas[f], 1) << f;
  EXPECT_NEAR(alphas[10], 0.8, 1e-9);
  EXPECT_NEAR(alphas[14], 0.4, 1e-9);
  EXPECT_NEAR(alphas[15], 0.4, 1e-9);
  EXPECT_NEAR(alphas[16], 0.5, 1e-9);
  EXPECT_NEAR(alphas[21], 1.0, 1e-9);
  auto bar = h.sprites("spr_timeBar");
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_NEAR(bar[1].alpha, b->alpha, 1e-9);
}

TEST(Clock, BackKeyAsksOnlyWhileAQuestionIsShownAndYesLeaves) {
  Harness h;
  open_run(h, 0, 0);
  start_clock(h);
  answer(h, true);  // the answer is shown, not the question: the key does nothing
  h.key(eng::kKeyBack);
  EXPECT_EQ(h.count("obj_panel"), 0);
  h.step(12);
  ASSERT_TRUE(step_until(h, [&] { return box(h)->quest_show == 1; }));
  h.key(eng::kKeyBack);
  ASSERT_NE(panel(h, game::PanelType::Question), nullptr);
  h.step(40);
  EXPECT_TRUE(box(h)->frozen());  // held with the screen
  ASSERT_TRUE(h.tap("obj_checklist"));
  ASSERT_TRUE(step_until(
      h, [&] { return h.screen() == "rm_submode"; }, 60));
}

TEST(Clock, BackKeyNoResumesTheTickWhereItStood) {
  Harness h;
  open_run(h, 1, 0);
  start_clock(h);
  auto* b = box(h);
  b->timer = 2 * F;
  h.step();
  ASSERT_TRUE(h.playing("snd_timer"));
  h.key(eng::kKeyBack);
  ASSERT_NE(panel(h, game::PanelType::Question), nullptr);
  EXPECT_TRUE(h.backend().sound().is_paused(h.rt().assets().sound("snd_timer")));
  h.step(12);
  const int held = b->timer;
  h.step(30);
  EXPECT_EQ(b->timer, held);
  ASSERT_TRUE(h.tap("obj_cross"));
  ASSERT_TRUE(step_until(
      h, [&] { return h.count("obj_panel") == 0; }, 40));
  h.step(2);
  EXPECT_TRUE(h.playing("snd_timer"));
  EXPECT_FALSE(h.backend().sound().is_paused(h.rt().assets().sound("snd_timer")));
  EXPECT_LT(b->timer, held);
}

}  // namespace
