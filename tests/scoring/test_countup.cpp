// The staged count-up of the result panel: its order and timing, its sounds, the skip, the
// final rows, and that every row fits the big box with the real fonts.
#include <algorithm>
#include <vector>

#include "shell/panel_buttons.h"
#include "tests/scoring/result_panel.h"

namespace {

using game::obj_scoring;
using scoring_test::count_to_end;
using scoring_test::Figures;
using scoring_test::open_result;
using test::Harness;

// Each stage arms the next timer for 6 frames from inside its own timer.
constexpr int kPause = 6;

bool started(Harness& h, std::string_view sound) {
  const eng::SoundId id = h.rt().assets().sound(sound);
  auto s = h.backend().sound().take_started();
  return std::find(s.begin(), s.end(), id) != s.end();
}

bool calc_heard(Harness& h) {
  const eng::SoundId id = h.rt().assets().sound("snd_calc");
  return h.backend().sound().is_playing(id) && !h.backend().sound().is_paused(id);
}

int buttons_on(Harness& h) {
  int on = 0;
  for (auto* t : {"obj_restart", "obj_level_select", "obj_mainmenu"})
    if (auto* b = dynamic_cast<game::obj_buttonMenu*>(h.find(t))) on += b->enabled;
  return on;
}

TEST(CountUp, FullTimeWithBonusRunsItsStagesInOrder) {
  Harness h;
  obj_scoring* c = open_result(h, {0, 10, 7, 12});
  ASSERT_NE(c, nullptr);
  h.backend().sound().take_started();
  int frames = 0, correct_at = -1, first_transfer = -1;
  int prev_salah = 0, prev_sisa = 0, prev_skor = 0;
  while (!c->skipped && frames < 500) {
    h.step();
    ++frames;
    SCOPED_TRACE(frames);
    // Each row starts only once the one before it is complete.
    if (c->salah > prev_salah) {
      EXPECT_EQ(c->benar, 7);
    }
    if (c->sisa > prev_sisa) {
      EXPECT_EQ(c->salah, 3);
    }
    if (c->skor > prev_skor && c->off == 0) {
      EXPECT_EQ(c->sisa, 12);
    }
    if (started(h, "snd_correct")) {
      correct_at = frames;
      EXPECT_EQ(c->sisa, 12);  // before a single second moves
      EXPECT_EQ(c->skor, 70);
    }
    if (c->sisa < prev_sisa && first_transfer < 0) first_transfer = frames;
    if (!c->skipped) {
      EXPECT_EQ(calc_heard(h), c->calc == 1);
      EXPECT_EQ(buttons_on(h), 0);
    }
    prev_salah = c->salah, prev_sisa = c->sisa, prev_skor = c->skor;
  }
  // 7 right, 3 wrong, 12 seconds up (2 frames each), 70 points by fives (1 frame each), the
  // 12 seconds moved back (2 frames each), and a pause between the stages.
  EXPECT_EQ(frames, 2 + 7 * 2 + kPause + 3 * 2 + kPause + 12 * 2 + kPause + 14 + kPause + 12 * 2);
  ASSERT_GT(correct_at, 0);
  EXPECT_GT(first_transfer, correct_at);
  EXPECT_EQ(buttons_on(h), 3);
  EXPECT_FALSE(h.playing("snd_calc"));
  h.step();
  // The time row shows the full seconds again, now with the bonus label.
  EXPECT_TRUE(h.drew("12 DETIK X2(BONUS 70% BENAR)"));
  EXPECT_TRUE(h.drew("7 DARI 10 SOAL"));
  EXPECT_TRUE(h.drew("3 DARI 10 SOAL"));
  EXPECT_EQ(h.text("SKOR AKHIR:")->y, h.text("94")->y);
}

struct Ending {
  const char* name;
  Figures run;
  int frames;            // to the end of the count-up
  const char* time_row;  // as shown at the end
  bool bonus_sound;
};

TEST(CountUp, EndingsWithoutBonusInPartTimeAndAfterATimeOut) {
  const Ending endings[] = {
      // No bonus: 6 right, 4 wrong, 40 seconds, 60 points.
      {"Full Time below 70 %",
       {0, 10, 6, 40},
       2 + 12 + kPause + 8 + kPause + 80 + kPause + 12,
       "40 DETIK",
       false},
      // Part Time goes from the wrong answers straight to the score.
      {"Part Time", {1, 10, 5, 3}, 2 + 10 + kPause + 10 + kPause + 10, "-", false},
      // A time-out leaves no second to move, but the bonus still shows.
      {"Full Time time-out",
       {0, 10, 8, 0},
       2 + 16 + kPause + 4 + kPause + 0 + kPause + 16 + kPause + 0,
       "0 DETIK X2(BONUS 70% BENAR)",
       true},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    Harness h;
    obj_scoring* c = open_result(h, e.run);
    ASSERT_NE(c, nullptr);
    h.backend().sound().take_started();
    bool bonus_sound = false;
    int frames = 0;
    while (!c->skipped && frames < 500) {
      h.step();
      ++frames;
      bonus_sound = started(h, "snd_correct") || bonus_sound;
      if (e.run.mode == 1) {
        EXPECT_EQ(c->value(2), "-");
        if (!c->skipped) {
          EXPECT_EQ(c->sisa, 0);  // the seconds row never counts
        }
      }
    }
    EXPECT_EQ(frames, e.frames);
    EXPECT_EQ(bonus_sound, e.bonus_sound);
    h.step();
    const auto row = h.text("SISA WAKTU:");
    ASSERT_TRUE(row.has_value());
    const auto value = h.text(e.time_row);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->text, e.time_row);
    EXPECT_EQ(value->y, row->y);
  }
}

TEST(CountUp, ADoubleTapSkipsToTheEndASingleTapDoesNot) {
  Harness h;
  obj_scoring* c = open_result(h, {0, 10, 7, 12});
  ASSERT_NE(c, nullptr);
  h.step(8);
  EXPECT_TRUE(h.drew("SENTUH 2X UNTUK MELEWATI!"));
  h.tap(360, 640);
  EXPECT_EQ(c->skipped, 0);
  EXPECT_LT(c->benar, 7);
  scoring_test::skip(h);
  EXPECT_EQ(c->skipped, 1);
  EXPECT_EQ(c->benar, 7);
  EXPECT_EQ(c->salah, 3);
  EXPECT_EQ(c->sisa, 12);
  EXPECT_EQ(c->skor, 94);
  EXPECT_EQ(c->off, 1);
  EXPECT_EQ(buttons_on(h), 3);
  EXPECT_FALSE(h.playing("snd_calc"));
  EXPECT_FALSE(h.drew("SENTUH 2X UNTUK MELEWATI!"));
  EXPECT_TRUE(h.drew("12 DETIK X2(BONUS 70% BENAR)"));
  // Nothing counts on after the skip, and the buttons now work.
  h.step(200);
  EXPECT_EQ(c->skor, 94);
  ASSERT_TRUE(h.tap("obj_level_select"));
  h.step();
  EXPECT_EQ(h.screen(), "rm_submode");
}

TEST(CountUp, EveryRowFitsTheBigBoxWithTheRealFonts) {
  // The widest figures a run can have, in both submodes, counting and at the end.
  for (Figures run : {Figures{0, 25, 25, 135}, Figures{1, 25, 0, 0}}) {
    Harness h;
    obj_scoring* c = open_result(h, run);
    ASSERT_NE(c, nullptr);
    const auto& a = h.rt().assets();
    const double box_w = a.sprite_info(a.need_sprite("spr_bigBox")).width;
    const eng::FontId font = a.need_font("fnt_score");
    for (int phase = 0; phase < 2; ++phase) {
      if (phase == 1) scoring_test::skip(h);
      h.step();
      int rows = 0;
      for (const auto& t : h.backend().canvas().texts()) {
        if (t.font != font) continue;
        ++rows;
        EXPECT_GE(t.x, c->x + 8) << t.text;
        EXPECT_LE(t.x + h.rt().measure().width(font, t.text), c->x + box_w - 8) << t.text;
      }
      EXPECT_EQ(rows, 8);  // four labels, four values
      for (const auto& s : h.sprites("spr_score_icon")) EXPECT_GE(s.x - 32 * s.xscale, c->x + 8);
    }
    EXPECT_TRUE(run.mode == 1 || h.drew("SISA WAKTU:"));
    EXPECT_TRUE(run.mode == 1 || h.drew("135 DETIK X2(BONUS 70% BENAR)"));
  }
}

}  // namespace
