/*
 * Turns the lessons' JSON into one map of texts per lesson and hands the texts out by key.
 * parse_lessons() stops at the first fault, so a caller gets all lessons or nothing. Because the
 * maps are checked against the step tables both ways, a key must change in the row and in the JSON
 * together.
 */
#include "tutorial/lesson_texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
// The texts of one lesson, or nothing with the reason.
std::optional<std::map<std::string, std::string, std::less<>>> lesson(const nlohmann::json& j,
                                                                      Lesson l, std::string* why) {
  const std::string key(lesson_key(l));
  auto bad_lesson = [&](const std::string& what) {
    *why = key + ": " + what;
    return std::nullopt;
  };
  const auto it = j.find(key);
  if (it == j.end() || !it->is_object()) return bad_lesson("missing, or not an object");
  std::map<std::string, std::string, std::less<>> out;
  for (const auto& [name, t] : it->items()) {
    if (!t.is_string() || t.get<std::string>().empty())
      return bad_lesson("\"" + name + "\" is not a text");
    out.emplace(name, t.get<std::string>());
  }
  const auto steps = lesson_steps(l);
  for (std::size_t n = 0; n < steps.size(); ++n)
    if (!steps[n].text.empty() && !out.contains(steps[n].text))
      return bad_lesson("no text \"" + std::string(steps[n].text) + "\" for step " +
                        std::to_string(n + 1));
  for (const auto& entry : out) {
    const std::string& name = entry.first;
    if (std::none_of(steps.begin(), steps.end(),
                     [&](const LessonStep& s) { return s.text == name; }))
      return bad_lesson("\"" + name + "\" is the text of no step");
  }
  return out;
}
}  // namespace

const std::string& LessonTexts::text(Lesson l, std::string_view key) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  const auto& texts = by_lesson[static_cast<std::size_t>(l)];
  const auto it = texts.find(key);
  return it == texts.end() ? kNone : it->second;
}

std::optional<LessonTexts> parse_lessons(std::string_view text, std::string* why) {
  auto bad_lessons = [&](const char* what) {
    *why = what;
    return std::nullopt;
  };
  // With exceptions off, a syntax error yields a discarded value, which is not an object and so
  // fails the next check.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return bad_lessons("does not parse as an object");
  LessonTexts out;
  for (Lesson l : kLessons) {
    auto texts = lesson(j, l, why);
    // lesson() has already written the reason into `why`.
    if (!texts) return std::nullopt;
    out.by_lesson[static_cast<std::size_t>(l)] = std::move(*texts);
  }
  return out;
}

const LessonTexts& lesson_texts() {
  // Read-only data, parsed on first use.
  static const LessonTexts t = content::load("lessons.json", parse_lessons);
  return t;
}

std::string fill_in(std::string text, std::string_view name, std::string_view value) {
  const std::string key = "{" + std::string(name) + "}";
  // The search resumes behind the inserted value, so a value that contains the placeholder itself
  // cannot loop forever. For "{n} + {n}" with "3", the first match at 0 is replaced, the search
  // goes on from 1, and the result is "3 + 3".
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

}  // namespace game
