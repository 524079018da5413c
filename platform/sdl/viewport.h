#pragma once
// Where the 720x1280 layout sits inside a window: as large as fits, aspect kept, centred,
// bars on the two other sides (the canvas fills them with the screen's background). Rendering
// and input share it so a touch lands on what is drawn under it.
#include <algorithm>
#include <cmath>

#include "engine/types.h"

namespace sdl {

struct Viewport {
  int window_w = eng::kLayoutWidth, window_h = eng::kLayoutHeight;  // in event units
  int x = 0, y = 0, w = eng::kLayoutWidth, h = eng::kLayoutHeight;  // the layout's box

  static Viewport letterbox(int window_w, int window_h) {
    Viewport v;
    v.window_w = std::max(1, window_w);
    v.window_h = std::max(1, window_h);
    double scale = std::min(static_cast<double>(v.window_w) / eng::kLayoutWidth,
                            static_cast<double>(v.window_h) / eng::kLayoutHeight);
    v.w = std::max(1, static_cast<int>(std::lround(eng::kLayoutWidth * scale)));
    v.h = std::max(1, static_cast<int>(std::lround(eng::kLayoutHeight * scale)));
    v.x = (v.window_w - v.w) / 2;
    v.y = (v.window_h - v.h) / 2;
    return v;
  }

  // Window coordinates to layout pixels; points on the bars map outside 0..720 x 0..1280.
  double layout_x(double wx) const { return (wx - x) * eng::kLayoutWidth / w; }
  double layout_y(double wy) const { return (wy - y) * eng::kLayoutHeight / h; }
};

}  // namespace sdl
