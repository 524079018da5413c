#include "tutorial/spotlight.h"

#include <algorithm>
#include <cmath>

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

void draw_dim(eng::Draw& d, std::span<const eng::Rect> areas, std::span<const eng::Rect> lit,
              std::vector<eng::Rect>& scratch) {
  scratch.clear();
  for (const eng::Rect& a : areas) subtract_rects(a, lit, scratch);
  d.set_color(eng::kBlack);
  d.set_alpha(kDimAlpha);
  // A filled rectangle takes in its far edges; cells that meet share an edge, so each stops one
  // pixel short of it and no line is dimmed twice.
  for (const eng::Rect& r : scratch) {
    const double l = std::round(r.left), t = std::round(r.top);
    const double rr = std::round(r.right) - 1, b = std::round(r.bottom) - 1;
    if (rr >= l && b >= t) d.rect(l, t, rr, b, false);
  }
  d.reset();
}

}  // namespace game
