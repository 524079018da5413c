/*
 * Turns touches into clicks once the button has grown and, for the blinking kind, draws the label
 * and the tooltip. on_update takes growth first, then a press, then a release. `clicked` carries
 * the press from frame to frame and also tells on_draw when to show the bubble.
 */
#include "shop/tap_button.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/palette.h"
#include "shell/tooltip.h"

namespace game {

namespace {
constexpr int kBlinkFrames = 10;
}  // namespace

void TapButton::on_create() {
  set_size = grow_limit = 1;
  gs(rt()).answered = 0;
}

void TapButton::grow_in() {
  set_scale(0);
  enabled = 0;
  growing_ = true;
}

void TapButton::on_update() {
  const auto& in = rt().input();
  if (growing_ && !clicked) {
    // Steps of 0.2 reach a set_size of 1 in five updates; the approximate test absorbs rounding,
    // then the exact size is set.
    set_scale(std::min(set_size, scale() + 0.2));
    if (eng::approx_ge(scale(), set_size)) {
      set_scale(set_size);
      enabled = 1;
      growing_ = false;
    }
  }
  if (!enabled) return;
  if (in.pressed() && pointer_on()) {
    play_click();
    image_index = 2;
    clicked = 1;
  } else if (in.released()) {
    // Read before `clicked` is cleared; on_click comes last, when the button is already back at
    // rest.
    const bool fire = clicked && pointer_on();
    clicked = 0;
    image_index = 0;
    if (fire) on_click();
  }
}

void BlinkButton::on_create() {
  TapButton::on_create();
  blink = 0;
  alarm[0] = kBlinkFrames;
}

void BlinkButton::on_timer(int i) {
  if (i != 0) return;
  blink = 1 - blink;
  // Each firing sets the next one, which keeps the blink going.
  alarm[0] = kBlinkFrames;
}

void BlinkButton::on_draw(eng::Draw& d) {
  obj_buttonMenu::on_draw(d);
  if (blink == 1) {
    const auto& s = rt().assets().sprite_info(sprite_index);
    d.set_font(rt().assets().need_font("fnt_message"));
    d.set_color(kRed);
    if (label_below()) {
      d.set_align(eng::HAlign::Center, eng::VAlign::Top);
      d.text(x, y + s.yorigin, label());
    } else {
      d.set_align(eng::HAlign::Center, eng::VAlign::Bottom);
      d.text(x, y - s.yorigin, label());
    }
    d.reset();
  }
  // The bubble goes over the label, never under it.
  if (clicked && !button_text.empty()) draw_tooltip_bubble(d, *this, button_text);
}

}  // namespace game
