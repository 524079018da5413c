#include "engine/input.h"

namespace eng {

void InputQueue::touch_down(int point, double x, double y) {
  if (point < 0 || point >= kTouchPoints) return;
  pending_[point].down = true;
  state_.touch[point].x = x;
  state_.touch[point].y = y;
}

void InputQueue::touch_move(int point, double x, double y) {
  if (point < 0 || point >= kTouchPoints) return;
  state_.touch[point].x = x;
  state_.touch[point].y = y;
}

void InputQueue::touch_up(int point, double x, double y) {
  if (point < 0 || point >= kTouchPoints) return;
  state_.touch[point].x = x;
  state_.touch[point].y = y;
  // A lift in the same frame as its press shows in the next frame, so the press is seen.
  if (pending_[point].down) pending_[point].up_deferred = true;
  else pending_[point].up = true;
}

void InputQueue::secondary() { secondary_ = true; }

void InputQueue::key_down(int code) {
  if (code >= 0 && code < kKeyCount) keys_down_[code] = true;
}

void InputQueue::key_up(int code) {
  if (code < 0 || code >= kKeyCount) return;
  if (keys_down_[code]) keys_up_deferred_[code] = true;
  else keys_up_[code] = true;
}

const InputState& InputQueue::next_frame() {
  for (int i = 0; i < kTouchPoints; ++i) {
    TouchPoint& t = state_.touch[i];
    Pending& p = pending_[i];
    t.pressed = p.down && !t.held;
    t.released = p.up && (t.held || p.down);
    if (p.down) t.held = true;
    if (p.up) t.held = false;
    if (t.pressed && p.up) t.released = false;
    p.down = false;
    p.up = p.up_deferred;
    p.up_deferred = false;
  }
  state_.secondary_pressed = secondary_;
  secondary_ = false;
  std::bitset<kKeyCount> was = state_.key_held;
  state_.key_pressed = keys_down_ & ~was;
  state_.key_released = keys_up_ & was;
  state_.key_held = (was | keys_down_) & ~keys_up_;
  keys_down_.reset();
  keys_up_ = keys_up_deferred_;
  keys_up_deferred_.reset();
  return state_;
}

}  // namespace eng
