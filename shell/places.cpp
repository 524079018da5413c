#include "game/places.h"

#include <array>

#include "shell/obj_background.h"
#include "shell/screens.h"

namespace game {

void place_shell(std::vector<eng::ScreenDef>& screens) {
  for (auto& s : screens)
    s.placed.push_back([](eng::Runtime& rt) { rt.create<obj_background>(0, 0); });
}

int type_rank(std::string_view type) {
  // Types not listed run after the listed ones, in creation order.
  static constexpr std::array<std::string_view, 1> kOrder = {"obj_background"};
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == type) return static_cast<int>(i);
  return static_cast<int>(kOrder.size());
}

}  // namespace game
