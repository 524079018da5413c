#pragma once
// The bar along the bottom of a question screen (spr_line): the back button and the two hint
// buttons stand in one row on it, the owned counts below them on its light strip, and a box
// that opens over the play area (the clue, "TIME STOPPED") rests just above it.
#include "engine/assets.h"

namespace game {

struct BottomBar {
  double height = 0;      // of the bar's picture
  double hint_row_y = 0;  // the centre of the back and hint buttons
  double label_y = 0;     // the middle of the hint-count labels

  // The y at which a sprite of `box` rests just above the bar, clear of the buttons that rise
  // out of it.
  double box_y(const eng::SpriteInfo& box) const;
};

BottomBar bottom_bar(const eng::Assets& a);

}  // namespace game
