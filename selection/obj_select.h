#pragma once
// The two arrow buttons beside the carousel card (the left one mirrored). They blink, are
// off at the end they point past, and stay armed by a press until a release on them.
#include "engine/object.h"

namespace game {

class obj_select : public eng::Object {
  KG_OBJECT(obj_select, eng::Object)
 public:
  void on_create() override;
  void on_timer(int i) override;
  void on_update() override;

  int index = 0;  // the blink frame, 1 or 0
  int clicked = 0;

  bool right() const { return image_xscale > 0; }
};

}  // namespace game
