/*
 * Moves an object vertically by keeping its offset from the touch fixed while one is held, and
 * destroys a marker when its timer fires.
 */
#include "selection/touch_helpers.h"

#include "engine/runtime.h"

namespace game {

void obj_scrolling_swipe::on_create() { offset = rt().input().touch_y() - y; }

void obj_scrolling_swipe::on_update() {
  const auto& in = rt().input();
  if (in.held())
    y = in.touch_y() - offset;
  else
    offset = in.touch_y() - y;
}

void obj_touch::on_create() { alarm[0] = 10; }

void obj_touch::on_timer(int i) {
  if (i == 0) destroy();
}

}  // namespace game
