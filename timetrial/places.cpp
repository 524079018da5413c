#include "game/places.h"

namespace game {
void place_timetrial(std::vector<eng::ScreenDef>&) {}
void hook_timetrial(Hooks&) {}
}  // namespace game
