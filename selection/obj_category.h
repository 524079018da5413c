#pragma once
// A category button of the category board: its category's picture, growing in, and a grow
// press that opens the level board of that category.
#include "engine/object.h"

namespace game {

class obj_category : public eng::Object {
  KG_OBJECT(obj_category, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  int button_name = 1;  // 1 to 5, in the order of the categories
  int unlocked = 1;
  int clicked = 0;
  double set_size = 0.8;
  int pressed_look = 0;  // shown pressed (the picture has no pressed frame: it grows)

 private:
  void set_scale(double s) { image_xscale = image_yscale = s; }
  double scale() const { return image_xscale; }
};

}  // namespace game
