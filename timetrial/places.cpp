/*
 * Starts a run on the rm_fulltime screen and tells the shell whether a question is showing, which
 * needs a box, a count_stop other than -1 and quest_show at 1.
 */
#include "timetrial/places.h"

#include "engine/runtime.h"
#include "shell/screens.h"
#include "timetrial/obj_questBox2.h"
#include "timetrial/question_bank.h"

namespace game {

void place_timetrial(std::vector<eng::ScreenDef>& screens) {
  add_start(screens[rm_fulltime], start_run);
}

void hook_timetrial(Hooks& hooks) {
  hooks.run_question_shown = [](eng::Runtime& rt) {
    auto* box = rt.first<obj_questBox2>();
    return box != nullptr && box->count_stop != -1 && box->quest_show == 1;
  };
}

}  // namespace game
