/*
 * Gives the shell two functions that create the score counter and the reward display at a position
 * it chooses.
 */
#include "engine/runtime.h"
#include "timetrial/obj_bonus_draw.h"
#include "timetrial/obj_scoring.h"
#include "timetrial/places.h"

namespace game {
void hook_scoring(Hooks& hooks) {
  hooks.make_score_counter = [](eng::Runtime& rt, double x, double y) {
    rt.create<obj_scoring>(x, y);
  };
  hooks.make_reward_display = [](eng::Runtime& rt, double x, double y) {
    rt.create<obj_bonus_draw>(x, y);
  };
}
}  // namespace game
