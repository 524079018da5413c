/*
 * Draws a four-row touch keyboard and turns each new touch on a key into a change of the answer
 * row. Both the touch test in on_update and the drawing in on_draw take their geometry from
 * key_rect, so a key reacts where it is seen. While enabled is not 1 touches are ignored, but the
 * keys are still drawn.
 */
#include "challenge/obj_key.h"

#include "challenge/obj_inputBoxes.h"
#include "engine/runtime.h"
#include "shell/sound_priority.h"

namespace game {

namespace {
constexpr int kHaptic = 46;
constexpr double kPressedScale = 1.2;
constexpr const char* kBackspace = "backspace";

bool inside(const eng::Rect& k, double px, double py) {
  // The right and bottom edges count as outside, so a point on the border of two adjoining keys
  // belongs to one of them.
  return px >= k.left && px < k.right && py >= k.top && py < k.bottom;
}
}  // namespace

double obj_key::left_edge(const eng::Assets& a) {
  const double w = a.sprite_info(a.need_sprite("spr_keyboard_keys")).width;
  // Half of ten key steps to the left of the middle: with w = 60 a step is 64, so the edge lies
  // 320 left of the centre.
  return eng::kLayoutWidth / 2.0 - 10 * (4 + w) / 2;
}

void obj_key::on_create() {
  const auto& a = rt().assets();
  // The column also picks the frame of the row's sprite in on_draw, so the order here must follow
  // the order of the frames.
  key_char = {{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
               {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
               {"A", "S", "D", "F", "G", "H", "J", "K", "L"},
               {"Z", "X", "C", "V", "B", "N", "M", kBackspace}}};
  key_sprite = {a.need_sprite("spr_keyboard_keys"), a.need_sprite("spr_keyboard_keys2"),
                a.need_sprite("spr_keyboard_keys3"), a.need_sprite("spr_keyboard_keys4")};
}

eng::Rect obj_key::key_rect(int r, int c) const {
  const auto& s = rt().assets().sprite_info(key_sprite[r]);
  const double left = x + row_spacing[r] + c * (s.width + space);
  const double top = y + r * (s.height + space);
  return {left, top, left + s.width, top + s.height};
}

void obj_key::press(int r, int c) {
  eng::Runtime& rt_ = rt();
  if (auto* row = rt_.first<obj_inputBoxes>()) {
    if (key_char[r][c] == kBackspace)
      row->backspace();
    else
      row->type_char(key_char[r][c][0]);
  }
  // The feedback comes even when there is no answer row to change.
  rt_.services().haptic(kHaptic);
  const eng::SoundId s = rt_.assets().need_sound("snd_keypress");
  if (!rt_.sound().is_playing(s)) rt_.sound().play(s, kPriorityNormal, false);
}

void obj_key::on_update() {
  if (enabled != 1) return;
  const auto& in = rt().input();
  // Two fingers that land in the same frame type two characters, in the order of their touch
  // index.
  for (int p = 0; p < eng::kTouchPoints; ++p) {
    const auto& t = in.touch[p];
    if (!t.pressed) continue;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < static_cast<int>(key_char[r].size()); ++c)
        if (inside(key_rect(r, c), t.x, t.y)) {
          press(r, c);
          dev = p;
        }
  }
}

void obj_key::on_draw(eng::Draw& d) {
  // dev is the touch that pressed a key last, so of two keys hit in one frame only one is
  // enlarged.
  const auto& t = rt().input().touch[dev];
  // The key pressed in this frame is drawn enlarged, after the others so it stands above them.
  int big_r = -1, big_c = -1;
  auto face = [&](int r, int c, double scale) {
    const auto& s = rt().assets().sprite_info(key_sprite[r]);
    const eng::Rect k = key_rect(r, c);
    const double cx = (k.left + k.right) / 2, cy = (k.top + k.bottom) / 2;
    // The distance from the sprite's centre to its origin is scaled too, so the key grows around
    // its centre: width 60, origin 0 and scale 1.2 put the left edge at cx - 36.
    d.sprite_ext(key_sprite[r], c, cx + (s.xorigin - s.width / 2.0) * scale,
                 cy + (s.yorigin - s.height / 2.0) * scale, scale, scale, 0, eng::kWhite, 1);
  };
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < static_cast<int>(key_char[r].size()); ++c) {
      if (enabled == 1 && t.pressed && inside(key_rect(r, c), t.x, t.y)) {
        big_r = r;
        big_c = c;
        continue;
      }
      face(r, c, 1);
    }
  if (big_r >= 0) face(big_r, big_c, kPressedScale);
}

}  // namespace game
