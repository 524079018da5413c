#include "shop/obj_item.h"

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "shell/save.h"
#include "shop/obj_hint_shop.h"

namespace game {

void ShopItem::on_create() {
  TapButton::on_create();
  eng::Runtime& r = rt();
  sprite_index = r.assets().need_sprite("spr_shop_item");
  name = hint().shop_name;
  price = hint().price;
  number = owned_hints(r, hint().kind);
  grow_in();
}

void ShopItem::on_draw(eng::Draw& d) {
  TapButton::on_draw(d);
  // The hint's picture sits on the plate and sinks with it when pressed.
  const double sink = image_index == 2 ? 3 : 0;
  d.sprite_ext(d.assets().need_sprite("spr_shop_icon"), hint().icon_frame, x, y + sink * scale(),
               scale(), scale(), 0, eng::kWhite, 1);
}

void ShopItem::on_click() {
  if (auto* shop = rt().first<obj_hint_shop>()) shop->ask_to_buy(*this);
}

}  // namespace game
