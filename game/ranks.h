#pragma once
#include <string_view>

namespace game {
// The fixed order in which object types run within a frame phase.
int type_rank(std::string_view type);
}  // namespace game
