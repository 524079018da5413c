#pragma once
#include "engine/runtime.h"

namespace game {
// Gives the runtime the game: its screens and the order of object types.
void install(eng::Runtime& rt);
// A game start: fresh shared state, then `screen` (the splash unless a tool asks otherwise).
void start(eng::Runtime& rt, int screen = 0);
}  // namespace game
