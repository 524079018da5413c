/*
 * Softens a coverage mask by averaging along rows and then columns, which equals averaging over a
 * square but reads far fewer samples.
 */
#include "tools/bakecommon/image.h"

namespace bakecommon {
namespace {

Mask box_pass(const Mask& m, int r, bool horizontal) {
  Mask out(m.w, m.h);
  const float n = static_cast<float>(2 * r + 1);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float sum = 0;
      // Samples past the edge add 0 while n stays 2r + 1, so coverage fades near the border.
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

}  // namespace bakecommon
