#pragma once
// What the two Challenge hint buttons share: greyed and deaf while their hint cannot be used,
// otherwise a grow press at full size with the tooltip while held.
#include "shell/button.h"

namespace game {

class obj_questBox;

class ChallengeHint : public obj_buttonInfo {
  KG_OBJECT(ChallengeHint, obj_buttonInfo)
 public:
  void on_update() override;

 protected:
  // Whether the hint can be used now (a hint owned, and for the special one, not used yet).
  virtual bool usable(const obj_questBox& box) const = 0;
  // The sprite and the tooltip; rests at full size.
  void look(const char* sprite, const char* tooltip);
};

}  // namespace game
