/*
 * Drives a run frame by frame: the box widens, creates the answer and hint buttons, then counts
 * timer down in frames while stop_time is 0. A time-out goes through time_out to next_question or
 * end_run, and end_run grants the rewards before it opens the result panel. GameState holds the
 * bank, the drawn order n and the score, and urut is the position in that order. count_stop links
 * the parts: -1 on a fresh box, above 0 while Time Stopper holds the clock, 0 when nothing holds
 * it.
 */
#include "timetrial/obj_questBox2.h"

#include <algorithm>
#include <climits>

#include "engine/runtime.h"
#include "shell/bottom_bar.h"
#include "shell/game_state.h"
#include "shell/hint_kinds.h"
#include "shell/obj_backtomenu.h"
#include "shell/obj_panel.h"
#include "shell/save.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"
#include "shell/text_util.h"
#include "timetrial/obj_buttonAnswer2.h"
#include "timetrial/obj_hint.h"

namespace game {

namespace {

constexpr int F = eng::kFrameRate;

eng::SoundId sound(eng::Runtime& rt, std::string_view name) { return rt.assets().need_sound(name); }

}  // namespace

void obj_questBox2::on_create() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  sprite_index = r.assets().need_sprite("spr_questBox");
  image_xscale = 0.1;
  image_yscale = 1;
  {
    const store::IniFile save(save_file(r, saves::kHints.file));
    hint3 = owned_hints(save, HintKind::FiftyFifty);
    hint4 = owned_hints(save, HintKind::TimeStopper);
  }
  if (auto* back = r.first<obj_backtomenu>())
    back->y = back->ystart = bottom_bar(r.assets()).hint_row_y;
  // Both values index the time table, so they are clamped to its two modes and three choices.
  const int m = std::clamp(g.mode, 0, 1), p = std::clamp(g.pilihan, 0, 2);
  // Table times are seconds and the clock counts frames. The lesson screen takes its time from the
  // mode 1 row whatever mode is set.
  full_time = r.screen() == rm_t2_1 ? F * g.wkt[1][p] : F * g.wkt[m][p];
  timer = full_time;
  stop_time = 1;
  // -1 differs from 0 on purpose of the tests elsewhere: the tick, the blink and the release of
  // the clock all require 0, so a fresh box does none of them.
  count_stop = -1;
  urut = 0;
  quest_show = ans_show = 0;
  scale = 0;
  alpha = 1;
  blink = 0;
  box_show = 0;
}

bool obj_questBox2::low_time() const {
  // Without this, a zero full_time would count as low in mode 1, because 0 <= 0 holds. With 1800
  // frames, mode 1 is low from 900 down and the other mode from 179 down.
  if (full_time <= 0) return false;
  // Compared in whole numbers: Part Time at or below half, Full Time below a tenth.
  if (gs(rt()).mode == 1) return timer * 100 <= 50 * full_time;
  return timer * 100 < 10 * full_time;
}

// The first question keeps the answers in bank order, unlike the shuffled ones of
// create_answer_buttons. It reads jb and jb_g, which set_soal2 fills after creating the box, so it
// is called from on_update and not from on_create.
void obj_questBox2::create_first_buttons() {
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  for (int i = 0; i < 4; ++i) {
    auto* b = r.create<obj_buttonAnswer2>(answer_grid_x(a, i), answer_grid_y(a, i));
    b->button_name = jb[i];
    b->spr = jb_g;
    b->index = i;
  }
}

void obj_questBox2::create_hint_buttons() {
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  const double help_w = a.sprite_info(a.need_sprite("spr_help")).width;
  const double row = bottom_bar(a).hint_row_y;
  auto* b3 = r.create<obj_hint3>(eng::kLayoutWidth - help_w * 4 / 3, row);
  auto* b4 = r.create<obj_hint4>(eng::kLayoutWidth / 2.0, row);
  // Setting h3 and h4 also turns on the total and the hint counts in draw_question.
  h3 = b3;
  h4 = b4;
  if (tutorial == 1) {
    b3->enabled = b4->enabled = 0;
    stop_time = 1;
    gs(r).message_shown = 1;
    quest_show = 1;
  }
}

void obj_questBox2::on_update() {
  eng::Runtime& r = rt();
  // True until the first tick and again after next_question refills the clock, so each refilled
  // clock starts with a solid bar.
  if (timer == full_time) {
    alpha = 1;
    blink = 0;
    alarm[0] = -1;  // a fade step still pending from the last question's blink is dropped
  }
  // Opening.
  if (image_xscale < 1 && !eng::approx_eq(image_xscale, 1))
    image_xscale = std::min(1.0, image_xscale + 0.1);
  if (eng::approx_ge(image_xscale, 1)) {
    image_xscale = 1;
    if (!r.exists<obj_buttonAnswer2>()) create_first_buttons();
    if (!r.exists<TimeTrialHint>()) create_hint_buttons();
  }
  // Clock intro.
  if (scale < 1) scale = std::clamp(scale + 0.06, 0.0, 1.0);
  // End of Time Stopper once its box has fully opened.
  if (count_stop == 0 && stop_time == 1 && eng::approx_eq(box_show, 1)) {
    stop_time = 0;
    r.sound().play(sound(r, "snd_scroll"), kPriorityNormal, false);
  }
  // The clock; a time-out is handled on the frame after the one that reached 0.
  if (timer > 0 && stop_time == 0) {
    // On the frame that reaches 0, clock_sounds below still sees timer at 0 and the old urut, and
    // picks its sound from them. Handling the time-out in the same frame would let next_question
    // refill timer first, and the buzzer would be missed.
    --timer;
  } else if (timer <= 0) {
    time_out();
  }
  if (tutorial == 0) clock_sounds();
  if (low_time() && count_stop == 0) step_blink();
  r.each<obj_panel>([&](obj_panel& p) {
    if (p.ends_play()) r.sound().stop(sound(r, "snd_bgm_play2"));
  });
}

// With stop_time 1 and count_stop 0 neither branch runs, so the box keeps its width until
// on_update or next_question releases the clock; then it closes.
void obj_questBox2::on_end_update() {
  if (stop_time == 1 && count_stop > 0)
    box_show = std::min(1.0, box_show + 0.1);
  else if (stop_time == 0)
    box_show = std::max(0.0, box_show - 0.1);
  if (eng::approx_ge(box_show, 1)) box_show = 1;
  if (eng::approx_le(box_show, 0)) box_show = 0;
}

void obj_questBox2::clock_sounds() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  auto& snd = r.sound();
  const eng::SoundId tick = sound(r, "snd_timer");
  // The tick loops, so it is started or resumed here and stopped in both other branches as soon as
  // one condition fails.
  if (low_time() && count_stop == 0 && timer != 0 && g.paused == 0 && !r.exists<obj_panel>()) {
    if (snd.is_paused(tick))
      snd.resume(tick);
    else if (!snd.is_playing(tick))
      snd.play(tick, 10, true);
  } else if (timer == 0) {
    // With 10 questions the last has urut 9. Mode 0 has one clock for the whole run, so its 0 ends
    // the run at any question.
    const bool run_ends = g.mode == 0 || urut == g.jml - 1;
    if (run_ends) {
      const eng::SoundId ring = sound(r, "snd_ringing");
      if (!snd.is_playing(ring)) snd.play(ring, 10, false);
    } else {
      const eng::SoundId buzz = sound(r, "snd_buzzer");
      if (!snd.is_playing(buzz)) snd.play(buzz, 10, false);
    }
    snd.stop(tick);
  } else {
    snd.stop(tick);
  }
}

void obj_questBox2::step_blink() {
  if (alpha < 1 && !eng::approx_eq(alpha, 1) && blink == 0) {
    alpha = std::min(1.0, alpha + 0.1);
  } else if (eng::approx_eq(alpha, 1) && blink == 0) {
    alpha = 1;
    alarm[0] = 10;
    blink = 1;
  } else if (blink == 1 && alpha > 0.4 && !eng::approx_eq(alpha, 0.4) && alpha < 1 &&
             !eng::approx_eq(alpha, 1)) {
    alpha -= 0.1;
  } else if (blink == 1 && eng::approx_eq(alpha, 0.4)) {
    blink = 0;
  }
}

void obj_questBox2::on_timer(int i) {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  if (i == 0) {
    // This first step starts the fade: at alpha 1 with blink 1, no branch of step_blink applies.
    alpha -= 0.1;
  } else if (i == 1) {
    const eng::SoundId bgm = sound(r, "snd_bgm_play2");
    if (!r.sound().is_playing(bgm) && g.mscOn == 1 && tutorial == 0)
      r.sound().play(bgm, kPriorityNormal, true);
  }
}

void obj_questBox2::on_screen_end() {
  eng::Runtime& r = rt();
  const eng::SoundId bgm = sound(r, "snd_bgm_play2");
  if (r.sound().is_playing(bgm)) r.sound().stop(bgm);
  // A run left between questions must not carry its tick onto the next screen.
  r.sound().stop(sound(r, "snd_timer"));
}

// Score is left alone, so a question that timed out counts as wrong in the result. After the last
// one timer stays at 0 and this runs again on later updates, where end_run returns at once.
void obj_questBox2::time_out() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  r.each<obj_buttonAnswer2>([](obj_buttonAnswer2& b) { b.switch_off(); });
  if (g.mode == 1 && urut < g.jml - 1) {
    next_question();
  } else {
    end_run(false);
  }
}

// The caller must make sure that another question exists, since urut is raised and used as an
// index into n without a check.
void obj_questBox2::next_question() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  quest_show = 0;
  ans_show = 0;
  // The clock runs again unless Time Stopper still holds it.
  if (count_stop == 0 && stop_time == 1) stop_time = 0;
  ++urut;
  const int e = g.n[urut];
  text = upper(g.pertanyaan[e]);
  correct_answer = g.jb_benar[e];
  // Mode 0 keeps the time that is left, as one clock covers all its questions.
  if (g.mode == 1) timer = full_time;
  r.destroy_all<obj_buttonAnswer2>();
  create_answer_buttons(r, e);
}

void create_answer_buttons(eng::Runtime& rt, int e) {
  GameState& g = gs(rt);
  const auto& a = rt.assets();
  std::array<int, 4> pos{};
  for (int p = 0; p < 4; ++p) {
    int k;
    do {
      // Draws again until k is new. Draws of 2, 2, 0, 3, 1 give the order 2, 0, 3, 1. The search
      // stops before p, so the zeros that fill pos at first are not taken for used answers.
      k = rt.random().irandom(3);
    } while (std::find(pos.begin(), pos.begin() + p, k) != pos.begin() + p);
    pos[p] = k;
    auto* b = rt.create<obj_buttonAnswer2>(answer_grid_x(a, p), answer_grid_y(a, p));
    // index is the answer's number in the bank entry, not its place in the grid.
    b->index = k;
    b->button_name = g.jawab[e][k];
    b->spr = g.gbr[e];
  }
}

void obj_questBox2::end_run(bool by_answer) {
  if (ended_) return;
  ended_ = true;
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  // Must come before the rewards and the panel, because grant_rewards and obj_scoring both read
  // last_time. Part seconds are dropped.
  g.last_time = std::max(timer, 0) / F;
  grant_rewards();
  message_box(r, "", PanelType::RunResult, PanelAction::None, PanelAction::None, "STATISTIC", 0);
  r.sound().stop(sound(r, "snd_timer"));
  if (by_answer) r.sound().play(sound(r, "snd_win"), kPriorityWin, false);
}

void obj_questBox2::grant_rewards() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  store::IniFile save(save_file(r, saves::kGotHint3.file));
  const std::string perfect_key = saves::perfect_run(g.mode, g.jml);
  const std::string key_100 = saves::bonus_reached(100), key_200 = saves::bonus_reached(200);
  const int got_perfect = save.read_int(saves::kGotHint4.name, perfect_key, 0);
  const int got_100 = save.read_int(saves::kGotHint3.name, key_100, 0);
  const int got_200 = save.read_int(saves::kGotHint3.name, key_200, 0);
  if (g.mode == 0 && g.jml > 0) {
    const int secs = g.wkt[0][std::clamp(g.pilihan, 0, 2)];
    // Whole-number forms of: time left >= 70 % of the run's time, and
    // right share in percent + 2 points per second left >= the target.
    const bool time_ok = g.last_time * 100 >= 70 * secs;
    // Both sides are multiplied by jml to avoid a division. With 9 of 10 right and 50 seconds
    // left, 900 + 1000 = 1900 reaches 1000 for target 100 but not 2000 for target 200.
    auto reaches = [&](int target) {
      return g.Score * 100 + g.last_time * 2 * g.jml >= target * g.jml;
    };
    if (got_100 == 0 && time_ok && reaches(100)) {
      reward_hint(g, save, HintKind::FiftyFifty, 2);
      save.write(saves::kGotHint3.name, key_100, 1);
    }
    // Separate from the test for 100, so one strong run can earn both rewards, 2 + 3 hints.
    if (got_200 == 0 && time_ok && reaches(200)) {
      reward_hint(g, save, HintKind::FiftyFifty, 3);
      save.write(saves::kGotHint3.name, key_200, 1);
    }
  }
  // Applies in either mode; the key holds mode and run length, so each such pair pays once.
  if (got_perfect == 0 && g.jml > 0 && g.Score == g.jml) {
    save.write(saves::kGotHint4.name, perfect_key, 1);
    reward_hint(g, save, HintKind::TimeStopper, 1);
  }
  save.close();
}

}  // namespace game
