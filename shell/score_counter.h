#pragma once
#include "engine/object.h"

namespace game {
// What the result panel needs of the run's score counter: a double tap skips its count-up.
class ScoreCounter : public eng::Object {
 public:
  int skipped = 0;
};
}  // namespace game
