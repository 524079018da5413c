/*
 * Draws two kinds of text box. The button bubble is worked out afresh on each call from the
 * button's place and sprite and keeps nothing. The lesson box lives in an IntroBox owned by the
 * caller: aim_introtext writes its targets, the caller moves it, and draw_introtext compares place
 * and size with those targets.
 */
#include "shell/tooltip.h"

#include <algorithm>

#include "engine/runtime.h"

namespace game {

void draw_tooltip_bubble(eng::Draw& d, const eng::Object& button, const std::string& text) {
  constexpr double kEdge = 10;  // the bubble's least distance from the screen's edges
  constexpr double kPadX = 14, kPadY = 6;
  constexpr double kPointer = 14;  // the pointer's height
  constexpr double W = eng::kLayoutWidth;
  eng::Runtime& rt = button.rt();
  // Set before the wrap and the two measurements, which depend on the current font.
  d.set_font(rt.assets().need_font("fnt_small"));
  // A text that keeps to this width makes `half` at most W / 2 - kEdge, so the lower bound of the
  // clamp below never exceeds its upper one, as std::clamp requires.
  std::string wrapped = d.wrap(text, W - 2 * (kEdge + kPadX));
  const double w = d.text_width(wrapped), h = d.text_height(wrapped);
  const double x = button.x;
  double top = button.y, bottom = button.y;
  if (button.sprite_index != eng::kNone) {
    const auto& s = rt.assets().sprite_info(button.sprite_index);
    // The button's y is where its sprite's origin lies: with y 500, origin 30 and height 80 the
    // edges are 470 and 550. Without a sprite both stay at y.
    top -= s.yorigin;
    bottom += s.height - s.yorigin;
  }
  // Moved in from the sides as far as it must; the pointer stays on the button.
  const double half = w / 2 + kPadX;
  // For a text 200 wide `half` is 114, so a button at x 50 gets its box centred on 124.
  const double cx = std::clamp(x, kEdge + half, W - kEdge - half);
  // Above the button, or under it where there is no room above.
  const bool below = top - kPointer - h - 2 * kPadY < kEdge;
  // With h 40, a top of 100 leaves the box's upper edge at 34, so it goes above; a top of 60 would
  // put it at -6, so it goes below.
  const double tip = below ? bottom : top, base = below ? bottom + kPointer : top - kPointer;
  const double box_top = below ? base : base - h - 2 * kPadY;
  const double box_bottom = box_top + h + 2 * kPadY;
  d.set_color(eng::kWhite);
  d.triangle(x, tip, x - 10, base, x + 10, base, false);
  d.set_color(eng::kBlack);
  d.triangle(x, tip, x - 10, base, x + 10, base, true);
  d.set_color(eng::kWhite);
  d.round_rect(cx - half, box_top, cx + half, box_bottom, 8, false);
  d.set_color(eng::kBlack);
  d.round_rect(cx - half, box_top, cx + half, box_bottom, 8, true);
  d.set_color(eng::kWhite);
  // Rubs out the box's outline across the pointer's base, so the two read as one shape; it must
  // come after both outlines.
  d.line(x - 9, base, x + 8, base);
  d.set_color(eng::kBlack);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text(cx, (box_top + box_bottom) / 2, wrapped);
  d.reset();
}

void aim_introtext(IntroBox& box, double x, double y, double glide_x, double glide_y, double size,
                   double glide_factor) {
  box.last_box_x = x;
  box.last_box_y = y;
  box.selisih_x = glide_x;
  box.selisih_y = glide_y;
  box.set_size = size;
  box.box_diff = glide_factor;
}

void draw_introtext(eng::Draw& d, IntroBox& box, const std::string& text) {
  eng::SpriteId spr = d.assets().need_sprite("spr_tooltip_box");
  if (box.scale > 0)
    d.sprite_ext(spr, 0, box.box_x, box.box_y, box.scale, box.scale, 0, eng::kWhite, 1);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.set_font(d.assets().need_font("fnt_tutorial"));
  if (eng::approx_eq(box.scale, box.set_size) && eng::approx_eq(box.box_x, box.last_box_x) &&
      eng::approx_eq(box.box_y, box.last_box_y)) {
    // Measured from the target size, not the current scale, so the width stays the same from frame
    // to frame and the cached wrap holds. A sprite 400 wide at size 0.5 gives 168, 16 free on each
    // side.
    double width = d.assets().sprite_info(spr).width * box.set_size - 32;
    d.text(box.box_x, box.box_y, box.wrapped.wrap(d, text, width));
  }
}

}  // namespace game
