#pragma once
// The answer row: one box per character of the correct answer. It fills in the characters the
// player does not type (spaces, small letters, signs) as the typing reaches them, keeps the
// letters the normal hint revealed, and takes the hardware keys.
#include <string>
#include <string_view>

#include "engine/object.h"

namespace game {

class obj_inputBoxes : public eng::Object {
  KG_OBJECT(obj_inputBoxes, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_end_update() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;

  // Typing a character: appended while the row is short, then the given characters after it.
  void type_char(char c);
  // Removes the last character, with the given characters it filled, down to the locked prefix.
  void backspace();
  // Back to the locked prefix.
  void clear();
  // Appends given characters of the answer as long as they come next.
  void fill_given();
  // Whether a character of the answer is given (not typed): anything outside the key set.
  bool given(char c) const { return keys.find(c) == std::string::npos; }
  const std::string& answer() const;

  std::string keys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890_";
  std::string text;
  std::string fixedText;
  int holdKey = 0;
  int length = 0, lastLength = 1;  // let the normal hint act at most once a frame

 private:
  // The hardware keys of this frame: typing, Delete and the held key's repeat.
  void take_keys();
  void key_went_down(int code);
  int held_code_ = -1;  // the hardware key that went down last
};

}  // namespace game
