// The Time Trial lesson: one question that stands still, sixteen explanations with their
// spotlights, and the last touch that records the lesson and opens the score panel.
#include "shell/obj_panel.h"
#include "shell/screens.h"
#include "tests/tutorial/lesson.h"
#include "timetrial/obj_buttonAnswer2.h"
#include "timetrial/obj_questBox2.h"

namespace {

using namespace lesson;

TEST(TimeTrialLesson, ShowsBankEntryFourStillWithItsRightAnswerFirst) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 12);
  auto* box = h.first<game::obj_questBox2>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->tutorial, 1);
  EXPECT_EQ(h.gs().jml, 1);
  EXPECT_EQ(h.gs().n[0], 4);
  EXPECT_EQ(box->timer, 7 * eng::kFrameRate);
  EXPECT_TRUE(h.drew("7.0"));
  EXPECT_TRUE(h.drew("TOTAL:1"));
  EXPECT_EQ(h.find("obj_buttonAnswer2")->image_index, 0);
  EXPECT_EQ(static_cast<game::obj_buttonAnswer2*>(h.find("obj_buttonAnswer2"))->button_name,
            box->correct_answer);
  EXPECT_EQ(h.find("obj_hint3")->image_index, 3);
  EXPECT_EQ(h.find("obj_hint4")->image_index, 3);
  EXPECT_FALSE(h.playing("snd_timer"));
}

// Touching an answer button while a step waits completes the step and answers nothing.
TEST(TimeTrialLesson, AnAnswerButtonTouchIsATouchLikeAnyOther) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 3);
  ASSERT_TRUE(settle(h));
  ASSERT_TRUE(h.tap("obj_buttonAnswer2"));
  EXPECT_EQ(guide(h)->state, 4);
  h.step(80);
  EXPECT_EQ(h.gs().Score, 0);
  EXPECT_EQ(h.count("obj_panel"), 0);
}

TEST(TimeTrialLesson, StepFiveNamesTheSecondsOfAPartTimeQuestion) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 5);
  ASSERT_TRUE(settle(h));
  EXPECT_TRUE(h.drew("7 detik"));
}

// The spotlight of each step lies on what the step talks about.
TEST(TimeTrialLesson, SpotlightsLightWhatTheStepNames) {
  Harness h;
  h.start("rm_t2_1");
  auto lit = [&](double x, double y) {
    for (const eng::Rect& r : dim_rects(h))
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return false;
    return true;
  };
  const auto* box = h.first<game::obj_questBox2>();
  struct Case {
    int step;
    double x, y;  // a point that must be bright
  };
  go_to_step(h, 6);
  const eng::Object* t3 = nullptr;
  const eng::Object* t4 = nullptr;
  const Case cases[] = {{6, 60, 60}, {7, 200, 60}, {8, 360, 320}, {9, 30, 184}, {10, 650, 465}};
  for (const Case& c : cases) {
    go_to_step(h, c.step);
    ASSERT_TRUE(settle(h));
    h.step();
    EXPECT_TRUE(lit(c.x, c.y)) << "step " << c.step;
    EXPECT_FALSE(lit(360, 1000)) << "step " << c.step;
  }
  go_to_step(h, 11);
  ASSERT_TRUE(settle(h));
  h.step();
  h.rt().each<game::obj_buttonAnswer2>(
      [&](game::obj_buttonAnswer2& b) { EXPECT_TRUE(lit(b.x, b.y)) << b.index; });
  t3 = h.find("obj_hint3");
  t4 = h.find("obj_hint4");
  go_to_step(h, 13);
  ASSERT_TRUE(settle(h));
  h.step();
  EXPECT_TRUE(lit(t4->x, t4->y));
  EXPECT_FALSE(lit(t3->x, t3->y));
  go_to_step(h, 14);
  ASSERT_TRUE(settle(h));
  h.step();
  EXPECT_TRUE(lit(t3->x, t3->y));
  EXPECT_FALSE(lit(t4->x, t4->y));
  EXPECT_NE(box, nullptr);
}

// The last touch writes the lesson key before the panel opens, so any way out keeps it; the
// panel's buttons work at once and nothing of a run is stored.
TEST(TimeTrialLesson, TheLastTouchRecordsTheLessonAndOpensTheScorePanel) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 16);
  ASSERT_TRUE(settle(h));
  EXPECT_EQ(guide(h)->next, "close");
  touch(h);
  EXPECT_EQ(h.read_save("game_save.ini", "Tutorial", "Time Trial 2", 0), 1);
  EXPECT_TRUE(h.playing("snd_win"));
  h.step(20);
  auto* panel = h.first<game::obj_panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->type, game::PanelType::RunResult);
  EXPECT_EQ(panel->info, "STATISTIC");
  EXPECT_TRUE(h.drew("Skor akhir muncul disini!"));
  EXPECT_EQ(h.count("obj_panel"), 1);
  EXPECT_FALSE(h.has_save("game_save.ini", "Score", "played 1"));
  EXPECT_FALSE(h.has_save("game_save.ini", "Score", "played 0"));
  // Retry begins the lesson again at step 1, once the mode's notice (the first screen start
  // after the key) has been closed.
  ASSERT_TRUE(h.tap("obj_restart"));
  h.step(15);
  EXPECT_EQ(h.screen(), "rm_t2_1");
  EXPECT_TRUE(h.drew("MODE TIME TRIAL TERBUKA!"));
  ASSERT_TRUE(h.tap("obj_cross"));
  h.step(15);
  EXPECT_EQ(guide(h)->state, 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Mode", "Locked 2", 1), 0);
}

TEST(TimeTrialLesson, PlaysTheChallengeTrackWhenMusicIsOn) {
  for (int music : {1, 0}) {
    Harness h;
    h.write_save("game_setting.ini", "Music", "Enabled", music);
    h.start("rm_t2_1");
    h.step(8);
    EXPECT_FALSE(h.playing("snd_bgm_play"));
    h.step(4);
    EXPECT_EQ(h.playing("snd_bgm_play"), music == 1);
    EXPECT_FALSE(h.playing("snd_bgm_play2"));
    h.rt().goto_screen(game::rm_tutorial);
    h.step();
    EXPECT_FALSE(h.playing("snd_bgm_play"));
  }
}

}  // namespace
