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
// A spotlight's soft edge, in pixels: the dim fades in over it, outside the lit part.
inline constexpr int kSpotFeather = 12;
// The corner radius of a long or large lit part.
inline constexpr double kSpotCorner = 16;
// The largest square part lit as a circle (the round buttons are smaller).
inline constexpr double kSpotButton = 140;
// The most lit parts that get their own shapes; a frame with more lights them all as plain
// rectangles (a lesson step lights a few).
inline constexpr std::size_t kMaxSpots = 8;

// The corner radius a spotlight on `r` takes: a circle for a small square part (a round
// button), softly rounded corners for anything else.
double spot_radius(const eng::Rect& r);

// `area` less the `holes`, as rectangles that do not overlap.
void subtract_rects(const eng::Rect& area, std::span<const eng::Rect> holes,
                    std::vector<eng::Rect>& out);

// The rectangle of an object's sprite frame as drawn (scaled, not turned).
eng::Rect object_rect(const eng::Object& o);

// Black at kDimAlpha over `areas`, except over the `lit` parts, each in its own shape with a
// soft edge where it stands clear inside one area (a plain rectangle elsewhere). `scratch` is
// reused from frame to frame so nothing is allocated once a lesson runs.
void draw_dim(eng::Draw& d, std::span<const eng::Rect> areas, std::span<const eng::Rect> lit,
              std::vector<eng::Rect>& scratch);

}  // namespace game
