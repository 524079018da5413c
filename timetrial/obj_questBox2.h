#pragma once
// The Time Trial question box: shows the current question, runs the clock (one for the whole
// run in Full Time, one per question in Part Time), handles time-outs, ends the run with its
// rewards, and draws the clock, the time bar, the hint counts and the "TIME STOPPED" box.
#include <array>
#include <string>

#include "engine/object.h"

namespace game {

class obj_questBox2 : public eng::Object {
  KG_OBJECT(obj_questBox2, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  // The "TIME STOPPED" box opens or closes after the frame's updates, following the hint.
  void on_end_update() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;
  void on_screen_end() override;

  // Moves to the next question of the run: text, right answer, a full clock in Part Time and
  // four new answer buttons in a random arrangement.
  void next_question();
  // Seconds left, rewards, the result panel. Runs once per run; `by_answer` when the last
  // question was answered (then the win jingle plays).
  void end_run(bool by_answer);
  // The time text of the clock for `frames` left (1:0, 2:15, 7.0, 12.3).
  static std::string time_text(int frames);

  std::string text;
  std::string correct_answer;
  std::array<std::string, 4> jb;
  eng::SpriteId jb_g = eng::kNone;
  int urut = 0;
  int timer = 0;
  int full_time = 0;
  int stop_time = 1;
  int count_stop = -1;
  int quest_show = 0;
  int ans_show = 0;
  int hint3 = 0;
  int hint4 = 0;
  eng::Object* h3 = nullptr;  // the 50:50 and Time Stopper buttons once created
  eng::Object* h4 = nullptr;
  int tutorial = 0;
  double scale = 0;
  double alpha = 1;
  int blink = 0;
  double box_show = 0;

 private:
  bool low_time() const;
  void create_first_buttons();
  void create_hint_buttons();
  void clock_sounds();
  void step_blink();
  void time_out();
  void grant_rewards();
  void draw_question(eng::Draw& d);
  void draw_clock(eng::Draw& d);
  void draw_counts(eng::Draw& d);
  void draw_time_stopped(eng::Draw& d);
  // A text as wrapped for the box. Wrapping measures the text word by word, so it is done
  // again only when the text changes (a new question), not on every frame it is shown.
  struct Wrapped {
    std::string source;
    std::string lines;
  };
  const std::string& wrapped(eng::Draw& d, Wrapped& cache, const std::string& s, double width);
  Wrapped question_lines_;
  Wrapped answer_lines_;
  bool ended_ = false;
};

// Creates the four answer buttons of entry `e` at grid positions 0 to 3, in a random arrangement.
void create_answer_buttons(eng::Runtime& rt, int e);

}  // namespace game
