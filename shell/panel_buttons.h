#pragma once
// The buttons a message panel creates. They keep running while the panel pauses the screen
// and exist only together with a panel.
#include "shell/button.h"

namespace game {

class obj_buttonPaused : public obj_buttonMenu {
  KG_OBJECT(obj_buttonPaused, obj_buttonMenu)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_draw(eng::Draw& d) override;
};

// Yes.
class obj_checklist : public obj_buttonPaused {
  KG_OBJECT(obj_checklist, obj_buttonPaused)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

// No, or close on the informing and run-length panels.
class obj_cross : public obj_buttonPaused {
  KG_OBJECT(obj_cross, obj_buttonPaused)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_next : public obj_buttonPaused {
  KG_OBJECT(obj_next, obj_buttonPaused)
 public:
  void on_create() override;
  void on_update() override;

 protected:
  void on_click() override;
};

class obj_restart : public obj_buttonPaused {
  KG_OBJECT(obj_restart, obj_buttonPaused)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_level_select : public obj_buttonPaused {
  KG_OBJECT(obj_level_select, obj_buttonPaused)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_mainmenu : public obj_buttonPaused {
  KG_OBJECT(obj_mainmenu, obj_buttonPaused)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

// Removes every panel button at once.
void remove_panel_buttons(eng::Runtime& rt);

}  // namespace game
