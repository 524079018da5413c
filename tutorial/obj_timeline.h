#pragma once
// The guide of the first Challenge lesson: how the pictures stand for a question, the answer
// boxes, check, clear and the keyboard (tried with one key), how this question's pictures are
// read, and then free answering until the right answer.
#include <algorithm>

#include "tutorial/challenge_guide.h"

namespace game {

class obj_timeline : public ChallengeGuide {
  KG_OBJECT(obj_timeline, ChallengeGuide)
 public:
  obj_timeline() : ChallengeGuide(3) {}
  int step_count() const override { return 17; }
  GuideStep step(int n) const override;
  void texts(std::vector<std::string>& out) const override;

 protected:
  void dim_areas(std::vector<eng::Rect>& out) const override;
  void spotlights(int n, std::vector<eng::Rect>& out) const override;
  void draw_labels(eng::Draw& d, int n) override;
  void while_settled(int n) override;

 private:
  // The centre of a tooltip at size 0.6 over the title, its lower edge on the picture
  // strip's top (the cards stand a little inside it), yet never above the screen's top.
  double above_pictures() const {
    const double half = box_height() * 0.6 / 2;
    const double top = pictures().top;
    return std::max(half - 2, (top > 0 ? top : H() / 4 + half) + 2 - half);
  }
};

}  // namespace game
