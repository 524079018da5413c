/*
 * Turns a press and release on a run-length button into a choice stored in the shared state,
 * followed by the change to rm_fulltime. It replaces the inherited update and its press styles, so
 * on_click and set_size play no part here.
 */
#include "selection/obj_select_quest.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/screens.h"

namespace game {

namespace {
constexpr double kRest = 0.4, kPressed = 0.6;
// The digits are drawn for a button shown at 0.8, so at rest they stay readable.
constexpr double kCaptionScale = 0.8 / kRest;
}  // namespace

void obj_select_quest::on_create() {
  sprite_index = rt().assets().need_sprite("spr_level");
  set_size = kRest;
  set_scale(kRest);
  depth = kDepthOverPanel;
}

void obj_select_quest::on_update() {
  eng::Runtime& r = rt();
  const auto& in = r.input();
  image_index = 0;
  if (pointer_on()) {
    if (in.pressed() && !clicked) {
      play_click();
      set_scale(kPressed);
      clicked = 1;
    } else if (in.released() && clicked) {
      gs(r).pilihan = index;
      r.goto_screen(rm_fulltime);
    }
  }
  // Comes after the test above, which needs clicked; a release off the button disarms it without
  // firing.
  if (in.released()) clicked = 0;
  // From 0.6 the button settles in four updates: 0.55, 0.5, 0.45, 0.4.
  if (!clicked && scale() > kRest && !eng::approx_eq(scale(), kRest))
    set_scale(std::max(scale() - 0.05, kRest));
}

void obj_select_quest::on_draw(eng::Draw& d) {
  eng::Object::on_draw(d);
  d.set_font(rt().assets().need_font("fnt_number"));
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text_transformed(x, y, button_name, scale() * kCaptionScale, scale() * kCaptionScale, 0);
  d.reset();
}

}  // namespace game
