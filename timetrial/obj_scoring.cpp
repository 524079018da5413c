/*
 * Fixes the final result when created, stores it, then counts the shown values up to it through a
 * chain of timers. Each stage re-arms its own timer while its value moves and arms the next stage
 * when done: right answers, wrong answers, seconds left in mode 0, percentage, and the time bonus
 * if it applies. on_update matches the counting sound to calc. Once skipped is set, by finish or
 * by a skip, it replaces the shown values with the final ones.
 */
#include "timetrial/obj_scoring.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/palette.h"
#include "shell/panel_buttons.h"
#include "shell/save.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"
#include "timetrial/scoring_records.h"

namespace game {

namespace {
// The rows' longest line ("SISA WAKTU: 135 DETIK X2(BONUS 70% BENAR)") must fit the big box,
// so the rows use a smaller face than the panel's body text, and smaller icons.
constexpr double kIconScale = 0.75;
constexpr double kLeft = 16;     // icon's left edge inside the box
constexpr double kIconGap = 10;  // icon to label
constexpr double kValueGap = 2;  // label to value
constexpr double kRowGap = 12;   // added to the icon height between rows

void switch_buttons_on(eng::Runtime& rt) {
  rt.each<obj_restart>([](obj_restart& b) { b.enabled = 1; });
  rt.each<obj_level_select>([](obj_level_select& b) { b.enabled = 1; });
  rt.each<obj_mainmenu>([](obj_mainmenu& b) { b.enabled = 1; });
}
}  // namespace

void obj_scoring::on_create() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  depth = kDepthPanelContent;
  benar = salah = sisa = skor = 0;
  calc = off = skipped = 0;
  // Starts the chain; the later stages are armed from on_timer.
  alarm[0] = 2;
  mode_ = g.mode;
  jml_ = g.jml;
  tmp_benar = g.Score;
  tmp_salah = g.jml - g.Score;
  tmp_sisa = g.last_time;
  // The cast drops any fraction. p_ is where the percentage stage stops, while tmp_skor also takes
  // the time left into account.
  p_ = static_cast<int>(percent_right(g.Score, g.jml));
  bonus_ = bonus_applies(g.mode, g.Score, g.jml);
  tmp_skor = final_score(g.mode, g.Score, g.jml, g.last_time);
  // The lesson's result panel only shows itself: nothing is stored, nothing counts.
  if (r.screen() == rm_t2_1) {
    destroy();
    return;
  }
  store::IniFile save(save_file(r, store::kSaveFile));
  // Stored before any counting, so skipping or leaving the panel early cannot change the record.
  store_run(save, mode_, RunRecord{tmp_benar, jml_, tmp_sisa, tmp_skor});
  save.close();
  eng::SoundId snd_calc = r.assets().need_sound("snd_calc");
  r.sound().play(snd_calc, kPriorityNormal, true);
  // Heard only while a value moves, and nothing moves before the first step.
  r.sound().pause(snd_calc);
}

// Uses the same flag as a skip, so both ways of ending reach the same final state in on_update.
void obj_scoring::finish() {
  skipped = 1;
  switch_buttons_on(rt());
}

void obj_scoring::on_timer(int i) {
  // A timer still pending after a skip ends here without arming another, which breaks the chain.
  if (skipped) return;
  switch (i) {
    case 0:
      if (benar < tmp_benar) {
        ++benar;
        calc = 1;
        alarm[0] = 2;
      } else {
        calc = 0;
        alarm[1] = 6;
      }
      break;
    case 1:
      if (salah < tmp_salah) {
        ++salah;
        calc = 1;
        alarm[1] = 2;
      } else {
        calc = 0;
        // Other modes have no run-wide time left, so they go straight to the percentage; value
        // shows "-" in that row.
        alarm[mode_ == 0 ? 2 : 3] = 6;
      }
      break;
    case 2:
      if (sisa < tmp_sisa) {
        ++sisa;
        calc = 1;
        alarm[2] = 2;
      } else {
        calc = 0;
        alarm[3] = 6;
      }
      break;
    case 3:
      if (skor < p_) {
        // The cap makes the last step land on p_: for 77 the row shows 70, 75, 77.
        skor = std::min(skor + 5, p_);
        calc = 1;
        alarm[3] = 1;
      } else {
        calc = 0;
        if (bonus_) {
          off = 1;
          rt().sound().play(rt().assets().need_sound("snd_correct"), kPriorityCorrect, false);
          alarm[4] = 6;
        } else {
          finish();
        }
      }
      break;
    case 4:
      // The seconds left move one by one into the score, two points each.
      if (sisa > 0) {
        --sisa;
        // With 80 percent and 12 seconds left, skor climbs from 80 to 104 while sisa falls to 0.
        skor += 2;
        calc = 1;
        alarm[4] = 2;
      } else {
        calc = 0;
        finish();
      }
      break;
    default:
      break;
  }
}

void obj_scoring::on_update() {
  eng::Runtime& r = rt();
  eng::SoundSystem& snd = r.sound();
  eng::SoundId snd_calc = r.assets().need_sound("snd_calc");
  // The loop is paused and resumed rather than restarted, so one play call serves the whole count.
  if (calc == 1 && snd.is_paused(snd_calc))
    snd.resume(snd_calc);
  else if (calc == 0 && snd.is_playing(snd_calc) && !snd.is_paused(snd_calc))
    snd.pause(snd_calc);
  // Runs on each update once the count is over. Stopping the sound comes after the pause and
  // resume tests, so those cannot leave it running.
  if (skipped == 1) {
    snd.stop(snd_calc);
    calc = 0;
    benar = tmp_benar;
    salah = tmp_salah;
    // Brings back the seconds that the bonus stage counted down to 0, so the row ends on the real
    // time left.
    sisa = tmp_sisa;
    skor = tmp_skor;
    // After an early skip the bonus stage never ran, so its note is switched on here.
    if (bonus_) off = 1;
    switch_buttons_on(r);
  }
}

std::string obj_scoring::label(int row) const {
  switch (row) {
    case 0:
      return "BENAR          :";
    case 1:
      return "SALAH          :";
    case 2:
      return "SISA WAKTU:";
    default:
      return "SKOR AKHIR:";
  }
}

std::string obj_scoring::value(int row) const {
  const std::string of = " DARI " + std::to_string(jml_) + " SOAL";
  switch (row) {
    case 0:
      return std::to_string(benar) + of;
    case 1:
      return std::to_string(salah) + of;
    case 2:
      if (mode_ != 0) return "-";
      return std::to_string(sisa) + (off ? " DETIK X2(BONUS 70% BENAR)" : " DETIK");
    default:
      return std::to_string(skor);
  }
}

void obj_scoring::on_draw(eng::Draw& d) {
  const auto& a = d.assets();
  eng::SpriteId icons = a.need_sprite("spr_score_icon");
  const auto& info = a.sprite_info(icons);
  const double iw = info.width * kIconScale, ih = info.height * kIconScale;
  // Row spacing uses the unscaled icon height: a 48 pixel icon is drawn 36 high, with rows 60
  // apart.
  const double step = info.height + kRowGap;
  const double label_x = x + kLeft + iw + kIconGap;
  d.set_font(a.need_font("fnt_score"));
  d.set_color(kBrown);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  for (int row = 0; row < 4; ++row) {
    const double cy = y + ih / 2 - 4 + row * step;
    d.sprite_ext(icons, row, x + kLeft + iw / 2, cy, kIconScale, kIconScale, 0, eng::kWhite, 1);
    const std::string l = label(row);
    d.text(label_x, cy, l);
    // The label is measured, so the value follows it directly whatever its width.
    d.text(label_x + d.text_width(l) + kValueGap, cy, value(row));
  }
}

}  // namespace game
