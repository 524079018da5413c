/*
 * Raw touch and key events gather here between frames, and next_frame folds them into one
 * InputState. Touch edges wait in a small queue per point and leave at most one effective edge a
 * frame, while positions go straight into the state. Keys need no queue: bitsets hold the presses
 * and releases due in the coming frame.
 */
#include "engine/input.h"

namespace eng {

void InputQueue::Pending::push(bool down) {
  // A burst longer than the queue keeps its newest edges.
  if (count == static_cast<int>(edges.size())) pop();
  edges[count++] = down;
}

// Needs count above zero. The rest shift down so that edges[0] stays the oldest.
bool InputQueue::Pending::pop() {
  bool e = edges[0];
  for (int i = 1; i < count; ++i) edges[i - 1] = edges[i];
  --count;
  return e;
}

void InputQueue::touch_down(int point, double x, double y) {
  if (point < 0 || point >= kTouchPoints) return;
  pending_[point].push(true);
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
  pending_[point].push(false);
}

void InputQueue::secondary() { secondary_ = true; }

void InputQueue::key_down(int code) {
  if (code >= 0 && code < kKeyCount) keys_down_[code] = true;
}

void InputQueue::key_up(int code) {
  if (code < 0 || code >= kKeyCount) return;
  // A release applied together with its press would leave key_held false and key_released unset,
  // as the key was not held before; deferred, it is reported one frame later.
  if (keys_down_[code])
    keys_up_deferred_[code] = true;
  else
    keys_up_[code] = true;
}

const InputState& InputQueue::next_frame() {
  for (int i = 0; i < kTouchPoints; ++i) {
    TouchPoint& t = state_.touch[i];
    Pending& p = pending_[i];
    t.pressed = t.released = false;
    // Edges that change nothing (a press while down, a lift while up) are dropped.
    while (p.count > 0) {
      bool down = p.pop();
      if (down == t.held) continue;
      t.held = down;
      (down ? t.pressed : t.released) = true;
      break;
    }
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
