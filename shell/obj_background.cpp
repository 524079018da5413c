/*
 * Gives the backdrop its sprite and a very large depth.
 */
#include "shell/obj_background.h"

#include "engine/runtime.h"

namespace game {

void obj_background::on_create() {
  sprite_index = rt().assets().need_sprite("spr_background");
  depth = 1000000;
}

}  // namespace game
