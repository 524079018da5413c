#pragma once
// An answer button of the multiple-choice form: one option text. The first one touched answers;
// a minute later the level-end panel ("Horee!!!") or the retry panel ("Maaf!!!") opens, while
// the right option blinks if it was not the one chosen.
#include <array>
#include <string>

#include "shell/button.h"

namespace game {

class obj_buttonAnswer : public obj_buttonMenu {
  KG_OBJECT(obj_buttonAnswer, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;
  void on_timer(int i) override;

  int chosen = 0;  // this button gave the answer

 protected:
  void on_click() override;

 private:
  bool right() const;
};

// The four buttons of the options, two to a row from 72 pixels off the left edge, from half
// the screen height down.
void create_answer_buttons(eng::Runtime& rt, const std::array<std::string, 4>& options);

}  // namespace game
