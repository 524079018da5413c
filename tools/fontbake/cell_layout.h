#pragma once
// Where the glyphs of a sprite font sit in their cells. All cells of a strip share one size
// and one baseline; each glyph's pen origin sits at the same x in its cell, so the game
// places a glyph by the left edge of its cell and advances by the glyph's width.
#include <vector>

namespace fontbake {

// Inked pixels of one composed glyph (fill, outline and shadow), relative to its pen origin
// (x) and its baseline (y, downward positive). Right and bottom are inclusive.
struct InkBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
};

struct GlyphMetrics {
  int advance = 0;  // the face's advance, without outline
  InkBox ink;
};

struct CellLayout {
  int cell_width = 0, cell_height = 0;
  int pen_x = 0;       // pen origin inside every cell
  int baseline_y = 0;  // baseline inside every cell
  std::vector<int> widths;
  int space_width = 0;
};

// An outline of width o widens every glyph by o on each side, so a glyph advances by its
// face advance + 2·o, plus `tracking` (negative to pull outlined letters closer). Throws
// std::invalid_argument when no glyph has ink or a width would not be positive.
CellLayout lay_out_cells(const std::vector<GlyphMetrics>& glyphs, int space_advance, int outline,
                         int tracking);

}  // namespace fontbake
