#pragma once
// Small float images for composing glyph layers: a coverage mask and a premultiplied
// RGBA picture. SDL surfaces are only the way in and out; compositing here keeps the
// semi-transparent edges exact (blitting onto a transparent surface would darken them).
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/fontbake/sdl_handles.h"
#include "tools/fontbake/source_list.h"

namespace fontbake {

struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;  // coverage 0..1, row-major
  Mask(int width, int height) : w(width), h(height), a(static_cast<std::size_t>(w) * h, 0.f) {}
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.f : a[static_cast<std::size_t>(y) * w + x];
  }
};

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

struct Picture {
  int w = 0, h = 0;
  std::vector<Rgba> px;
  Picture(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(w) * h) {}
  Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
  const Rgba& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// The alpha of a rendered glyph surface, placed at (ox, oy) of a w×h mask.
Mask mask_from_surface(SDL_Surface* s, int w, int h, int ox, int oy, const std::string& what);
// Two box blurs of radius r, close enough to a Gaussian for a soft shadow.
Mask blurred(const Mask& m, int r);
// Paints `colour_at(y)` through `mask` (shifted by dx, dy, scaled by opacity) over `pic`.
void paint_over(Picture& pic, const Mask& mask, int dx, int dy, float opacity,
                const std::function<Rgb(int y)>& colour_at);
// Writes `pic`, unpremultiplied, at (dx, dy) of the RGBA32 surface `dst`, only inside `clip`.
void copy_into(const Picture& pic, SDL_Surface* dst, int dx, int dy, const SDL_Rect& clip);

}  // namespace fontbake
