#pragma once
// The guide of the second Challenge lesson: a question in one picture with two elements, the
// two Challenge hints explained and tried with one of each given for the lesson only, then
// free answering until the right answer, with the worked-out question left in the corner.
#include "tutorial/challenge_guide.h"

namespace game {

class obj_timeline2 : public ChallengeGuide {
  KG_OBJECT(obj_timeline2, ChallengeGuide)
 public:
  obj_timeline2() : ChallengeGuide(1) {}
  int step_count() const override { return 18; }
  GuideStep step(int n) const override;
  void texts(std::vector<std::string>& out) const override;

  // The hints the player owned when the lesson started.
  int h1 = 0, h2 = 0;

 protected:
  void lesson_started() override;
  void dim_areas(std::vector<eng::Rect>& out) const override;
  void spotlights(int n, std::vector<eng::Rect>& out) const override;
  void draw_labels(eng::Draw& d, int n) override;
  void while_settled(int n) override;

 private:
  eng::Rect hint_button(bool special) const;
};

}  // namespace game
