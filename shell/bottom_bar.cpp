#include "shell/bottom_bar.h"

#include "engine/types.h"

namespace game {

namespace {
// The button row stands above the bar's middle, leaving the strip below it for the counts.
constexpr double kRowLift = 20;
constexpr double kLabelLift = 20;  // the counts' middle above the screen's bottom edge
constexpr double kBoxGap = 12;     // between a box over the play area and the bar
}  // namespace

double BottomBar::box_y(const eng::SpriteInfo& box) const {
  return eng::kLayoutHeight - height - kBoxGap - box.height + box.yorigin;
}

BottomBar bottom_bar(const eng::Assets& a) {
  BottomBar bar;
  bar.height = a.sprite_info(a.need_sprite("spr_line")).height;
  bar.hint_row_y = eng::kLayoutHeight - bar.height / 2.0 - kRowLift;
  bar.label_y = eng::kLayoutHeight - kLabelLift;
  return bar;
}

}  // namespace game
