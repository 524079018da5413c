#pragma once
// Frames composed in the shared premultiplied float images: scaling and layering here keep
// semi-transparent edges exact on a transparent frame.
#include "tools/bakecommon/image.h"

namespace picturebake {

using bakecommon::Image;
using bakecommon::Rgb;
using bakecommon::Rgba;

// Inclusive pixel box; `empty` when nothing is drawn.
struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0 || y1 < y0; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// The box of pixels whose opacity is above `min_alpha`.
Box ink_box(const Image& img, float min_alpha = 0.02f);
Image cropped(const Image& img, const Box& box);
// Smooth rescale: a tent filter widened to the source footprint when shrinking, so both
// enlarging and shrinking stay free of jaggies and shimmer.
Image resampled(const Image& img, int w, int h);
// `src` laid over `dst` with its top-left corner at (x, y); pixels outside are dropped.
void draw_over(Image& dst, const Image& src, int x, int y);
// A coverage mask (the alpha of `mask`) painted in one colour.
Image painted(const Image& mask, Rgb colour);
// The opacity of `img` (colour dropped) under two box blurs of radius `r`, close enough to a
// Gaussian for a soft shadow; 2 × `r` pixels larger on every side.
Image blurred(const Image& img, int r);
// `img` with transparent margins around it.
Image padded(const Image& img, int left, int top, int right, int bottom);
// Share of pixels that differ visibly between two images of one size.
double visible_difference(const Image& a, const Image& b);

}  // namespace picturebake
