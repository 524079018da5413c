#pragma once
// The shop's way to coins: asks whether to watch a rewarded video, within the day's allowance.
#include "shop/tap_button.h"

namespace game {

class obj_play_video : public BlinkButton {
  KG_OBJECT(obj_play_video, BlinkButton)
 public:
  void on_create() override;

 protected:
  void on_click() override;
  const char* label() const override { return "PLAY VIDEO#FOR#FREE COIN!"; }
  bool label_below() const override { return true; }
};

}  // namespace game
