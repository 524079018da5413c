#pragma once
// The Challenge question box: grows in, shows the level's title and its picture row, creates
// the answer controls and the two hint buttons once at full size, plays the music of play,
// and draws the hint counts, the clue box of the special hint and the "INCORRECT" flash.
#include <array>
#include <string>

#include "engine/object.h"
#include "shell/text_util.h"

namespace game {

class obj_questBox : public eng::Object {
  KG_OBJECT(obj_questBox, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  // The clue box opens and "INCORRECT" fades after the frame's updates, so a hint or an
  // answer of this frame already shows in its drawing.
  void on_end_update() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;
  void on_screen_end() override;

  bool full_size() const;

  std::string text;  // the question sentence
  int type = 1;
  std::string correct_answer;
  std::array<std::string, 4> jb;
  int hint1 = 0, hint2 = 0;        // hints owned, as read at creation less those used here
  int quest_show = 0;              // the special hint has been used on this screen
  double box_show = 0;             // how far the clue box has opened
  double alph = 0;                 // "INCORRECT"; 2 after a wrong answer, falling
  eng::SpriteId spr = eng::kNone;  // the picture strip, looked up at the first draw
  int tutorial = 0;                // set by a lesson guide before the box is at full size
  eng::Object* h1 = nullptr;       // the normal-hint and special-hint buttons once created
  eng::Object* h2 = nullptr;
  std::string strip;  // the strip's sprite name (none drawn when it is not baked)

 private:
  void create_controls();
  void create_hint_buttons();
  void draw_title(eng::Draw& d);
  void draw_pictures(eng::Draw& d);
  void draw_hint_labels(eng::Draw& d);
  void draw_clue(eng::Draw& d);
  void draw_incorrect(eng::Draw& d);
  bool strip_looked_up_ = false;
  std::string clue_;  // the clue text, made once the special hint is used
};

// The text of the clue box for a question sentence: its first word, then the letters of every
// further word as underscores, or for a sentence of 24 characters or more the note that it has
// three words or more. A sentence without a space shows whole.
std::string clue_text(std::string_view sentence);

// Where the back button and the hint buttons stand on the bottom bar.
double hint_row_y(eng::Runtime& rt);

}  // namespace game
