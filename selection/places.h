#pragma once
// Puts this subsystem's objects and start-up code on the screens it owns.
#include <vector>

#include "shell/game_state.h"
#include "shell/places.h"

namespace game {
void place_selection(std::vector<eng::ScreenDef>& screens);
// Fills in the hooks through which the shell reaches the boards.
void hook_selection(Hooks& hooks);
}  // namespace game
