/*
 * Lays out the info board's text once, so that drawing only has to place it. board_text picks the
 * description of a card, wraps it to the width given and stacks icon items or run-length lines
 * under it, each placed from the running bottom of the one before. All heights are relative to the
 * description's top. The numbers in the texts come from GameState, the wording from
 * descriptions(). category_count and colon_column serve the progress lines, which are drawn in two
 * parts.
 */
#include "selection/board_text.h"

#include <algorithm>

#include "selection/descriptions.h"
#include "shell/game_state.h"
#include "shell/level_table.h"

namespace game {

namespace {
// The fixed item texts of the Challenge and Time Trial cards.
constexpr const char* kNormalHint =
    "Normal Hint: Menampilkan 1 huruf pada kolom jawaban setiap digunakan.";
constexpr const char* kSpecialHint =
    "Special Hint: Menampilkan 1 kata pada soal dan clue lainnya(hanya bisa digunakan 1 kali "
    "tiap soal).";
constexpr const char* kTimeStopper = "Time Stopper: Menghentikan waktu selama 3 soal.";
constexpr const char* kFiftyFifty = "50|50      : Menghilangkan 2 pilihan jawaban yang salah.";
constexpr double kTimeTrialDrop = 8;  // the 50:50 item stands this much lower
}  // namespace

std::string category_count(int done, int levels) {
  return ": " + std::to_string(done) + "/" + std::to_string(levels);
}

// Trailing spaces of the display names are cut before measuring, so padding does not push the
// colons right. "Total" takes part because its line shares the column.
double colon_column(eng::Runtime& rt) {
  const auto& m = rt.measure();
  const eng::FontId font = rt.assets().need_font("fnt_fact");
  double widest = m.width(font, "Total");
  for (const auto& c : kCategories) {
    std::string_view name = c.display;
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    widest = std::max(widest, m.width(font, name));
  }
  return widest + m.width(font, " ");
}

BoardText board_text(eng::Runtime& rt, bool modes, int card, double width) {
  const auto& assets = rt.assets();
  const auto& m = rt.measure();
  const eng::FontId font = assets.need_font("fnt_fact");
  const GameState& g = gs(rt);
  const Descriptions& all = descriptions();
  BoardText out;
  // at() throws on a card outside the carousel: 0 to 2 for modes, 0 to 1 for submodes.
  std::string body = modes ? all.mode.at(card) : all.submode.at(card);
  if (!modes && card == 1) body = part_time_text(body, g.wkt[1][0]);
  out.body = eng::scr_wrap(m, font, body, width);
  double y = m.height(font, out.body) + kItemGap;
  out.bottom = m.height(font, out.body);
  // Places one item at y and moves y on. With a body 100 high the first item stands at 112; if it
  // is 40 high, bottom is 152 and the next item starts at 164, or at 172 with a drop of 8.
  const auto add = [&](const char* icon, double icon_scale, const std::string& text, double drop) {
    const auto& s = assets.sprite_info(assets.need_sprite(icon));
    BoardItem item;
    item.icon = icon;
    item.icon_scale = icon_scale;
    item.indent = s.width * icon_scale + kIconGap;
    item.width = width - item.indent;
    item.text = eng::scr_wrap(m, font, text, item.width);
    item.top = y + drop;
    // The taller of text and icon counts, so a short text beside a tall icon does not let the next
    // item overlap it.
    const double h = std::max(m.height(font, item.text), s.height * icon_scale);
    out.bottom = item.top + h;
    y = item.top + h + kItemGap;
    out.items.push_back(std::move(item));
  };
  if (modes && card == 1) {
    add("spr_letterButton", kIconScale, kNormalHint, 0);
    add("spr_questButton", kIconScale, kSpecialHint, 0);
  } else if (modes && card == 2) {
    add("spr_time_stopper", kIconScale, kTimeStopper, 0);
    add("spr_50_50", kIconScale, kFiftyFifty, kTimeTrialDrop);
  } else if (!modes && card == 0) {
    add("spr_paper", kPaperScale, "Keterangan:", 0);
    const double indent = out.items.back().indent;
    double top = out.bottom;
    for (int i = 0; i < 3; ++i) {
      const int secs = g.wkt[0][i];
      // These lines keep a null icon and borrow the heading's indent, so they align under its
      // text. 150 seconds reads "2 mnt 30 dtk ", and 65 reads "1 mnt 5 dtk ", without a leading
      // zero.
      BoardItem line;
      line.indent = indent;
      line.top = top + i * kRunLineStep;
      line.width = width - indent;
      line.text = std::to_string(g.jmlh[0][i]) + " Soal: " + std::to_string(secs / 60) + " mnt " +
                  std::to_string(secs % 60) + " dtk ";
      out.bottom = line.top + m.height(font, line.text);
      out.items.push_back(std::move(line));
    }
  }
  return out;
}

}  // namespace game
