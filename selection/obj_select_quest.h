#pragma once
// A run-length button of the run-length panel: sets the run length and starts the run.
#include "shell/panel_buttons.h"

namespace game {

class obj_select_quest : public obj_buttonPaused {
  KG_OBJECT(obj_select_quest, obj_buttonPaused)
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  int index = 0;  // its place in the row of run lengths, 0 to 2
};

}  // namespace game
