#include "shell/hint_labels.h"

#include <algorithm>
#include <vector>

#include "engine/types.h"
#include "shell/obj_backtomenu.h"

namespace game {

namespace {
constexpr double kGap = 24;     // between two labels
constexpr double kMargin = 12;  // from the screen's right edge

double label_width(const eng::Draw& d, const HintLabel& l) {
  return d.text_width(l.name) + d.text_width(std::to_string(l.count));
}
}  // namespace

void place_hint_labels(const eng::Draw& d, std::span<HintLabel> labels, double min_left,
                       double max_right) {
  if (labels.empty()) return;
  // From the right: none past the edge, none over the next one.
  double limit = max_right;
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
    it->left = std::min(it->left, limit - label_width(d, *it));
    limit = it->left - kGap;
  }
  // From the left: none over the back button's place, none over the one before.
  double floor = min_left;
  for (HintLabel& l : labels) {
    l.left = std::max(l.left, floor);
    floor = l.left + label_width(d, l) + kGap;
  }
}

double hint_labels_left(eng::Runtime& rt) {
  const auto* back = rt.first<obj_backtomenu>();
  if (back == nullptr) return kMargin;
  return back->x + back->sprite_width() * back->image_xscale / 2 + kMargin;
}

void draw_hint_labels(eng::Draw& d, std::span<HintLabel> labels, double min_left, double y,
                      eng::FontId smaller) {
  const double max_right = eng::kLayoutWidth - kMargin;
  double row = -kGap;
  for (const HintLabel& l : labels) row += label_width(d, l) + kGap;
  if (row > max_right - min_left) {
    // Lefts asked for in the larger type stay centred on their buttons in the smaller.
    std::vector<double> half;
    for (const HintLabel& l : labels) half.push_back(label_width(d, l) / 2);
    d.set_font(smaller);
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i].left += half[i] - label_width(d, labels[i]) / 2;
  }
  place_hint_labels(d, labels, min_left, max_right);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  for (const HintLabel& l : labels) {
    d.set_color(l.name_color);
    d.text(l.left, y, l.name);
    d.set_color(l.count_color);
    d.text(l.left + d.text_width(l.name), y, std::to_string(l.count));
  }
}

}  // namespace game
