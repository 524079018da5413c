#pragma once
// The guide of the second Challenge lesson: a question in one picture with two elements, the
// two Challenge hints explained and tried with one of each given for the lesson only, then
// free answering until the right answer, with the worked-out question left in the corner.
// Its steps: lesson_steps.cpp.
#include "tutorial/challenge_guide.h"

namespace game {

class obj_timeline2 : public ChallengeGuide {
  KG_OBJECT(obj_timeline2, ChallengeGuide)
 public:
  obj_timeline2() : ChallengeGuide(Lesson::Challenge2, 1) {}

  // The hints the player owned when the lesson started.
  int h1 = 0, h2 = 0;

 protected:
  void lesson_started() override;
  void dim_areas(std::vector<eng::Rect>& out) const override;
  eng::Rect place(Lit part) const override;
  void while_settled(Wait w) override;
};

}  // namespace game
