#pragma once
// The special hint: once a level, opens the clue box with the first word of the question
// sentence, for one special hint from the stock.
#include "shell/button.h"

namespace game {

class obj_hint2 : public obj_buttonInfo {
  KG_OBJECT(obj_hint2, obj_buttonInfo)
 public:
  void on_create() override;
  void on_update() override;

  // Opens the clue box; false when no hint is owned or it is open already.
  bool use_hint();

 protected:
  void on_click() override { use_hint(); }
};

}  // namespace game
