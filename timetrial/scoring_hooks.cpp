#include "game/places.h"

namespace game {
void hook_scoring(Hooks&) {}
}  // namespace game
