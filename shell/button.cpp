/*
 * Runs a button as a small state machine over clicked, image_index and the scale. Each update
 * settles the disabled case first, then tells the chosen press style whether the touch is on the
 * button. Grow and highlight share press_or_fire, where frame 2 also serves as the memory of a
 * press; pop relies on clicked alone.
 */
#include "shell/button.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/sound_priority.h"
#include "shell/tooltip.h"

namespace game {

bool obj_buttonMenu::pointer_on() const {
  const auto& in = rt().input();
  return contains(in.touch_x(), in.touch_y());
}

void obj_buttonMenu::play_click() {
  if (silent) return;
  rt().sound().play(rt().assets().need_sound("snd_click"), kPriorityClick, false);
}

void obj_buttonMenu::on_update() {
  if (!enabled) {
    image_index = 3;
    // Drops a press under way, so a button disabled in mid-touch doesn't fire on the release.
    clicked = 0;
    return;
  }
  // Switched on again while no touch is held: nothing would lift the greyed frame otherwise.
  if (image_index == 3 && !rt().input().held()) image_index = idle_frame;
  bool on = pointer_on();
  switch (style) {
    case PressStyle::Grow:
      grow_press(on);
      break;
    case PressStyle::Highlight:
      highlight_press(on);
      break;
    case PressStyle::Pop:
      pop_press(on);
      break;
  }
}

bool obj_buttonMenu::press_or_fire() {
  const auto& in = rt().input();
  // Frame 2 stays while a held touch slides off, so sliding back on continues the same press.
  if (in.pressed() || (in.held() && image_index == 2)) {
    if (in.pressed()) play_click();
    image_index = 2;
    clicked = 1;
    return true;
  }
  if (in.released() && clicked) {
    clicked = 0;
    // The press styles go on to use this object after on_click returns, so an action must leave it
    // alive until then.
    on_click();
    return true;
  }
  return false;
}

void obj_buttonMenu::grow_press(bool on) {
  const auto& in = rt().input();
  if (on) {
    // Frame 1 lasts only within this call: it lets the scale grow, then gives way to idle_frame
    // below. An enlarged button therefore stays large while the touch position rests on it and
    // shrinks once that moves off.
    if (!press_or_fire() && scale() > set_size) image_index = 1;
    if (image_index != 0) set_scale(std::min(scale() + 0.1, grow_limit));
  }
  if (image_index == 1 || in.released()) {
    image_index = idle_frame;
    clicked = 0;
  } else if (!clicked && image_index == idle_frame) {
    set_scale(std::max(scale() - 0.1, set_size));
  }
}

void obj_buttonMenu::highlight_press(bool on) {
  if (on) {
    if (!press_or_fire()) image_index = 1;
    // The limit here is 1, not grow_limit: a rest scale of 0.8 takes two updates to reach it.
    set_scale(std::min(scale() + 0.1, 1.0));
  } else if (idle_when_off()) {
    image_index = idle_frame;
    clicked = 0;
  } else {
    set_scale(std::max(scale() - 0.1, set_size));
  }
}

bool obj_buttonMenu::idle_when_off() const { return image_index == 1 || rt().input().released(); }

void obj_buttonMenu::pop_press(bool on) {
  image_index = idle_frame;
  const auto& in = rt().input();
  if (on && in.pressed() && !clicked) {
    play_click();
    set_scale(1);
    clicked = 1;
  } else if (on && in.released() && clicked) {
    clicked = 0;
    on_click();
  } else if (in.released()) {
    clicked = 0;
  }
  // The release clears clicked first, so shrinking starts in that same update; from 1 to a
  // set_size of 0.8 takes four.
  if (!clicked) set_scale(std::max(scale() - 0.05, set_size));
}

void obj_buttonMenu::draw_caption(eng::Draw& d, eng::FontId font) {
  if (button_name.empty()) return;
  d.set_font(font);
  d.set_color(eng::kWhite);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text_transformed(x, y, button_name, scale(), scale(), 0);
  d.reset();
}

void obj_buttonMenu::on_draw(eng::Draw& d) {
  eng::Object::on_draw(d);
  draw_caption(d,
               caption_font != eng::kNone ? caption_font : rt().assets().need_font("fnt_message"));
}

void obj_buttonInfo::on_draw(eng::Draw& d) {
  obj_buttonMenu::on_draw(d);
  if (clicked && !button_text.empty()) draw_tooltip_bubble(d, *this, button_text);
}

}  // namespace game
