/*
 * Pixel operations on premultiplied float images: measuring, cropping, scaling, layering, tinting,
 * blurring and comparing. Apart from draw_over, which changes its destination in place, the
 * functions that make pictures return a new image and leave their input alone. Because colour is
 * already multiplied by opacity, filters can average all four channels alike and clear pixels add
 * no colour at soft edges.
 */
#include "tools/picturebake/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picturebake {

Box ink_box(const Image& img, float min_alpha) {
  // Starts inside out, so the first inked pixel sets all four sides; x1 still at -1 afterwards
  // means that no pixel passed.
  Box b{img.w, img.h, -1, -1};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y).a > min_alpha) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b.x1 < 0 ? Box{} : b;
}

Image cropped(const Image& img, const Box& box) {
  // The box is inclusive and must lie inside the image, as it is not clipped here. An empty
  // default box gives a 0 by 0 image.
  Image out(box.width(), box.height());
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.at(x, y) = img.at(box.x0 + x, box.y0 + y);
  return out;
}

namespace {

struct Tap {
  int index;
  float weight;
};

// For every output sample along one axis, the source samples and weights that make it.
std::vector<std::vector<Tap>> filter_taps(int from, int to) {
  const double scale = static_cast<double>(to) / from;
  const double support = scale < 1 ? 1 / scale : 1;  // in source pixels
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  for (int o = 0; o < to; ++o) {
    // Maps the middle of an output pixel to source coordinates. Going from 4 samples to 2, output
    // 0 has its centre at 0.5 and support 2, so sources -1 to 2 weigh 0.25, 0.75, 0.75 and 0.25.
    const double centre = (o + 0.5) / scale - 0.5;
    const int lo = static_cast<int>(std::floor(centre - support));
    const int hi = static_cast<int>(std::ceil(centre + support));
    double total = 0;
    for (int s = lo; s <= hi; ++s) {
      const double w = 1 - std::abs(s - centre) / support;
      if (w <= 0) continue;
      // Samples beyond the border repeat the edge pixel, so one index can appear in several taps.
      const int clamped = std::clamp(s, 0, from - 1);
      taps[o].push_back({clamped, static_cast<float>(w)});
      total += w;
    }
    // Weights are brought to a sum of 1, or flat areas would change in brightness and opacity.
    for (Tap& t : taps[o]) t.weight = static_cast<float>(t.weight / total);
  }
  return taps;
}

}  // namespace

Image resampled(const Image& img, int w, int h) {
  if (w <= 0 || h <= 0 || img.w <= 0 || img.h <= 0)
    throw std::invalid_argument("resampled: empty image or size");
  const auto xs = filter_taps(img.w, w);
  const auto ys = filter_taps(img.h, h);
  // The tent filter splits by axis: widths are scaled first into this intermediate, which keeps
  // the source height, and heights second.
  Image wide(w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba sum;
      for (const Tap& t : xs[x]) {
        const Rgba& p = img.at(t.index, y);
        sum.r += p.r * t.weight, sum.g += p.g * t.weight, sum.b += p.b * t.weight;
        sum.a += p.a * t.weight;
      }
      wide.at(x, y) = sum;
    }
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba sum;
      for (const Tap& t : ys[y]) {
        const Rgba& p = wide.at(x, t.index);
        sum.r += p.r * t.weight, sum.g += p.g * t.weight, sum.b += p.b * t.weight;
        sum.a += p.a * t.weight;
      }
      out.at(x, y) = sum;
    }
  return out;
}

void draw_over(Image& dst, const Image& src, int x, int y) {
  for (int sy = 0; sy < src.h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    for (int sx = 0; sx < src.w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      const Rgba& s = src.at(sx, sy);
      Rgba& d = dst.at(dx, dy);
      // Source colour is added without another multiplication by its alpha. Half-opaque over
      // opaque gives an alpha of 0.5 + 1 × 0.5 = 1.
      const float keep = 1 - s.a;
      d.r = s.r + d.r * keep, d.g = s.g + d.g * keep, d.b = s.b + d.b * keep;
      d.a = s.a + d.a * keep;
    }
  }
}

Image painted(const Image& mask, Rgb colour) {
  Image out(mask.w, mask.h);
  for (std::size_t i = 0; i < mask.px.size(); ++i) {
    const float a = mask.px[i].a;
    out.px[i] = {colour.r / 255.f * a, colour.g / 255.f * a, colour.b / 255.f * a, a};
  }
  return out;
}

Image padded(const Image& img, int left, int top, int right, int bottom) {
  Image out(img.w + left + right, img.h + top + bottom);
  draw_over(out, img, left, top);
  return out;
}

Image blurred(const Image& img, int r) {
  Image out = padded(img, 2 * r, 2 * r, 2 * r, 2 * r);
  // With r at 0 the plain copy comes back, colour included, unlike the black result below.
  if (r <= 0) return out;
  bakecommon::Mask alpha(out.w, out.h);
  for (std::size_t i = 0; i < out.px.size(); ++i) alpha.a[i] = out.px[i].a;
  alpha = bakecommon::blurred(alpha, r);
  for (std::size_t i = 0; i < out.px.size(); ++i) out.px[i] = {0, 0, 0, alpha.a[i]};
  return out;
}

double visible_difference(const Image& a, const Image& b) {
  if (a.w != b.w || a.h != b.h) return 1;
  constexpr float kVisible = 0.125f;  // an eighth of full scale in any channel
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i) {
    const Rgba& p = a.px[i];
    const Rgba& q = b.px[i];
    const float d = std::max(
        {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    // Small deviations don't count, so a result of 0 means no visible change rather than identical
    // pixels.
    if (d > kVisible) ++differing;
  }
  return a.px.empty() ? 0 : static_cast<double>(differing) / a.px.size();
}

}  // namespace picturebake
