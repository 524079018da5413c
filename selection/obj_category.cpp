/*
 * Runs a category button from growing in to opening its level board. Each update first handles the
 * touch, then clears the press on release, then eases the size back to set_size. A click needs a
 * press and a release both on the button.
 */
#include "selection/obj_category.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/level_table.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"

namespace game {

void obj_category::on_create() {
  sprite_index = rt().assets().need_sprite("spr_category");
  set_scale(0.1);
}

void obj_category::on_update() {
  eng::Runtime& r = rt();
  const auto& in = r.input();
  image_index = button_name - 1;
  // It reacts while it grows in, with the grow press of every button.
  if (contains(in.touch_x(), in.touch_y())) {
    // A held finger that slides off and back on arms the click again, as pressed_look lasts until
    // release.
    if (in.pressed() || (in.held() && pressed_look)) {
      if (in.pressed()) r.sound().play(r.assets().need_sound("snd_click"), kPriorityClick, false);
      pressed_look = 1;
      clicked = 1;
    } else if (in.released() && clicked) {
      clicked = 0;
      if (button_name >= 1 && button_name <= static_cast<int>(kCategories.size())) {
        // Set along with the screen change because the level board builds its title and grid from
        // it.
        gs(r).category = std::string(kCategories[button_name - 1].key);
        r.goto_screen(rm_levels);
      }
    }
    if (pressed_look) set_scale(std::min(scale() + 0.1, 1.0));
  }
  // Must come after the click test above, which still needs clicked on the release frame.
  if (in.released()) {
    pressed_look = 0;
    clicked = 0;
  }
  if (!pressed_look) {
    if (scale() < set_size && !eng::approx_eq(scale(), set_size))
      set_scale(std::min(scale() + 0.1, set_size));
    else if (scale() > set_size && !eng::approx_eq(scale(), set_size))
      set_scale(std::max(scale() - 0.1, set_size));
  }
}

void obj_category::on_draw(eng::Draw& d) {
  d.sprite_ext(sprite_index, button_name - 1, x, y, image_xscale, image_yscale, 0, eng::kWhite,
               image_alpha);
}

}  // namespace game
