#pragma once
// Each subsystem puts its objects and start-up code on the screens it owns.
#include <string_view>
#include <vector>

#include "engine/runtime.h"

namespace game {
void place_shell(std::vector<eng::ScreenDef>& screens);
// The fixed order in which object types run within a frame phase.
int type_rank(std::string_view type);
}  // namespace game
