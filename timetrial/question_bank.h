#pragma once
// The Time Trial question bank, the draw of a run's questions and the opening of its first
// question.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"

namespace game {

struct BankEntry {
  std::string q;
  std::array<std::string, 4> answers;
  std::string right;
  std::string strip;
};

// The bank in a questions.json text; nothing, with the reason in `error`, when the text does
// not have the shape the game relies on.
std::optional<std::vector<BankEntry>> parse_bank(std::string_view text, std::string* error);

// Fills the bank fields of the game state from content/questions.json. Stops the program with
// a clear message when the file is missing or does not have the shape the game relies on.
void scr_question(eng::Runtime& rt);

// Draws `jml` different bank indices into `n`, in the order of asking.
void draw_run(eng::Runtime& rt);

// Opens a question: creates the question box at the horizontal centre, a quarter of the screen
// height down. Does nothing when a box exists already.
void set_soal2(eng::Runtime& rt, const std::string& text, const std::array<std::string, 4>& jb,
               const std::string& right, eng::SpriteId strip);

// Start-up code of the run screen: the bank, the run length, a fresh seed, the draw and the
// first question.
void start_run(eng::Runtime& rt);

// Start-up code for the Time Trial lesson: the bank, a run of one question that is always bank
// entry 4 (its right answer stands on button 0), and that question opened. The lesson's guide
// sets the box's `tutorial` flag every frame.
inline constexpr int kLessonQuestion = 4;
void open_lesson_question(eng::Runtime& rt);

}  // namespace game
