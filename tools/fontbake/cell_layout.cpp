/*
 * Finds one cell size, pen position and baseline that fit the ink of all glyphs, then works out
 * the advance widths.
 */
#include "tools/fontbake/cell_layout.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace fontbake {

CellLayout lay_out_cells(const std::vector<GlyphMetrics>& glyphs, int space_advance, int outline,
                         int tracking) {
  // The extreme start values let the first inked glyph set all four sides; left still at INT_MAX
  // afterwards means there was none.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const GlyphMetrics& g : glyphs) {
    if (g.ink.empty()) continue;
    left = std::min(left, g.ink.left);
    top = std::min(top, g.ink.top);
    right = std::max(right, g.ink.right);
    bottom = std::max(bottom, g.ink.bottom);
  }
  if (left == INT_MAX) throw std::invalid_argument("no glyph has any ink");

  CellLayout out;
  // Ink left of the pen (outlines, left-leaning glyphs) must stay inside the cell.
  out.pen_x = std::max(0, -left);
  out.baseline_y = -top;
  // right is inclusive, hence the + 1: ink from -2 to 9 gives pen_x 2 and a cell 12 wide.
  out.cell_width = out.pen_x + right + 1;
  out.cell_height = bottom - top + 1;
  auto width_of = [&](int advance, const std::string& what) {
    // An advance of 10 with outline 2 and tracking -1 gives 10 + 4 - 1 = 13.
    const int w = advance + 2 * outline + tracking;
    if (w < 1)
      throw std::invalid_argument(what + " would be " + std::to_string(w) + " pixels wide");
    return w;
  };
  out.widths.reserve(glyphs.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    out.widths.push_back(width_of(glyphs[i].advance, "frame " + std::to_string(i)));
  out.space_width = width_of(space_advance, "the space");
  return out;
}

}  // namespace fontbake
