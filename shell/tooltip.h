#pragma once
// The tooltip bubble of buttons, and the gliding tooltip box of the lessons.
#include <string>

#include "engine/draw.h"
#include "engine/object.h"
#include "shell/text_util.h"

namespace game {

// The bubble above a pressed button (under it where the top is too near), moved in from the
// screen's sides so it stays on screen, its pointer on the button.
void draw_tooltip_bubble(eng::Draw& d, const eng::Object& button, const std::string& text);

// The fields of a lesson guide that the tooltip box works on.
struct IntroBox {
  double box_x = 0, box_y = 0, scale = 0;
  double last_box_x = 0, last_box_y = 0, selisih_x = 0, selisih_y = 0, set_size = 0, box_diff = 0;
  WrapCache wrapped;  // the text, wrapped to the box
};

// Sets the box's target, the glide distance on each axis, its size and glide factor; the
// guide's update does this every frame of a step, and moves the box toward them.
void aim_introtext(IntroBox& box, double x, double y, double glide_x, double glide_y, double size,
                   double glide_factor);

// Draws the box at its current place and size, and the text only once the box stands still on
// its target at its size. Changes nothing but the wrapped text it keeps.
void draw_introtext(eng::Draw& d, IntroBox& box, const std::string& text);

}  // namespace game
