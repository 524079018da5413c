#include <array>

#include "game/places.h"

namespace game {

int type_rank(std::string_view type) {
  // The controller runs first in every phase: it freezes the screen before anything moves.
  // The panel runs before its buttons, so a closing starts in the frame after the release.
  // Types not listed run after the listed ones, in creation order.
  static constexpr std::array<std::string_view, 2> kOrder = {"obj_ctrlPause", "obj_panel"};
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == type) return static_cast<int>(i);
  return static_cast<int>(kOrder.size());
}

}  // namespace game
