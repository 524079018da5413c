/*
 * Loads the stored records once at creation, then shows them as text in three sections of two
 * columns. Each frame on_end_update advances `yy` and `scale`, and on_draw paints the box from
 * them, adding the sections when it is fully open. The mode index runs through everything: 0 or 1
 * picks the record, the column, its heading and its icon.
 */
#include "stats/obj_stat.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/palette.h"
#include "shell/save.h"
#include "shell/sound_priority.h"
#include "shell/unroll_box.h"

namespace game {

namespace {
constexpr double kSectionStep = 250;
constexpr double kIconScale = 0.6;
constexpr double kIconGap = 6;
constexpr const char* kHeadings[3] = {
    "SKOR TERTINGGI:", "BENAR TERBANYAK(PERSENTASE DAN JUMLAH SOAL):",
    "DIMAINKAN(SAMPAI SELESAI):"};
constexpr const char* kColumns[2] = {"FULL TIME MODE:", "PART TIME MODE:"};

std::string minutes_seconds(int seconds) {
  return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}
}  // namespace

void obj_stat::on_create() {
  eng::Runtime& r = rt();
  depth = kDepthStats;
  store::IniFile save(save_file(r, store::kSaveFile));
  for (int m = 0; m < 2; ++m) {
    best_score[m] = read_record(save, "Score", m);
    best_share[m] = read_record(save, "Benar", m);
    played[m] = read_played(save, m);
  }
  // The resting place is worked out from the title, so this text and the one in on_draw must stay
  // the same.
  ribbon_stop_ = ribbon_rest(r, "STATISTIC");
}

// `scale` moves in on_end_update, so this sees the value the frame before ended with. The unroll
// steps must land on 0.4: a step that jumps over it would leave the box silent.
void obj_stat::on_update() {
  // The box makes its sound once, as it passes 0.4 of its length.
  if (eng::approx_eq(scale, 0.4))
    rt().sound().play(rt().assets().need_sound("snd_unroll"), kPriorityUnroll, false);
}

// Wrong answers are not stored but derived: 20 right of 25 gives "SALAH: 5". Mode 1 shows "-" for
// the time left. In section 1 a row other than 1 gives the share line, and a section past 1 gives
// the runs played, whatever the row.
std::string obj_stat::line(int section, int mode, int row) const {
  if (section == 0) {
    const RunRecord& b = best_score[mode];
    switch (row) {
      case 0:
        return "BENAR: " + std::to_string(b.benar) + " DARI " + std::to_string(b.jumlah) + " SOAL";
      case 1:
        return "SALAH: " + std::to_string(b.jumlah - b.benar);
      case 2:
        return "SISA WAKTU: " + (mode == 0 ? minutes_seconds(b.waktu) : std::string("-"));
      default:
        return "NILAI: " + std::to_string(b.nilai);
    }
  }
  if (section == 1) {
    const RunRecord& b = best_share[mode];
    if (row == 1) return "SALAH: " + std::to_string(b.jumlah - b.benar);
    return "BENAR: " + std::to_string(b.benar) + " DARI " + std::to_string(b.jumlah) + " (" +
           std::to_string(percent_right(b.benar, b.jumlah)) + "%)";
  }
  return std::to_string(played[mode]);
}

void obj_stat::on_end_update() { unroll_step(yy, scale, ribbon_stop_); }

void obj_stat::on_draw(eng::Draw& d) {
  draw_unrolled(d, yy, scale, 0, "STATISTIC");
  if (eng::approx_ge(scale, 1)) draw_sections(d);
}

void obj_stat::draw_sections(eng::Draw& d) {
  const auto& a = d.assets();
  const double screen_w = eng::kLayoutWidth;
  eng::SpriteId icons = a.need_sprite("spr_score_icon");
  const auto& ii = a.sprite_info(icons);
  const double box_w = a.sprite_info(a.need_sprite("spr_vertBox")).width;
  // The longest line ("BENAR: 25 DARI 25 (100%)") needs nearly half the box, so the columns
  // split the box itself: the first starts just inside its left edge, the second at the middle.
  const double column_x[2] = {screen_w / 2 - box_w / 2 + 22, screen_w / 2 + 2};
  // One scaled icon height per line, so the icons of neighbouring rows meet without overlapping.
  const double line_step = ii.height * kIconScale;
  d.set_font(a.need_font("fnt_score"));
  d.set_color(kBrown);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  // An icon scaled `s` at the left of a line starting at `left`; returns where its text starts.
  auto icon_at = [&](int frame, double left, double cy, double s, eng::Color tint) {
    d.sprite_ext(icons, frame, left + ii.width * s / 2, cy, s, s, 0, tint, 1);
    return left + ii.width * s + kIconGap;
  };
  for (int i = 0; i < 3; ++i) {
    const double top = yy + i * kSectionStep;
    const char* heading = kHeadings[i];
    // The icon and its gap count towards the width, so icon and heading are centred as one. The
    // font is set above because text_width measures with the current one.
    const double heading_w = ii.width * kIconScale + kIconGap + d.text_width(heading);
    d.text(icon_at(7 + i, screen_w / 2 - heading_w / 2, top + 48, kIconScale, eng::kWhite),
           top + 48, heading);
    const double label_y = top + 64 + d.text_height(heading);
    for (int m = 0; m < 2; ++m) {
      const double tx = icon_at(4 + m, column_x[m], label_y, kIconScale, kBrown);
      d.text(tx, label_y, kColumns[m]);
      // The runs played are a single number, set beside the column's label, so this section has no
      // rows below.
      if (i == 2) {
        d.text(tx + d.text_width(kColumns[m]) + 6, label_y, line(2, m, 0));
        continue;
      }
      const int rows = i == 0 ? 4 : 2;
      for (int row = 0; row < rows; ++row) {
        const double cy = label_y + (row + 1) * line_step;
        // The row number is also the icon's frame: rows use 0 to 3, columns 4 and 5, headings 7 to
        // 9. Reordering rows means reordering the frames.
        d.text(icon_at(row, column_x[m], cy, kIconScale, eng::kWhite), cy, line(i, m, row));
      }
    }
  }
}

}  // namespace game
