/*
 * Default drawing, sprite size and hit testing for game objects; an object without a sprite draws
 * nothing, measures 0 and contains no point.
 */
#include "engine/object.h"

#include <cmath>
#include <numbers>

#include "engine/draw.h"
#include "engine/runtime.h"

namespace eng {

void Object::on_draw(Draw& d) {
  if (sprite_index == kNone) return;
  d.sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
               image_blend, image_alpha);
}

// Only marks the object. The runtime frees it later in collect_destroyed, so a handler can finish
// after destroying its own object.
void Object::destroy() { destroyed_ = true; }

int Object::sprite_width() const {
  return sprite_index == kNone ? 0 : rt().assets().sprite_info(sprite_index).width;
}

int Object::sprite_height() const {
  return sprite_index == kNone ? 0 : rt().assets().sprite_info(sprite_index).height;
}

bool Object::contains(double px, double py) const {
  if (sprite_index == kNone || image_xscale == 0 || image_yscale == 0) return false;
  const SpriteInfo& s = rt().assets().sprite_info(sprite_index);
  // Undo the rotation (counterclockwise on screen, whose y axis points down), then the scale.
  double a = image_angle * std::numbers::pi / 180.0;
  double dx = px - x, dy = py - y;
  double lx = dx * std::cos(a) - dy * std::sin(a);
  double ly = dx * std::sin(a) + dy * std::cos(a);
  lx = lx / image_xscale + s.xorigin;
  ly = ly / image_yscale + s.yorigin;
  // The box's right and bottom are inclusive pixels, hence the + 1: left 0 and right 15 accept lx
  // from 0 up to, but not including, 16.
  return lx >= s.bbox.left && lx < s.bbox.right + 1 && ly >= s.bbox.top && ly < s.bbox.bottom + 1;
}

}  // namespace eng
