#pragma once
// The clear button: empties the answer row down to the letters the normal hint revealed.
#include "shell/button.h"

namespace game {

class obj_clear : public obj_buttonMenu {
  KG_OBJECT(obj_clear, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;

 protected:
  void on_click() override;
};

}  // namespace game
