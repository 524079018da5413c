#pragma once
// How a level or lesson screen opens its question.
#include <string>

#include "engine/runtime.h"

namespace game {

// Sets the question of the screen's box: creates the box at the horizontal centre, a quarter
// of the screen height down, unless one exists, then gives it the sentence, the four options,
// the answer and the form (1 multiple choice, 2 typed).
void set_soal(eng::Runtime& rt, const std::string& text, const std::string& option1,
              const std::string& option2, const std::string& option3, const std::string& option4,
              const std::string& answer, int type);

// Start-up code of the level and lesson screens (the shell has stopped the menu music by then):
// the special flag and the question of the screen's record.
void start_level(eng::Runtime& rt);

}  // namespace game
