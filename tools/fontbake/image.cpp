/*
 * Carries glyph coverage from SDL surfaces into float masks, composites coloured layers and writes
 * the result back as bytes. Layers go on in call order, so the last paint_over lies on top.
 * copy_into belongs at the end, since it converts the premultiplied colours that paint_over works
 * with into straight ones.
 */
#include "tools/fontbake/image.h"

#include <algorithm>

#include "tools/bakecommon/sdl_handles.h"

namespace fontbake {

Mask mask_from_surface(SDL_Surface* s, int w, int h, int ox, int oy, const std::string& what) {
  const bakecommon::SurfacePtr rgba = bakecommon::to_rgba32(s, what);
  Mask m(w, h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    // Rows lie pitch bytes apart, which can be more than four bytes times the width.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const int mx = x + ox, my = y + oy;
      if (mx < 0 || my < 0 || mx >= w || my >= h) continue;
      m.a[static_cast<std::size_t>(my) * w + mx] = row[x * 4 + 3] / 255.f;
    }
  }
  SDL_UnlockSurface(rgba.get());
  return m;
}

void paint_over(Image& pic, const Mask& mask, int dx, int dy, float opacity,
                const std::function<Rgb(int y)>& colour_at) {
  for (int y = 0; y < pic.h; ++y) {
    const Rgb c = colour_at(y);
    for (int x = 0; x < pic.w; ++x) {
      // Subtracting the shift moves the mask right and down by dx and dy; positions outside it
      // read as 0 and are skipped.
      const float a = mask.at(x - dx, y - dy) * opacity;
      if (a <= 0) continue;
      Rgba& p = pic.at(x, y);
      // What was there shows through by 1 - a: half-covered white over opaque black gives colour
      // 0.5 and alpha 0.5 + 0.5 = 1.
      const float keep = 1 - a;
      p.r = c.r / 255.f * a + p.r * keep;
      p.g = c.g / 255.f * a + p.g * keep;
      p.b = c.b / 255.f * a + p.b * keep;
      p.a = a + p.a * keep;
    }
  }
}

void copy_into(const Image& pic, SDL_Surface* dst, int dx, int dy, const SDL_Rect& clip) {
  using bakecommon::to_byte;
  SDL_LockSurface(dst);
  for (int y = 0; y < pic.h; ++y) {
    const int ty = y + dy;
    // The clip is cut to the surface's own bounds, so a clip reaching past them cannot lead to
    // writes outside its pixels.
    if (ty < std::max(0, clip.y) || ty >= std::min(dst->h, clip.y + clip.h)) continue;
    auto* row = static_cast<Uint8*>(dst->pixels) + ty * dst->pitch;
    for (int x = 0; x < pic.w; ++x) {
      const int tx = x + dx;
      if (tx < std::max(0, clip.x) || tx >= std::min(dst->w, clip.x + clip.w)) continue;
      const Rgba& p = pic.at(x, y);
      Uint8* o = row + tx * 4;
      // Cleared only where nothing is drawn: a faint edge whose alpha byte rounds to 0 keeps
      // its colour bytes, as the baked strips always have.
      if (p.a <= 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Dividing by alpha restores the straight colour: 0.25 at alpha 0.5 becomes 0.5 and is
      // stored as 128.
      o[0] = to_byte(p.r / p.a);
      o[1] = to_byte(p.g / p.a);
      o[2] = to_byte(p.b / p.a);
      o[3] = to_byte(p.a);
    }
  }
  SDL_UnlockSurface(dst);
}

}  // namespace fontbake
