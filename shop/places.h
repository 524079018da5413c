#pragma once
// Puts this subsystem's objects and start-up code on the screens it owns.
#include <vector>

#include "shell/places.h"

namespace game {
void place_shop(std::vector<eng::ScreenDef>& screens);
}  // namespace game
