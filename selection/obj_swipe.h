#pragma once
// Follows one drag from where the touch went down and turns a sideways movement into the
// next or the previous card.
#include "engine/object.h"

namespace game {

// Which way a drag by (dx, dy) layout pixels moves the card: -1 to the previous card (a drag
// to the right, within 45 degrees of it), +1 to the next one (a drag to the left), 0 for any
// other direction, the exact diagonals included.
int swipe_step(double dx, double dy);

class obj_swipe : public eng::Object {
  KG_OBJECT(obj_swipe, eng::Object)
 public:
  void on_create() override;
  void on_timer(int i) override;
  void on_end_update() override;

  int allow = 0;  // movement counts from the fourth frame on
};

}  // namespace game
