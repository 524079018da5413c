#pragma once
#include "engine/runtime.h"

namespace game {
// Menu screens: the menu track runs on without a break; starts if music is on.
void start_menu_music(eng::Runtime& rt, bool reread_setting);
// Play screens: the menu track stops.
void stop_menu_music(eng::Runtime& rt);
}  // namespace game
