#pragma once
// The guide of the first Challenge lesson: how the pictures stand for a question, the answer
// boxes, check, clear and the keyboard (tried with one key), how this question's pictures are
// read, and then free answering until the right answer. Its steps: lesson_steps.cpp.
#include "tutorial/challenge_guide.h"

namespace game {

class obj_timeline : public ChallengeGuide {
  KG_OBJECT(obj_timeline, ChallengeGuide)
 public:
  obj_timeline() : ChallengeGuide(Lesson::Challenge1, 3) {}

 protected:
  void dim_areas(std::vector<eng::Rect>& out) const override;
};

}  // namespace game
