#pragma once
// The tooltip texts of the three lessons, from content/lessons.json: for each lesson, one text
// for each step that shows one, under the key its row in the lesson's table names.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tutorial/lesson_steps.h"

namespace game {

struct LessonTexts {
  std::array<std::map<std::string, std::string, std::less<>>, kLessons.size()> by_lesson;
  // The text of that key; empty when there is none.
  const std::string& text(Lesson l, std::string_view key) const;
};

// The texts in a lessons.json text; nothing, with the lesson and the reason in `why`, when a
// lesson is missing, a step's text is missing, a text is no step's, or an entry is not a text.
std::optional<LessonTexts> parse_lessons(std::string_view text, std::string* why);

// Parsed once; a damaged file stops the game with a message naming it.
const LessonTexts& lesson_texts();

// `text` with every `{name}` replaced by `value`.
std::string fill_in(std::string text, std::string_view name, std::string_view value);

}  // namespace game
