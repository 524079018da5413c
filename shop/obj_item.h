#pragma once
// The four hints the shop sells, one button each, in shop order: the normal and the special
// hint of Challenge, 50:50 and Time Stopper of Time Trial. The owned count is read from
// "Hints" when the button is made; the shop draws its plate with stock, price and count.
#include <string>

#include "shell/hint_kinds.h"
#include "shop/tap_button.h"

namespace game {

class ShopItem : public TapButton {
  KG_OBJECT(ShopItem, TapButton)
 public:
  void on_create() override;
  void on_draw(eng::Draw& d) override;

  std::string name;
  int price = 0;
  int number = 0;  // owned

  // 0 to 3: the item's place in the shop, its row of the hint table.
  virtual int index() const = 0;
  const HintInfo& hint() const { return kHintKinds.at(index()); }

 protected:
  void on_click() override;
};

class obj_item1 : public ShopItem {
  KG_OBJECT(obj_item1, ShopItem)
 public:
  int index() const override { return 0; }
};
class obj_item2 : public ShopItem {
  KG_OBJECT(obj_item2, ShopItem)
 public:
  int index() const override { return 1; }
};
class obj_item3 : public ShopItem {
  KG_OBJECT(obj_item3, ShopItem)
 public:
  int index() const override { return 2; }
};
class obj_item4 : public ShopItem {
  KG_OBJECT(obj_item4, ShopItem)
 public:
  int index() const override { return 3; }
};

}  // namespace game
