#pragma once
#include "shell/button.h"

namespace game {

// The back button of a screen; it also answers the back key.
class obj_backtomenu : public obj_buttonMenu {
  KG_OBJECT(obj_backtomenu, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;
  int rm = 0;  // back target

 protected:
  void on_click() override;

 private:
  void go_back(bool by_key);
};

}  // namespace game
