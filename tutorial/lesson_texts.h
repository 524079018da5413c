#pragma once
// The tooltip texts of the three lessons, from content/lessons.json.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LessonTexts {
  std::vector<std::string> challenge_1;  // steps 1 to 16 of the first Challenge lesson
  std::vector<std::string> challenge_2;  // steps 1 to 18 of the second, the reminder last
  std::vector<std::string> time_trial;   // steps 1 to 16 of the Time Trial lesson
};

// The number of texts each lesson has.
inline constexpr int kChallenge1Texts = 16;
inline constexpr int kChallenge2Texts = 18;
inline constexpr int kTimeTrialTexts = 16;

// The texts in a lessons.json text; nothing, with the lesson and the reason in `why`, when a
// lesson is missing, has a text too few or too many, or holds something else.
std::optional<LessonTexts> parse_lessons(std::string_view text, std::string* why);

// Parsed once; a damaged file stops the game with a message naming it.
const LessonTexts& lesson_texts();

// `text` with every `{name}` replaced by `value`.
std::string fill_in(std::string text, std::string_view name, std::string_view value);

}  // namespace game
