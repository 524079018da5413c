#include "tutorial/lesson_texts.h"

#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
// The texts of one lesson, or nothing with the reason.
std::optional<std::vector<std::string>> lesson(const nlohmann::json& j, const char* key,
                                               std::size_t count, std::string* why) {
  auto bad_lesson = [&](const char* what) {
    *why = std::string(key) + ": " + what;
    return std::nullopt;
  };
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return bad_lesson("missing, or not a list");
  if (it->size() != count) return bad_lesson("does not have one text for each step");
  std::vector<std::string> out;
  for (const auto& t : *it) {
    if (!t.is_string() || t.get<std::string>().empty())
      return bad_lesson("holds an entry that is not a text");
    out.push_back(t.get<std::string>());
  }
  return out;
}
}  // namespace

std::optional<LessonTexts> parse_lessons(std::string_view text, std::string* why) {
  auto bad_lessons = [&](const char* what) {
    *why = what;
    return std::nullopt;
  };
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return bad_lessons("does not parse as an object");
  auto c1 = lesson(j, "challenge_1", kChallenge1Texts, why);
  auto c2 = c1 ? lesson(j, "challenge_2", kChallenge2Texts, why) : std::nullopt;
  auto tt = c2 ? lesson(j, "time_trial", kTimeTrialTexts, why) : std::nullopt;
  if (!tt) return std::nullopt;
  return LessonTexts{std::move(*c1), std::move(*c2), std::move(*tt)};
}

const LessonTexts& lesson_texts() {
  // Read-only data, parsed on first use.
  static const LessonTexts t = content::load("lessons.json", parse_lessons);
  return t;
}

std::string fill_in(std::string text, std::string_view name, std::string_view value) {
  const std::string key = "{" + std::string(name) + "}";
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

}  // namespace game
