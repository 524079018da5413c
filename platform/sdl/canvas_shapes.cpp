// Rectangles, rounded rectangles, triangles and lines, as plain coloured triangles.
// Corner coordinates are inclusive pixels, as the hit boxes are: a rectangle from 10 to 19
// covers ten pixels.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/canvas.h"

namespace sdl {
namespace {
constexpr double kLinePiece = 48;  // pixels
}  // namespace

void SdlCanvas::shape(const eng::ShapeDraw& d) {
  if (d.alpha <= 0) return;
  SDL_Color c = vertex_color(d.color, d.alpha);
  switch (d.shape) {
    case eng::Shape::Rect:
      rect_shape(d, c);
      break;
    case eng::Shape::RoundRect:
      round_rect_shape(d, c);
      break;
    case eng::Shape::Triangle:
      if (d.outline) {
        line_shape(d.x1, d.y1, d.x2, d.y2, d.width, c);
        line_shape(d.x2, d.y2, d.x3, d.y3, d.width, c);
        line_shape(d.x3, d.y3, d.x1, d.y1, d.width, c);
      } else {
        auto f = [](double x, double y) { return SDL_FPoint{float(x), float(y)}; };
        triangle(f(d.x1, d.y1), f(d.x2, d.y2), f(d.x3, d.y3), c);
      }
      break;
    case eng::Shape::Line:
      line_shape(d.x1, d.y1, d.x2, d.y2, d.width, c);
      break;
  }
  flush(nullptr, c.a == 255);
}

void SdlCanvas::fill_rects(const SDL_FRect* rects, int n, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(
      renderer_, c.a == 255 && blend_ == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : blend_);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(renderer_, rects, n);
}

void SdlCanvas::rect_shape(const eng::ShapeDraw& d, SDL_Color c) {
  // Edges on whole pixels, as the sprites' are.
  float l = std::round(std::min(d.x1, d.x2)), r = std::round(std::max(d.x1, d.x2)) + 1;
  float t = std::round(std::min(d.y1, d.y2)), b = std::round(std::max(d.y1, d.y2)) + 1;
  float w = std::max(1.0f, std::round(static_cast<float>(d.width)));
  if (!d.outline || 2 * w >= r - l || 2 * w >= b - t) {
    SDL_FRect all{l, t, r - l, b - t};
    fill_rects(&all, 1, c);
    return;
  }
  const SDL_FRect sides[4] = {{l, t, r - l, w},
                              {l, b - w, r - l, w},
                              {l, t + w, w, b - t - 2 * w},
                              {r - w, t + w, w, b - t - 2 * w}};
  fill_rects(sides, 4, c);
}

void SdlCanvas::round_rect_shape(const eng::ShapeDraw& d, SDL_Color c) {
  // Edges on whole pixels, as a plain rectangle's: bands that met between pixels would each
  // round their own way and leave a column of the background where a corner meets the middle.
  double l = std::round(std::min(d.x1, d.x2)), r = std::round(std::max(d.x1, d.x2)) + 1;
  double t = std::round(std::min(d.y1, d.y2)), b = std::round(std::max(d.y1, d.y2)) + 1;
  double rad = std::clamp(d.radius, 0.0, std::min(r - l, b - t) / 2);
  if (rad < 0.5) {
    rect_shape(d, c);
    return;
  }
  const int segs = std::clamp(static_cast<int>(rad / 2) + 2, 3, 16);  // per quarter
  // The border, clockwise from the top of the top-right corner, inset by `in`.
  auto border = [&](double in, double radius, std::size_t at) {
    const double cx[4] = {r - in - radius, r - in - radius, l + in + radius, l + in + radius};
    const double cy[4] = {t + in + radius, b - in - radius, b - in - radius, t + in + radius};
    for (int corner = 0; corner < 4; ++corner)
      for (int i = 0; i <= segs; ++i) {
        double a = (270.0 + 90.0 * corner + 90.0 * i / segs) * std::numbers::pi / 180.0;
        outline_[at++] = {float(cx[corner] + radius * std::cos(a)),
                          float(cy[corner] + radius * std::sin(a))};
      }
  };
  const std::size_t n = 4 * (segs + 1);
  outline_.resize(2 * n);
  border(0, rad, 0);
  if (!d.outline) {
    // Three rectangles and four small corner fans: software rasterisers walk each
    // triangle's bounding box, so long thin fan triangles would cost many times the area.
    auto f = [](double x) { return static_cast<float>(x); };
    const SDL_FRect bands[3] = {{f(l + rad), f(t), f(r - l - 2 * rad), f(b - t)},
                                {f(l), f(t + rad), f(rad), f(b - t - 2 * rad)},
                                {f(r - rad), f(t + rad), f(rad), f(b - t - 2 * rad)}};
    fill_rects(bands, 3, c);
    const SDL_FPoint centres[4] = {{float(r - rad), float(t + rad)},
                                   {float(r - rad), float(b - rad)},
                                   {float(l + rad), float(b - rad)},
                                   {float(l + rad), float(t + rad)}};
    for (int corner = 0; corner < 4; ++corner)
      for (int i = 0; i < segs; ++i) {
        std::size_t at = static_cast<std::size_t>(corner * (segs + 1) + i);
        triangle(centres[corner], outline_[at], outline_[at + 1], c);
      }
    return;
  }
  double w = std::max(1.0, d.width);
  border(w, std::max(0.0, rad - w), n);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    triangle(outline_[i], outline_[j], outline_[n + j], c);
    triangle(outline_[n + j], outline_[n + i], outline_[i], c);
  }
}

void SdlCanvas::line_shape(double x1, double y1, double x2, double y2, double width, SDL_Color c) {
  // Through pixel centres, so a one-pixel line at y = 10 fills row 10 exactly.
  x1 += 0.5, y1 += 0.5, x2 += 0.5, y2 += 0.5;
  double half = std::max(0.5, width / 2);
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  double nx = 0, ny = half, ex = half, ey = 0;
  if (len > 1e-9) {
    nx = -dy / len * half, ny = dx / len * half;
    ex = ey = 0;
  } else {
    ex = half;  // a dot: a square of the line's width
  }
  auto p = [](double x, double y) { return SDL_FPoint{float(x), float(y)}; };
  // Long slanted lines go in short pieces, for the same bounding-box reason as above.
  const int pieces = std::max(1, static_cast<int>(len / kLinePiece));
  for (int i = 0; i < pieces; ++i) {
    double f0 = static_cast<double>(i) / pieces, f1 = static_cast<double>(i + 1) / pieces;
    double ax = x1 + dx * f0, ay = y1 + dy * f0, bx = x1 + dx * f1, by = y1 + dy * f1;
    double e0 = i == 0 ? 1 : 0, e1 = i == pieces - 1 ? 1 : 0;
    SDL_FPoint a = p(ax + nx - ex * e0, ay + ny - ey * e0),
               b = p(bx + nx + ex * e1, by + ny + ey * e1);
    SDL_FPoint cc = p(bx - nx + ex * e1, by - ny + ey * e1),
               dd = p(ax - nx - ex * e0, ay - ny - ey * e0);
    triangle(a, b, cc, c);
    triangle(cc, dd, a, c);
  }
}

}  // namespace sdl
