/*
 * Sets up the menu's free-hint button. Each click checks the connection anew and either opens the
 * hint shop or shows a message asking for the network.
 */
#include "shop/obj_giftShop.h"

#include "engine/runtime.h"
#include "shell/obj_panel.h"
#include "shell/screens.h"

namespace game {

void obj_giftShop::on_create() {
  BlinkButton::on_create();
  sprite_index = rt().assets().need_sprite("spr_giftShop");
  button_text = "Hint Gratis!";
}

void obj_giftShop::on_click() {
  eng::Runtime& r = rt();
  if (r.services().is_online())
    r.goto_screen(rm_hint_shop);  // at once, without the fade
  else
    message_box(r, "PASTIKAN INTERNET TERSAMBUNG!", PanelType::Message, PanelAction::None,
                PanelAction::None, "", 0);
}

}  // namespace game
