#include "tutorial/lesson_texts.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
[[noreturn]] void bad_lessons(const char* key, const char* why) {
  std::fprintf(stderr, "kuis-gambar: content/lessons.json: %s%s%s\n", key, *key ? ": " : "", why);
  std::exit(2);
}

std::vector<std::string> lesson(const nlohmann::json& j, const char* key, std::size_t count) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array()) bad_lessons(key, "missing, or not a list");
  if (it->size() != count) bad_lessons(key, "does not have one text for each step");
  std::vector<std::string> out;
  for (const auto& t : *it) {
    if (!t.is_string() || t.get<std::string>().empty())
      bad_lessons(key, "holds an entry that is not a text");
    out.push_back(t.get<std::string>());
  }
  return out;
}

LessonTexts load() {
  auto text = content::file("lessons.json");
  if (!text) bad_lessons("", "missing");
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) bad_lessons("", "does not parse as an object");
  return {lesson(j, "challenge_1", kChallenge1Texts), lesson(j, "challenge_2", kChallenge2Texts),
          lesson(j, "time_trial", kTimeTrialTexts)};
}
}  // namespace

const LessonTexts& lesson_texts() {
  static const LessonTexts t = load();  // read-only data, parsed on first use
  return t;
}

std::string fill_in(std::string text, std::string_view name, std::string_view value) {
  const std::string key = "{" + std::string(name) + "}";
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

}  // namespace game
