#include "shell/tooltip.h"

#include <algorithm>

#include "engine/runtime.h"

namespace game {

void draw_tooltip_bubble(eng::Draw& d, const eng::Object& button, const std::string& text) {
  eng::Runtime& rt = button.rt();
  d.set_font(rt.assets().need_font("fnt_small"));
  std::string wrapped = d.wrap(text, eng::kLayoutWidth);
  double w = d.text_width(wrapped), h = d.text_height(wrapped);
  double x = button.x;
  double top = button.y;
  if (button.sprite_index != eng::kNone)
    top -= rt.assets().sprite_info(button.sprite_index).yorigin;
  double s = std::max(0.0, d.text_width(text) / 2 - (eng::kLayoutWidth - x));
  d.set_color(eng::kWhite);
  d.triangle(x, top, x - 10, top - 14, x + 10, top - 14, false);
  d.set_color(eng::kBlack);
  d.triangle(x, top, x - 10, top - 14, x + 10, top - 14, true);
  d.set_color(eng::kWhite);
  d.round_rect(x - w / 2 - 2 - s, top - h - 18, x + w / 2 + 2 - s, top - 14, 8, false);
  d.set_color(eng::kBlack);
  d.round_rect(x - w / 2 - 2 - s, top - h - 18, x + w / 2 + 2 - s, top - 14, 8, true);
  d.set_color(eng::kWhite);
  d.line(x - 9, top - 14, x + 8, top - 14);
  d.set_color(eng::kBlack);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text(x - s, top - h / 2 - 16, wrapped);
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
    double width = d.assets().sprite_info(spr).width * box.set_size - 32;
    d.text(box.box_x, box.box_y, box.wrapped.wrap(d, text, width));
  }
}

}  // namespace game
