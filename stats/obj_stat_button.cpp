#include "stats/obj_stat_button.h"

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/screens.h"

namespace game {

void obj_stat_button::on_create() {
  sprite_index = rt().assets().need_sprite("spr_stat_button");
  set_size = grow_limit = 0.8;  // a grow press that does not grow
  image_xscale = image_yscale = 0.8;
  button_text = "Lihat Statistik Permainan!";
  gs(rt()).answered = 0;
}

void obj_stat_button::on_click() { rt().goto_screen(rm_stat); }

}  // namespace game
