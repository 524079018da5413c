#include "shop/places.h"

#include "engine/runtime.h"
#include "shell/screens.h"
#include "shop/obj_giftShop.h"
#include "shop/obj_hint_shop.h"

namespace game {
void place_shop(std::vector<eng::ScreenDef>& screens) {
  screens[rm_hint_shop].placed.push_back([](eng::Runtime& rt) { rt.create<obj_hint_shop>(0, 0); });
  // The middle of the menu's bottom bar, on its top edge, between credits and exit.
  add_start(screens[rm_menu], [](eng::Runtime& rt) {
    const auto& bar = rt.assets().sprite_info(rt.assets().need_sprite("spr_line"));
    rt.create<obj_giftShop>(eng::kLayoutWidth / 2.0, eng::kLayoutHeight - bar.height);
  });
}
}  // namespace game
