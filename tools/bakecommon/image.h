#pragma once
// Small float images for composing layers: a premultiplied RGBA image and a coverage mask.
// SDL surfaces are only the way in and out; compositing here keeps semi-transparent edges
// exact (blitting onto a transparent surface would darken them).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bakecommon {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..1
};

struct Image {
  int w = 0, h = 0;
  std::vector<Rgba> px;  // row-major
  Image() = default;
  Image(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(w) * h) {}
  Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
  const Rgba& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;  // coverage 0..1, row-major
  Mask(int width, int height) : w(width), h(height), a(static_cast<std::size_t>(w) * h, 0.f) {}
  // Zero outside the mask.
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? 0.f : a[static_cast<std::size_t>(y) * w + x];
  }
};

// Two box blurs of radius r, close enough to a Gaussian for a soft shadow. The mask keeps its
// size: what spreads past its edges is lost, so callers leave room.
Mask blurred(const Mask& m, int r);

// A 0..1 channel as the byte a PNG stores.
inline std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

}  // namespace bakecommon
