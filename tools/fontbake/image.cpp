#include "tools/fontbake/image.h"

#include <algorithm>
#include <cmath>

namespace fontbake {

Mask mask_from_surface(SDL_Surface* s, int w, int h, int ox, int oy, const std::string& what) {
  SurfacePtr rgba = to_rgba32(s, what);
  Mask m(w, h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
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

namespace {

Mask box_pass(const Mask& m, int r, bool horizontal) {
  Mask out(m.w, m.h);
  const float n = static_cast<float>(2 * r + 1);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float sum = 0;
      for (int k = -r; k <= r; ++k) sum += horizontal ? m.at(x + k, y) : m.at(x, y + k);
      out.a[static_cast<std::size_t>(y) * m.w + x] = sum / n;
    }
  return out;
}

}  // namespace

Mask blurred(const Mask& m, int r) {
  if (r <= 0) return m;
  Mask out = m;
  for (int pass = 0; pass < 2; ++pass) out = box_pass(box_pass(out, r, true), r, false);
  return out;
}

void paint_over(Picture& pic, const Mask& mask, int dx, int dy, float opacity,
                const std::function<Rgb(int y)>& colour_at) {
  for (int y = 0; y < pic.h; ++y) {
    const Rgb c = colour_at(y);
    for (int x = 0; x < pic.w; ++x) {
      const float a = mask.at(x - dx, y - dy) * opacity;
      if (a <= 0) continue;
      Rgba& p = pic.at(x, y);
      const float keep = 1 - a;
      p.r = c.r / 255.f * a + p.r * keep;
      p.g = c.g / 255.f * a + p.g * keep;
      p.b = c.b / 255.f * a + p.b * keep;
      p.a = a + p.a * keep;
    }
  }
}

void copy_into(const Picture& pic, SDL_Surface* dst, int dx, int dy, const SDL_Rect& clip) {
  SDL_LockSurface(dst);
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  for (int y = 0; y < pic.h; ++y) {
    const int ty = y + dy;
    if (ty < std::max(0, clip.y) || ty >= std::min(dst->h, clip.y + clip.h)) continue;
    auto* row = static_cast<Uint8*>(dst->pixels) + ty * dst->pitch;
    for (int x = 0; x < pic.w; ++x) {
      const int tx = x + dx;
      if (tx < std::max(0, clip.x) || tx >= std::min(dst->w, clip.x + clip.w)) continue;
      const Rgba& p = pic.at(x, y);
      Uint8* o = row + tx * 4;
      if (p.a <= 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      o[0] = byte(p.r / p.a);
      o[1] = byte(p.g / p.a);
      o[2] = byte(p.b / p.a);
      o[3] = byte(p.a);
    }
  }
  SDL_UnlockSurface(dst);
}

}  // namespace fontbake
