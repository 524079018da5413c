#pragma once
// What the three lesson guides share: a tooltip box that grows, shrinks and glides to each
// step's place and shows its text once it has settled; the step's spotlights through the
// dimming; the blinking touch prompt; and the waiting that completes a step. The steps
// themselves are rows of the lesson's table (lesson_steps.h); each guide knows where the
// parts of its screen are, how its screen is dimmed, and the waits only it can tell.
//
// The update does all a step's work, so a frame that is not drawn changes nothing of the
// lesson; the draw only draws what the update left.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/types.h"
#include "shell/tooltip.h"
#include "tutorial/lesson_steps.h"

namespace game {

// A step's tooltip as it stands on the screen.
struct GuideStep {
  double x = 0, y = 0;  // the tooltip's target centre
  double size = 1;
  double glide = 0;  // glide factor: the glide takes 20 x this many frames
  std::string_view wait = "text";
  bool centre = false;  // held at the screen centre every frame, no glide
};

class LessonGuide : public eng::Object {
  KG_OBJECT(LessonGuide, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;

  // The current step: 0 while waiting for the question box, then 1, 2, 3 ...
  int state = 0;
  std::string_view next;  // what the current step waits for, once it has settled
  int can_click = 0;
  int show_box = 0;
  IntroBox box;  // scale, set_size, box_x/y, last_box_x/y, selisih_x/y, box_diff
  double alpha = 0;
  int blink = 0;

  // Whether the current step's tooltip stands still on its target at its size.
  bool settled() const { return settled_; }
  // The prompt under a step that waits for a touch.
  static std::string prompt_text();

  // The lesson's steps, 1 to step_count(), placed on the screen, and their tooltip texts with
  // the numbers filled in (an empty text for a step without one).
  int step_count() const { return static_cast<int>(steps_.size()); }
  GuideStep step(int n) const;
  void texts(std::vector<std::string>& out) const;

 protected:
  explicit LessonGuide(Lesson lesson) : lesson_(lesson), steps_(lesson_steps(lesson)) {}

  // Sets the question box's `tutorial` flag; false while there is no box.
  virtual bool hold_question_box() = 0;
  // The first frame with a question box.
  virtual void lesson_started() {}
  // The parts of the screen that are dimmed now (the back button is always left out).
  virtual void dim_areas(std::vector<eng::Rect>& out) const = 0;
  // The height of a tooltip of that size at an anchor only this lesson's screen knows.
  virtual double anchored_y(Anchor a, double size) const { return H() / 2; }
  // Where a part that a step lights is now; empty while it is not on the screen.
  virtual eng::Rect place(Lit part) const { return {}; }
  // Draws one word label in the lesson's font and colour.
  virtual void draw_label(eng::Draw& d, const Label& label) const {}
  // Every frame while a step is settled: what its wait switches on.
  virtual void while_settled(Wait w) {}
  // A wait other than a touch: true once it is met (the lesson switches off what it opened).
  virtual bool wait_met(Wait w) { return false; }
  // The touch that ends the lesson on a "close" step.
  virtual void close_lesson() {}
  // A text with the numbers of this lesson's screen filled in.
  virtual std::string filled(const std::string& text) const { return text; }

  // Whether the touch of this frame began in the current step: the touch that completed the
  // last step, until it is lifted, completes nothing more (one tap, one step).
  bool touch_is_new() const { return !touch_spent_; }
  // Whether the lesson is in the free answering its last step opens.
  bool answering() const;

  double W() const { return eng::kLayoutWidth; }
  double H() const { return eng::kLayoutHeight; }
  // The tooltip box's own size at scale 1.
  double box_width() const;
  double box_height() const;
  // The step shown now: state, or the last step once the lesson is over.
  int shown_step() const;
  const LessonStep& row(int n) const { return steps_[n - 1]; }

 private:
  void complete(bool by_touch);
  void move_box();
  void step_prompt();
  void aim();
  bool touch_completes() const;

  Lesson lesson_;
  std::span<const LessonStep> steps_;
  std::vector<std::string> texts_;
  std::vector<eng::Rect> dim_, lit_, scratch_;
  Wait wait_ = Wait::Text;  // what `next` names
  int aimed_step_ = 0;
  bool settled_ = false;
  bool over_ = false;
  bool touch_spent_ = false;
};

}  // namespace game
