#pragma once
// The free-hint button on the main menu: the way into the hint shop, which needs the network
// (its coins come from videos).
#include "shop/tap_button.h"

namespace game {

class obj_giftShop : public BlinkButton {
  KG_OBJECT(obj_giftShop, BlinkButton)
 public:
  void on_create() override;

 protected:
  void on_click() override;
  const char* label() const override { return "FREE HINT!"; }
  bool label_below() const override { return false; }
};

}  // namespace game
