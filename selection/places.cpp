#include "game/places.h"

namespace game {
void place_selection(std::vector<eng::ScreenDef>&) {}
void hook_selection(Hooks&) {}
}  // namespace game
