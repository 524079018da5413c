/*
 * Fills a shop button from the table row its index() picks, with the owned count from the save
 * file, and hands a click to the shop, which decides about the sale.
 */
#include "shop/obj_item.h"

#include <algorithm>
#include <array>

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "shell/game_state.h"
#include "shell/save.h"
#include "shop/obj_hint_shop.h"

namespace game {

namespace {
struct ItemDef {
  const char* name;
  int price;
};
// Rows stand in index() order, 0 to 3; the same index picks the icon's frame and the saved count,
// so reordering means changing all of them.
constexpr std::array<ItemDef, 4> kItems{
    {{"NORMAL HINT", 2}, {"SPECIAL HINT", 3}, {"50 | 50", 2}, {"TIME STOPPER", 3}}};
}  // namespace

// Shop indexes start at 0, the saved hints at 1. Purchases write through this key too.
std::string hint_key(int k) { return store::key("Hint", k + 1); }

void ShopItem::on_create() {
  TapButton::on_create();
  eng::Runtime& r = rt();
  sprite_index = r.assets().need_sprite("spr_shop_item");
  name = kItems[index()].name;
  price = kItems[index()].price;
  number = read_count(r, store::kSaveFile, "Hints", hint_key(index()), 0);
  grow_in();
}

void ShopItem::on_draw(eng::Draw& d) {
  TapButton::on_draw(d);
  // The hint's picture sits on the plate and sinks with it when pressed.
  const double sink = image_index == 2 ? 3 : 0;
  d.sprite_ext(d.assets().need_sprite("spr_shop_icon"), index(), x, y + sink * scale(), scale(),
               scale(), 0, eng::kWhite, 1);
}

void ShopItem::on_click() {
  if (auto* shop = rt().first<obj_hint_shop>()) shop->ask_to_buy(*this);
}

}  // namespace game
