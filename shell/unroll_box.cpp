/*
 * Works out and draws the opening of the paper box. The caller owns `yy` and `scale`, passes them
 * to unroll_step once a frame with the stop from ribbon_rest, and hands the results to
 * draw_unrolled.
 */
#include "shell/unroll_box.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/palette.h"

namespace game {

double ribbon_rest(const eng::Runtime& rt, std::string_view title) {
  return 7.0 / 4.0 * rt.measure().height(rt.assets().need_font("fnt_red_small"), title);
}

void unroll_step(double& yy, double& scale, double rest) {
  // A ribbon within rounding of its stop counts as arrived. With a rest of 70 it goes 14, 28, 42,
  // 56, 70, and the sixth call starts the box.
  if (yy < rest && !eng::approx_eq(yy, rest)) {
    yy = std::min(rest, yy + 0.2 * rest);
    return;
  }
  yy = rest;
  if (scale < 1 && !eng::approx_eq(scale, 1)) scale = std::min(1.0, scale + 0.1);
  if (eng::approx_eq(scale, 1)) scale = 1;  // ten steps of 0.1 are a whole
}

void draw_unrolled(eng::Draw& d, double yy, double scale, int box_frame, std::string_view title,
                   double length) {
  const auto& a = d.assets();
  const double W = eng::kLayoutWidth;
  if (scale > 0)
    d.sprite_ext(a.need_sprite("spr_vertBox"), box_frame, W / 2, yy - 5, 1, scale * length, 0,
                 eng::kWhite, 1);
  d.sprite(a.need_sprite("spr_ribbonFold"), 0, W / 2, yy);
  d.set_font(a.need_font("fnt_red_small"));
  d.set_color(kRed);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text(W / 2, yy, title);
  d.reset();
}

}  // namespace game
