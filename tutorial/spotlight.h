#pragma once
// The dimming of a lesson and its spotlights. A spotlight shows its part of the screen at its
// normal brightness, so the dim is laid only where no spotlight is: the parts stay exactly as
// bright as without any dimming, and overlapping spotlights never brighten twice.
#include <span>
#include <vector>

#include "engine/draw.h"
#include "engine/object.h"
#include "engine/types.h"

namespace game {

// The opacity of the black laid over the dimmed parts.
inline constexpr double kDimAlpha = 0.5;

// `area` less the `holes`, as rectangles that do not overlap.
void subtract_rects(const eng::Rect& area, std::span<const eng::Rect> holes,
                    std::vector<eng::Rect>& out);

// The rectangle of an object's sprite frame as drawn (scaled, not turned).
eng::Rect object_rect(const eng::Object& o);

// Black at kDimAlpha over `areas`, except over the `lit` rectangles. `scratch` is reused
// from frame to frame so nothing is allocated once a lesson runs.
void draw_dim(eng::Draw& d, std::span<const eng::Rect> areas, std::span<const eng::Rect> lit,
              std::vector<eng::Rect>& scratch);

}  // namespace game
