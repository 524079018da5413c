// The content loaders on any text: a text is either refused with a reason or yields data of
// the shape the game relies on. The first byte picks the loader, in the order of
// fuzz/content_seeds.txt.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "challenge/levels.h"
#include "content_seeds.h"
#include "selection/descriptions.h"
#include "shell/config.h"
#include "timetrial/question_bank.h"
#include "tutorial/lesson_texts.h"

namespace {

template <typename Parse, typename Check>
void try_parse(std::string_view text, Parse&& parse, Check&& check) {
  std::string why;
  auto value = parse(text, &why);
  if (value)
    check(*value);
  else if (why.empty())
    std::abort();  // a refusal always says why
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view file = kContentSeeds[data[0] % kContentSeeds.size()];
  if (file == "questions.json") {
    try_parse(text, game::parse_bank, [](const std::vector<game::BankEntry>& bank) {
      if (bank.size() < 25) std::abort();
      for (const auto& e : bank)
        if (std::count(e.answers.begin(), e.answers.end(), e.right) != 1) std::abort();
    });
  } else if (file == "credits.json") {
    try_parse(text, game::parse_credits, [](const game::Credits& c) {
      if (c.sound.size() != 2 || c.idea.size() != 2 || c.thanks.size() != 5) std::abort();
    });
  } else if (file == "descriptions.json") {
    try_parse(text, game::parse_descriptions, [](const game::Descriptions&) {});
  } else if (file == "lessons.json") {
    try_parse(text, game::parse_lessons, [](const game::LessonTexts& t) {
      for (game::Lesson l : game::kLessons)
        for (const game::LessonStep& s : game::lesson_steps(l))
          if (!s.text.empty() && t.text(l, s.text).empty()) std::abort();
    });
  } else if (file == "levels.json") {
    try_parse(text, game::parse_levels, [](const std::vector<game::LevelRecord>& table) {
      std::vector<int> screens;
      for (const auto& r : table) {
        if (r.answer.empty() || r.level < 1) std::abort();
        screens.push_back(r.screen);
      }
      std::sort(screens.begin(), screens.end());
      if (std::adjacent_find(screens.begin(), screens.end()) != screens.end()) std::abort();
    });
  } else {
    std::abort();  // a file in the list with no loader here
  }
  return 0;
}
