#pragma once
// A level button of the level board or a lesson button of the lesson board: grows in, reads
// its lock once, shows its number, "soon" past the last level, and the completed mark.
#include "shell/button.h"
#include "shell/save.h"

namespace game {

class obj_lvl : public obj_buttonMenu {
  KG_OBJECT(obj_lvl, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  // Its number (level, or lesson within its row); `button_name` holds it as shown.
  void set_number(int n);
  int number = 0;
  int catg = 0;  // lesson board: its row, 0 Challenge, 1 Time Trial
  int rm = -1;   // the screen it opens; none for the soon button
  int unlocked = 0;

  // Whether the stored keys mark this level or lesson as completed.
  bool completed();

 protected:
  void on_click() override;

 private:
  void first_frame();
  bool started_ = false;
  SaveStamp stamp_;
  bool completed_ = false;
};

}  // namespace game
