/*
 * Adds an obj_levels to five screens and installs the factory through which the shell makes
 * run-length buttons without knowing their type.
 */
#include "selection/places.h"

#include "engine/runtime.h"
#include "selection/obj_levels.h"
#include "selection/obj_select_quest.h"
#include "shell/screens.h"

namespace game {

void place_selection(std::vector<eng::ScreenDef>& screens) {
  for (int s : {rm_mode, rm_category, rm_levels, rm_submode, rm_tutorial})
    screens[s].placed.push_back([](eng::Runtime& rt) { rt.create<obj_levels>(0, 0); });
}

void hook_selection(Hooks& hooks) {
  hooks.make_run_length_button = [](eng::Runtime& rt, double x, double y, int run_length,
                                    int index) {
    auto* b = rt.create<obj_select_quest>(x, y);
    b->button_name = std::to_string(run_length);
    // The caption shows the run length, but a click stores this index in pilihan.
    b->index = index;
  };
}

}  // namespace game
