#pragma once
#include "engine/object.h"

namespace game {

// The calm backdrop behind every screen.
class obj_background : public eng::Object {
  KG_OBJECT(obj_background, eng::Object)
 public:
  void on_create() override;
};

}  // namespace game
