#pragma once
// The owned-hint counts under the hint buttons of a question, side by side on the bottom bar.
#include <span>
#include <string>

#include "engine/draw.h"
#include "engine/runtime.h"

namespace game {

struct HintLabel {
  std::string name;   // "NORMAL HINT:"
  int count = 0;      // drawn right after the name
  double left = 0;    // where the label would start under its button
  eng::Color name_color, count_color;
};

// Lefts for labels given left to right: each where it asks to be, unless that would run it
// into its neighbour or off the screen; then the row moves apart and in, keeping its order.
void place_hint_labels(const eng::Draw& d, std::span<HintLabel> labels, double min_left,
                       double max_right);

// Where the row may begin: right of the back button on the bar, when there is one.
double hint_labels_left(eng::Runtime& rt);

// Draws the labels, placed, on the line `y` (middle-aligned) in the current font, or in
// `smaller` when the row would not fit in it.
void draw_hint_labels(eng::Draw& d, std::span<HintLabel> labels, double min_left, double y,
                      eng::FontId smaller);

}  // namespace game
