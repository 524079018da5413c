#pragma once
// Two small touch helpers no screen needs yet: a vertical drag that follows the finger, and
// a touch marker that lives for ten frames (it keeps running while a panel pauses the screen).
#include "engine/object.h"

namespace game {

class obj_scrolling_swipe : public eng::Object {
  KG_OBJECT(obj_scrolling_swipe, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  double offset = 0;  // touch y minus own y
};

class obj_touch : public eng::Object {
  KG_OBJECT(obj_touch, eng::Object)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_create() override;
  void on_timer(int i) override;
};

}  // namespace game
