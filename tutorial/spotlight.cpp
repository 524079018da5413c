#include "tutorial/spotlight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/runtime.h"

namespace game {

namespace {
bool covers(const eng::Rect& r, double x, double y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
}  // namespace

void subtract_rects(const eng::Rect& area, std::span<const eng::Rect> holes,
                    std::vector<eng::Rect>& out) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  // The edges of the holes cut the area into a grid; a cell is kept unless a hole covers it,
  // and the kept cells of a row are joined.
  double xs[34], ys[34];
  int nx = 0, ny = 0;
  xs[nx++] = area.left;
  xs[nx++] = area.right;
  ys[ny++] = area.top;
  ys[ny++] = area.bottom;
  for (const eng::Rect& h : holes) {
    if (nx + 2 > 34 || ny + 2 > 34) break;
    for (double v : {h.left, h.right})
      if (v > area.left && v < area.right) xs[nx++] = v;
    for (double v : {h.top, h.bottom})
      if (v > area.top && v < area.bottom) ys[ny++] = v;
  }
  std::sort(xs, xs + nx);
  std::sort(ys, ys + ny);
  nx = static_cast<int>(std::unique(xs, xs + nx) - xs);
  ny = static_cast<int>(std::unique(ys, ys + ny) - ys);
  for (int j = 0; j + 1 < ny; ++j) {
    const double cy = (ys[j] + ys[j + 1]) / 2;
    int run = -1;
    for (int i = 0; i + 1 <= nx; ++i) {
      bool keep = false;
      if (i + 1 < nx) {
        const double cx = (xs[i] + xs[i + 1]) / 2;
        keep = std::none_of(holes.begin(), holes.end(),
                            [&](const eng::Rect& h) { return covers(h, cx, cy); });
      }
      if (keep && run < 0) run = i;
      if (!keep && run >= 0) {
        out.push_back({xs[run], ys[j], xs[i], ys[j + 1]});
        run = -1;
      }
    }
  }
}

eng::Rect object_rect(const eng::Object& o) {
  if (o.sprite_index == eng::kNone) return {o.x, o.y, o.x, o.y};
  const auto& info = o.rt().assets().sprite_info(o.sprite_index);
  const double left = o.x - info.xorigin * o.image_xscale;
  const double top = o.y - info.yorigin * o.image_yscale;
  return {left, top, left + info.width * o.image_xscale, top + info.height * o.image_yscale};
}

double spot_radius(const eng::Rect& r) {
  const double w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return 0;
  // A small square part is a round button; anything larger or longer (a picture card, a row)
  // a panel with softly rounded corners.
  if (std::fabs(w - h) <= 0.15 * std::max(w, h) && std::max(w, h) <= kSpotButton)
    return std::min(w, h) / 2;
  return std::min(kSpotCorner, std::min(w, h) / 2);
}

namespace {

// The clear distance between two parts; 0 where they touch or overlap.
double gap(const eng::Rect& a, const eng::Rect& b) {
  const double dx = std::max(a.left - b.right, b.left - a.right);
  const double dy = std::max(a.top - b.bottom, b.top - a.bottom);
  return std::max(0.0, std::max(dx, dy));
}

bool inside(const eng::Rect& a, const eng::Rect& area) {
  return a.left >= area.left && a.right <= area.right && a.top >= area.top &&
         a.bottom <= area.bottom;
}

eng::Rect grown(const eng::Rect& r, double by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

eng::Rect whole(const eng::Rect& r) {
  return {std::round(r.left), std::round(r.top), std::round(r.right), std::round(r.bottom)};
}

// The dim around one lit part, inside its feathered box `e`: rings two pixels wide (one where
// the edge is narrow), darker outward, then full dim in the box's corners beyond the last ring.
void draw_soft_edge(eng::Draw& d, const eng::Rect& lit, const eng::Rect& e, int feather) {
  const double radius = spot_radius(lit);
  const int step = feather >= 4 ? 2 : 1, rings = feather / step;
  for (int j = 1; j <= rings; ++j) {
    const eng::Rect ring = grown(lit, j * step);
    d.set_alpha(kDimAlpha * (j - 0.5) / rings);
    d.round_rect(ring.left, ring.top, ring.right - 1, ring.bottom - 1, radius + j * step, true,
                 step);
  }
  d.set_alpha(kDimAlpha);
  const double rad = std::min(radius + feather, std::min(e.right - e.left, e.bottom - e.top) / 2);
  constexpr int kSegments = 12;  // per quarter circle
  const double cx[4] = {e.right - rad, e.right - rad, e.left + rad, e.left + rad};
  const double cy[4] = {e.top + rad, e.bottom - rad, e.bottom - rad, e.top + rad};
  const double px[4] = {e.right, e.right, e.left, e.left};
  const double py[4] = {e.top, e.bottom, e.bottom, e.top};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < kSegments; ++i) {
      const double a0 = (270.0 + 90.0 * c + 90.0 * i / kSegments) * std::numbers::pi / 180.0;
      const double a1 = (270.0 + 90.0 * c + 90.0 * (i + 1) / kSegments) * std::numbers::pi / 180.0;
      d.triangle(px[c], py[c], cx[c] + rad * std::cos(a0), cy[c] + rad * std::sin(a0),
                 cx[c] + rad * std::cos(a1), cy[c] + rad * std::sin(a1), false);
    }
}

}  // namespace

void draw_dim(eng::Draw& d, std::span<const eng::Rect> areas, std::span<const eng::Rect> lit,
              std::vector<eng::Rect>& scratch) {
  // A lit part gets its own shape and a soft edge where its feathered box lies wholly in one
  // dimmed area; the edge narrows to half the gap to a neighbour, so no two edges meet. A part
  // touching another, or reaching out of the dimmed area, stays a plain rectangle.
  std::array<eng::Rect, kMaxSpots> holes{}, soft{};
  std::array<int, kMaxSpots> feather{};
  const bool shaped = lit.size() <= kMaxSpots;
  const std::size_t n = shaped ? lit.size() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const eng::Rect part = whole(lit[i]);
    double room = kSpotFeather;
    for (std::size_t k = 0; k < n; ++k)
      if (k != i) room = std::min(room, std::floor(gap(part, whole(lit[k])) / 2));
    int f = static_cast<int>(room);
    if (f >= 4) f -= f % 2;  // whole rings of two pixels
    const eng::Rect e = grown(part, f);
    // Past the screen's edges the soft edge is simply not seen.
    const eng::Rect seen{std::max(e.left, 0.0), std::max(e.top, 0.0),
                         std::min<double>(e.right, eng::kLayoutWidth),
                         std::min<double>(e.bottom, eng::kLayoutHeight)};
    const bool ok = f >= 1 && std::any_of(areas.begin(), areas.end(),
                                          [&](const eng::Rect& a) { return inside(seen, a); });
    feather[i] = ok ? f : 0;
    soft[i] = part;
    holes[i] = ok ? e : lit[i];
  }
  scratch.clear();
  const std::span<const eng::Rect> cut = shaped ? std::span<const eng::Rect>(holes.data(), n) : lit;
  for (const eng::Rect& a : areas) subtract_rects(a, cut, scratch);
  d.set_color(eng::kBlack);
  d.set_alpha(kDimAlpha);
  // A filled rectangle takes in its far edges; cells that meet share an edge, so each stops one
  // pixel short of it and no line is dimmed twice.
  for (const eng::Rect& r : scratch) {
    const double l = std::round(r.left), t = std::round(r.top);
    const double rr = std::round(r.right) - 1, b = std::round(r.bottom) - 1;
    if (rr >= l && b >= t) d.rect(l, t, rr, b, false);
  }
  for (std::size_t i = 0; i < n; ++i)
    if (feather[i] > 0) draw_soft_edge(d, soft[i], holes[i], feather[i]);
  d.reset();
}

}  // namespace game
