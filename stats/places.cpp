#include "game/places.h"

namespace game {
void place_stats(std::vector<eng::ScreenDef>&) {}
}  // namespace game
