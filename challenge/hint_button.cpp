/*
 * Each frame the derived hint's usable() decides between the grey frame 3, with the click state
 * reset, and the base button's own update.
 */
#include "challenge/hint_button.h"

#include "challenge/obj_questBox.h"
#include "engine/runtime.h"

namespace game {

void ChallengeHint::look(const char* sprite, const char* tooltip) {
  sprite_index = rt().assets().need_sprite(sprite);
  set_size = grow_limit = 1;
  button_text = tooltip;
}

void ChallengeHint::on_update() {
  auto* box = rt().first<obj_questBox>();
  if (box == nullptr || !usable(*box)) {
    image_index = 3;
    clicked = 0;
    return;
  }
  obj_buttonInfo::on_update();
}

}  // namespace game
