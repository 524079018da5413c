// The info board of the selection board: ribbon, unrolling box and its texts, and the
// lesson rows of the lesson board.
#include <string>

#include "engine/runtime.h"
#include "selection/obj_levels.h"
#include "selection/obj_mode.h"
#include "shell/level_table.h"
#include "shell/palette.h"
#include "shell/screens.h"

namespace game {

namespace {
constexpr double kW = eng::kLayoutWidth;

// One name lookup gives both the id to draw with and the size to lay out by.
struct Sprite {
  eng::SpriteId id;
  const eng::SpriteInfo& info;
};
Sprite sprite(eng::Runtime& rt, const char* name) {
  eng::SpriteId id = rt.assets().need_sprite(name);
  return {id, rt.assets().sprite_info(id)};
}

// An icon centred on the middle of a text line whose top is `top`.
void icon(eng::Draw& d, eng::Runtime& rt, const char* name, double scale, double left, double top,
          double line) {
  Sprite s = sprite(rt, name);
  // Half the drawn width turns the left edge into a centre: an icon 64 wide at scale 0.5 is
  // centred 16 right of `left`.
  d.sprite_ext(s.id, 0, left + s.info.width * scale / 2, top + line / 2, scale, scale, 0,
               eng::kWhite, 1);
}
}  // namespace

// Draws by stages: the ribbon alone while it travels, then the unrolling box with its caption, and
// the texts only when the box is fully open, so they never hang below a half-open one. The box
// goes first because the ribbon has to cover its upper edge.
void obj_levels::draw_info_board(eng::Draw& d) {
  eng::Runtime& r = rt();
  Sprite ribbon = sprite(r, "spr_ribbonFold");
  Sprite box = sprite(r, "spr_box");
  const bool arrived = eng::approx_eq(pos, 0);
  // The box unrolls under the ribbon, which stays on top of it.
  if (arrived && scale > 0)
    d.sprite_ext(box.id, 0, kW / 2, kBoardY - 4, 1, scale, 0, eng::kWhite, 1);
  d.sprite(ribbon.id, 0, kW / 2, kBoardY - pos);
  if (!arrived) return;
  d.set_font(r.assets().need_font("fnt_red_small"));
  d.set_color(kRed);
  d.set_alpha(alpha);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  if (carousel()) {
    if (card_settled()) {
      const std::string caption = std::string(a->name(last_mode)) + " Mode";
      // alpha also serves as the scale, so the caption grows while it fades in.
      d.text_transformed(kW / 2, kBoardY, caption, alpha, alpha, 0);
    }
  } else {
    d.text(kW / 2, kBoardY, "Statistic");
  }
  d.reset();
  if (!eng::approx_eq(scale, 1)) return;
  // With a box 600 wide the text starts 22 inside its left edge and is 558 wide, which leaves 20
  // free on the right.
  const double left = kW / 2 - box.info.width / 2.0 + kTextInset;
  const double width = box.info.width - kTextMargin;
  if (!carousel()) {
    draw_category_stats(d, left, text_top());
  } else if (card_settled()) {
    draw_description(d, left, text_top(), width);
    if (r.screen() == rm_submode) draw_submode_hints(d);
  }
}

void obj_levels::draw_description(eng::Draw& d, double left, double top, double width) {
  eng::Runtime& r = rt();
  // The layout is kept per card, starting from -1 so that the first draw always makes it. Neither
  // a new width nor changed numbers in GameState cause a new layout until another card is shown.
  if (text_for_ != last_mode) {
    text_ = board_text(r, r.screen() == rm_mode, last_mode, width);
    text_for_ = last_mode;
  }
  const BoardText& text = text_;
  d.set_font(r.assets().need_font("fnt_fact"));
  d.set_color(eng::kBlack);
  // The height of a single line, so an icon sits beside the first line of a text wrapped over
  // several.
  const double line = d.text_height("A");
  d.text(left, top, text.body);
  for (const BoardItem& item : text.items) {
    if (item.icon) icon(d, r, item.icon, item.icon_scale, left, top + item.top, line);
    d.text(left + item.indent, top + item.top, item.text);
  }
  d.reset();
}

// The heights count back from the box's height, so the hints keep to its lower end whatever the
// description's length. A box 400 high puts the heading 298 and the row 336 below kBoardY.
void obj_levels::draw_submode_hints(eng::Draw& d) {
  eng::Runtime& r = rt();
  const double box_h = sprite(r, "spr_box").info.height;
  d.set_font(r.assets().need_font("fnt_fact"));
  d.set_color(eng::kBlack);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text(kW / 2, kBoardY + box_h - 102, "HINT OWNED:");
  const double row = kBoardY + box_h - 64;
  // Only the horizontal alignment changes; the texts stay vertically centred on the same row as
  // their icons.
  d.set_halign(eng::HAlign::Left);
  const auto pair = [&](const char* name, double left, std::string_view s) {
    Sprite ic = sprite(r, name);
    const double w = ic.info.width * kIconScale;
    d.sprite_ext(ic.id, 0, left + w / 2, row, kIconScale, kIconScale, 0, eng::kWhite, 1);
    d.text(left + w + kIconGap, row, s);
  };
  pair("spr_50_50", kHintLeft, hint_text_[2]);
  pair("spr_time_stopper", kW / 2 + kColumnGap, hint_text_[3]);
  d.reset();
}

void obj_levels::draw_category_stats(eng::Draw& d, double left, double top) {
  eng::Runtime& r = rt();
  d.set_font(r.assets().need_font("fnt_fact"));
  d.set_color(eng::kBlack);
  const double line = d.text_height("A");
  // The letter button's width sets the indent of both columns, so names and hint texts line up
  // even where the icons differ in size.
  const double indent = sprite(r, "spr_letterButton").info.width * kIconScale + kIconGap;
  d.text(left, top, "LEVEL COMPLETED:");
  const double colon = left + indent + colon_;
  for (std::size_t c = 0; c < kCategories.size(); ++c) {
    // Row 0 is the heading. The five categories take rows 1 to 5, from 44 to 220 below the top,
    // and the total follows in row 6 at 264. Another category would need the total's row and its
    // slot 5 moved.
    const double y = top + (c + 1) * kStatRow;
    // Centres the icon in the indent without its gap: an indent of 40 gives 16, the middle of the
    // 32 before the gap.
    d.sprite_ext(r.assets().need_sprite("spr_icon"), c, left + indent / 2 - kIconGap / 2,
                 y + line / 2, kCategoryIconScale, kCategoryIconScale, 0, eng::kWhite, 1);
    d.text(left + indent, y, kCategories[c].display);
    d.text(colon, y, count_text_[c]);
  }
  d.text(left + indent, top + 6 * kStatRow, "Total      ");
  d.text(colon, top + 6 * kStatRow, count_text_[5]);
  const double right = kW / 2 + kColumnGap;
  d.text(right, top, "HINT OWNED:");
  icon(d, r, "spr_letterButton", kIconScale, right, top + kStatRow, line);
  d.text(right + indent, top + kStatRow, hint_text_[0]);
  icon(d, r, "spr_questButton", kIconScale, right, top + 2 * kStatRow, line);
  d.text(right + indent, top + 2 * kStatRow, hint_text_[1]);
  d.reset();
}

void obj_levels::draw_lesson_rows(eng::Draw& d) {
  eng::Runtime& r = rt();
  Sprite box = sprite(r, "spr_horBox");
  Sprite ribbon = sprite(r, "spr_ribbonFold");
  for (int row = 0; row < 2; ++row) {
    // The first button of the row, 0 or 2, gives the row's height; its x is not used.
    const GridPlace p = grid_place(r, row * Mod);
    const double cy = p.y + kLessonBoxShift;
    d.sprite_ext(box.id, 0, kW / 2, cy, scale, scale, 0, eng::kWhite, 1);
    // The box grows from its centre, so its upper edge rises and carries the ribbon along: a box
    // 200 high has it 50 above cy at scale 0.5 and 100 above at full size.
    const double top = cy - box.info.height / 2.0 * scale;
    d.sprite(ribbon.id, 0, kW / 2, top);
    d.set_font(r.assets().need_font("fnt_red_small"));
    d.set_color(kRed);
    d.set_alpha(alpha);
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    d.text(kW / 2, top, std::string(Mode[row]) + " Mode");
    d.reset();
  }
}

}  // namespace game
