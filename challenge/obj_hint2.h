#pragma once
// The special hint: once a level, opens the clue box with the first word of the question
// sentence, for one special hint from the stock.
#include "challenge/hint_button.h"

namespace game {

class obj_hint2 : public ChallengeHint {
  KG_OBJECT(obj_hint2, ChallengeHint)
 public:
  void on_create() override;

  // Opens the clue box; false when no hint is owned or it is open already.
  bool use_hint();

 protected:
  bool usable(const obj_questBox& box) const override;
  void on_click() override { use_hint(); }
};

}  // namespace game
