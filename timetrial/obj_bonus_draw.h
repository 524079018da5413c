#pragma once
// The reward display of the result and level-end panels: the hints gained, by kind, popping in
// once the score counter (if there is one) has finished counting.
#include <array>

#include "engine/object.h"

namespace game {

class obj_bonus_draw : public eng::Object {
  KG_OBJECT(obj_bonus_draw, eng::Object)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  double scale = 0;
  // Display slot of each hint kind (normal, special, 50:50, Time Stopper); -1 for none.
  // The counts themselves are kept in entries 0 to 3 of `n`, which the run no longer needs.
  std::array<int, 4> slot{-1, -1, -1, -1};

 private:
  bool grown_ = false;  // reached the top of the pop
};

}  // namespace game
