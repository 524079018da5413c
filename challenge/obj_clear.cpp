#include "challenge/obj_clear.h"

#include "challenge/obj_inputBoxes.h"
#include "engine/runtime.h"
#include "shell/game_state.h"

namespace game {

void obj_clear::on_create() {
  sprite_index = rt().assets().need_sprite("spr_clear");
  set_size = grow_limit = 0.8;
  image_xscale = image_yscale = 0.8;
}

void obj_clear::on_update() {
  // Once the question is answered it no longer reacts.
  if (gs(rt()).answered == 0) obj_buttonMenu::on_update();
}

void obj_clear::on_click() {
  if (auto* row = rt().first<obj_inputBoxes>()) row->clear();
}

}  // namespace game
