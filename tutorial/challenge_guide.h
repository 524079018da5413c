#pragma once
// What the two Challenge lessons share on top of every guide: the question box they hold in
// its lesson form, the waits on the answer row and the hint buttons, switching the answer
// controls on and off, the parts of the Challenge screen a step lights, and the word labels.
#include <string>

#include "tutorial/lesson_guide.h"

namespace game {

class obj_questBox;

class ChallengeGuide : public LessonGuide {
  KG_OBJECT(ChallengeGuide, LessonGuide)

 protected:
  // A strip not baked into this build is taken as `unbaked_pictures` pictures side by side.
  ChallengeGuide(Lesson lesson, int unbaked_pictures)
      : LessonGuide(lesson), unbaked_pictures_(unbaked_pictures) {}

  bool hold_question_box() override;
  double anchored_y(Anchor a, double size) const override;
  bool wait_met(Wait w) override;
  void while_settled(Wait w) override;
  eng::Rect place(Lit part) const override;
  void draw_label(eng::Draw& d, const Label& label) const override;
  // The text with {n} (pictures) and {soal} (the question sentence) filled in.
  std::string filled(const std::string& text) const override;

  obj_questBox* question_box() const;
  // Switches the keyboard, the check and the clear button (the answer controls) together.
  void answer_controls(int enabled) const;
  void keyboard(int enabled) const;
  void normal_hint(int enabled) const;
  void special_hint(int enabled) const;
  // Whether the answer row holds at least one character.
  bool row_filled() const;

  // Places on the screen; empty rectangles while their objects do not exist yet.
  int picture_count() const;
  eng::Rect picture(int i) const;  // i from 0, left to right
  eng::Rect pictures() const;
  eng::Rect answer_row() const;
  eng::Rect keyboard() const;
  eng::Rect question() const;  // the whole question box
  double bar_top() const;      // the top of the bottom bar
  // The line the word labels stand on, above the picture row.
  double label_y() const;

 private:
  eng::SpriteId strip() const;
  int unbaked_pictures_;
};

}  // namespace game
