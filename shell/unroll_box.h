#pragma once
// The tall paper box of the statistics screen and the shop: its ribbon slides down to where
// it rests, then the box unrolls below it, a step a frame.
#include <string_view>

#include "engine/draw.h"

namespace eng {
class Runtime;
}

namespace game {

// Where the ribbon comes to rest: 7/4 of the height of the title in its red font.
double ribbon_rest(const eng::Runtime& rt, std::string_view title);

// The ribbon at `yy` moves down by a fifth of `rest` until it rests (five frames); then the
// box's `scale` grows by 0.1 to 1 (ten frames).
void unroll_step(double& yy, double& scale, double rest);

// The box (frame `box_frame` of spr_vertBox) unrolled to `scale` downward from just above the
// ribbon at `yy`, the ribbon over it and the red `title` on the ribbon. `length` is the box's
// full height as a share of the sprite's (a longer scroll where the screen has room).
void draw_unrolled(eng::Draw& d, double yy, double scale, int box_frame, std::string_view title,
                   double length = 1);

}  // namespace game
