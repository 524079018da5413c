#pragma once
// The credits that scroll up without end, and the two buttons that open outside pages.
#include "shell/button.h"

namespace game {

class obj_scrolling_credit : public eng::Object {
  KG_OBJECT(obj_scrolling_credit, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;
};

class obj_sendQuest : public obj_buttonInfo {
  KG_OBJECT(obj_sendQuest, obj_buttonInfo)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_fb_button : public obj_buttonMenu {
  KG_OBJECT(obj_fb_button, obj_buttonMenu)
 public:
  void on_create() override;

 protected:
  void on_click() override;
};

}  // namespace game
