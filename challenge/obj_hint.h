#pragma once
// The normal hint: reveals and locks the next letter of the answer, with the given characters
// around it, for one normal hint from the stock.
#include "challenge/hint_button.h"

namespace game {

class obj_hint : public ChallengeHint {
  KG_OBJECT(obj_hint, ChallengeHint)
 public:
  void on_create() override;

  // Reveals the next letter, once a frame at most, while any is left to reveal and a hint is
  // owned; false when nothing happened (and nothing was spent).
  bool use_hint();

  int stop = 0;

 protected:
  bool usable(const obj_questBox& box) const override;
  void on_click() override { use_hint(); }
};

}  // namespace game
