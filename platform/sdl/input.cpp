/*
 * Turns SDL's finger, mouse, key and window events into touch points, secondary presses and key
 * codes on the game's input queue. translate() handles one event at a time and converts positions
 * from the window to the layout through the viewport. Each finger keeps one slot from down to up,
 * while the mouse always acts as point 0. Both go through press(), which spots double taps, and
 * losing the window's focus releases whatever is still held.
 */
#include "platform/sdl/input.h"

#include <cmath>

namespace sdl {

int key_code(SDL_Keycode key) {
  switch (key) {
    case SDLK_AC_BACK:  // the phone's back button
    case SDLK_ESCAPE:
      return eng::kKeyBack;
    // On a desktop keyboard Backspace must delete a letter, not leave the level.
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
      return eng::kKeyDelete;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return eng::kKeyCtrl;
    // Apart from the other keypad digits because SDL numbers it after SDLK_KP_9, outside the range
    // tested below.
    case SDLK_KP_0:
      return '0';
    default:
      break;
  }
  // Letters become their capital's code: SDLK_c is 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + static_cast<int>(key - SDLK_KP_1);
  return -1;
}

// Compares the touch device as well as the finger, since a finger id alone may repeat on another
// device.
int InputTranslator::slot_of(SDL_TouchID touch, SDL_FingerID finger) const {
  for (int i = 0; i < eng::kTouchPoints; ++i)
    if (fingers_[i].used && fingers_[i].touch == touch && fingers_[i].id == finger) return i;
  return -1;
}

void InputTranslator::press(int point, double x, double y, std::uint64_t now_ms, bool double_click,
                            eng::InputQueue& queue) {
  queue.touch_down(point, x, y);
  // Measured from press to press, and both limits must hold: a quick tap far from the last one
  // starts a new pair.
  bool quick = have_last_press_ && now_ms - last_press_ms_ <= kDoubleTapMs &&
               std::hypot(x - last_x_, y - last_y_) <= kDoubleTapDistance;
  if (quick || double_click) {
    queue.secondary();
    have_last_press_ = false;  // a third tap starts a new pair
    return;
  }
  have_last_press_ = true;
  last_press_ms_ = now_ms;
  last_x_ = x;
  last_y_ = y;
}

void InputTranslator::release_all(eng::InputQueue& queue) {
  const eng::InputState& s = queue.state();
  for (int i = 0; i < eng::kTouchPoints; ++i) {
    // No event brings a position here, so each point is lifted where the queue last had it.
    if (fingers_[i].used || (i == 0 && mouse_down_)) queue.touch_up(i, s.touch[i].x, s.touch[i].y);
    fingers_[i].used = false;
  }
  mouse_down_ = false;
  for (int code = 0; code < eng::kKeyCount; ++code)
    if (s.key_held[code]) queue.key_up(code);
}

void InputTranslator::translate(const SDL_Event& e, const Viewport& vp, std::uint64_t now_ms,
                                eng::InputQueue& queue) {
  switch (e.type) {
    case SDL_FINGERDOWN: {
      // Touches SDL makes up from the mouse arrive as mouse events too; take those.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      if (slot_of(e.tfinger.touchId, e.tfinger.fingerId) >= 0) return;
      int slot = -1;
      // The lowest free slot wins: if fingers hold 0 and 1 and the first lifts, the next finger
      // down gets 0.
      for (int i = 0; i < eng::kTouchPoints && slot < 0; ++i)
        if (!fingers_[i].used) slot = i;
      if (slot < 0) return;  // a sixth finger: the game knows five
      fingers_[slot] = {true, e.tfinger.touchId, e.tfinger.fingerId};
      // SDL gives finger positions as shares of the window, so 0.5 in a window 1080 wide is 540;
      // mouse positions need no such step.
      press(slot, vp.layout_x(e.tfinger.x * vp.window_w), vp.layout_y(e.tfinger.y * vp.window_h),
            now_ms, false, queue);
      return;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int slot = slot_of(e.tfinger.touchId, e.tfinger.fingerId);
      if (slot < 0) return;
      double x = vp.layout_x(e.tfinger.x * vp.window_w);
      double y = vp.layout_y(e.tfinger.y * vp.window_h);
      if (e.type == SDL_FINGERMOTION) {
        queue.touch_move(slot, x, y);
      } else {
        queue.touch_up(slot, x, y);
        fingers_[slot].used = false;
      }
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes up from touches are dropped, or one finger would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      mouse_down_ = true;
      // Exactly 2, so the third click of a fast run does not count as another double click.
      press(0, vp.layout_x(e.button.x), vp.layout_y(e.button.y), now_ms, e.button.clicks == 2,
            queue);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return;
      queue.touch_move(0, vp.layout_x(e.motion.x), vp.layout_y(e.motion.y));
      return;
    case SDL_MOUSEBUTTONUP:
      // After a focus loss has already lifted the point, a late button release does nothing.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_)
        return;
      mouse_down_ = false;
      queue.touch_up(0, vp.layout_x(e.button.x), vp.layout_y(e.button.y));
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;  // held is held; repeats add nothing
      int code = key_code(e.key.keysym.sym);
      if (code < 0) return;
      if (e.type == SDL_KEYDOWN)
        queue.key_down(code);
      else
        queue.key_up(code);
      return;
    }
    case SDL_WINDOWEVENT:
      // Releases that happen elsewhere never arrive: let go of everything now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_all(queue);
      return;
    default:
      return;
  }
}

}  // namespace sdl
