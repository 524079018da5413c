#include "tutorial/places.h"

#include "shell/screens.h"
#include "tutorial/obj_timeline.h"
#include "tutorial/obj_timeline2.h"
#include "tutorial/obj_timeline3.h"

namespace game {

void place_tutorial(std::vector<eng::ScreenDef>& screens) {
  // The Challenge lessons' guides stand on their screens before the question is opened.
  screens[rm_t1_1].placed.push_back([](eng::Runtime& rt) { rt.create<obj_timeline>(0, 0); });
  screens[rm_t1_2].placed.push_back([](eng::Runtime& rt) { rt.create<obj_timeline2>(0, 0); });
  add_start(screens[rm_t2_1], start_time_trial_lesson);
}

}  // namespace game
