#pragma once
// One of the four picture answers of a Time Trial question, laid out in a two-by-two grid. It
// grows in, starts the run on the first question, judges the answer by its text, shows green or
// red, and ten frames later loads the next question or ends the run.
#include <array>

#include "engine/assets.h"
#include "engine/runtime.h"
#include "shell/button.h"

namespace game {

class obj_questBox2;

class obj_buttonAnswer2 : public obj_buttonMenu {
  KG_OBJECT(obj_buttonAnswer2, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;

  // Switched off for good: after an answer or a time-out it stays off until it is removed.
  void switch_off();
  // Whether it takes answers now.
  bool takes_answers() const { return enabled == 1; }

  eng::SpriteId spr = eng::kNone;
  int index = 0;
  double big_size = 1;
  int deleted = 0;
  std::array<int, 2> del{-1, -1};

 private:
  void update_off(obj_questBox2& box);
  void update_on(obj_questBox2& box);
  void give_answer(obj_questBox2& box);
  void step_removal();
  bool taken_ = false;  // has taken answers (or been switched off) for this question
};

// Where grid position i (0 to 3) stands: two columns 92 pixels apart and two rows 48 apart,
// below the question box.
double answer_grid_x(const eng::Assets& assets, int i);
double answer_grid_y(const eng::Assets& assets, int i);

// Whether any answer button takes answers now (the hint buttons act only then).
bool answers_taken(eng::Runtime& rt);

}  // namespace game
