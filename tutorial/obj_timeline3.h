#pragma once
// The guide of the Time Trial lesson: sixteen explanations over one question that stands
// still, each completed by a touch; the last touch records the lesson and opens the score
// panel. Its steps: lesson_steps.cpp.
#include "tutorial/lesson_guide.h"

namespace game {

class obj_timeline3 : public LessonGuide {
  KG_OBJECT(obj_timeline3, LessonGuide)
 public:
  obj_timeline3() : LessonGuide(Lesson::TimeTrial) {}
  void on_create() override;
  void on_timer(int i) override;
  void on_screen_end() override;

 protected:
  bool hold_question_box() override;
  void dim_areas(std::vector<eng::Rect>& out) const override;
  eng::Rect place(Lit part) const override;
  // Step 5 names the seconds of a Part Time question.
  std::string filled(const std::string& text) const override;
  void close_lesson() override;

 private:
  mutable double question_height_ = -1;  // of the question's wrapped text, measured once
};

// Start-up code of the Time Trial lesson's screen.
void start_time_trial_lesson(eng::Runtime& rt);

}  // namespace game
