#pragma once
#include <string>

#include "engine/runtime.h"

namespace game {
// Menu screens: the menu track runs on without a break; starts if music is on.
void start_menu_music(eng::Runtime& rt, bool reread_setting);
// Play screens: the menu track stops.
void stop_menu_music(eng::Runtime& rt);
// The one-line notice under the studio's logo.
std::string notice_line();
}  // namespace game
