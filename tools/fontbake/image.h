#pragma once
// Glyph layers composed in the shared float images: a rendered glyph's coverage in, shadow,
// outline and fill painted over each other, the result written into the strip surface.
#include <SDL.h>

#include <functional>
#include <string>

#include "tools/bakecommon/image.h"

namespace fontbake {

using bakecommon::Image;
using bakecommon::Mask;
using bakecommon::Rgb;
using bakecommon::Rgba;

// The alpha of a rendered glyph surface, placed at (ox, oy) of a w×h mask.
Mask mask_from_surface(SDL_Surface* s, int w, int h, int ox, int oy, const std::string& what);
// Paints `colour_at(y)` through `mask` (shifted by dx, dy, scaled by opacity) over `pic`.
void paint_over(Image& pic, const Mask& mask, int dx, int dy, float opacity,
                const std::function<Rgb(int y)>& colour_at);
// Writes `pic`, unpremultiplied, at (dx, dy) of the RGBA32 surface `dst`, only inside `clip`.
void copy_into(const Image& pic, SDL_Surface* dst, int dx, int dy, const SDL_Rect& clip);

}  // namespace fontbake
