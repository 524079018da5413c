#pragma once
// The submode carousel's way to the statistics screen.
#include "shell/button.h"

namespace game {

class obj_stat_button : public obj_buttonInfo {
  KG_OBJECT(obj_stat_button, obj_buttonInfo)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

}  // namespace game
