#pragma once
// The splash, its fade to the menu, and the main menu's controls.
#include "shell/button.h"

namespace game {

// Fades the screen to black, changes screen, and fades back; survives the change.
class obj_fade : public eng::Object {
  KG_OBJECT(obj_fade, eng::Object)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_create() override;
  // After the frame's updates: the step of the fade, the change of screen at full black.
  void on_end_update() override;
  void on_draw(eng::Draw& d) override;
  int rm = 0;
  double alpha = 0;
  int direction = 1;
};

// Goes to `screen` through a fade.
void room_go(eng::Runtime& rt, int screen);

class obj_logo : public eng::Object {
  KG_OBJECT(obj_logo, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;
};

class obj_play : public obj_buttonMenu {
  KG_OBJECT(obj_play, obj_buttonMenu)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_info : public obj_buttonMenu {
  KG_OBJECT(obj_info, obj_buttonMenu)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

// Buttons that ignore touches for their first 15 frames, showing frame 3.
class GuardedButton : public obj_buttonMenu {
 public:
  void on_create() override;
  void on_timer(int i) override;
};

class obj_help : public GuardedButton {
  KG_OBJECT(obj_help, GuardedButton)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_exit : public GuardedButton {
  KG_OBJECT(obj_exit, GuardedButton)
 public:
  void on_create() override;
  void on_update() override;

 protected:
  void on_click() override;
  // Off the button it goes back to idle only once no touch is held.
  bool idle_when_off() const override;
};

class obj_music : public obj_buttonMenu {
  KG_OBJECT(obj_music, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;

 protected:
  void on_click() override;
};

}  // namespace game
