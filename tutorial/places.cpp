#include "game/places.h"

#include "shell/screens.h"
#include "tutorial/obj_timeline3.h"

namespace game {

void place_tutorial(std::vector<eng::ScreenDef>& screens) {
  add_start(screens[rm_t2_1], start_time_trial_lesson);
}

}  // namespace game
