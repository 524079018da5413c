// Every tooltip text fits its box at the size its step shows it, measured with the game's own
// text metrics: its lines within the box's width, and above the touch prompt under them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "tests/support/harness.h"
#include "tutorial/lesson_guide.h"
#include "tutorial/lesson_texts.h"

namespace {

using test::Harness;

void expect_texts_fit(Harness& h, const game::LessonGuide& g) {
  std::vector<std::string> texts;
  g.texts(texts);
  ASSERT_EQ(static_cast<int>(texts.size()), g.step_count());
  const auto& a = h.rt().assets();
  const auto& box = a.sprite_info(a.need_sprite("spr_tooltip_box"));
  const eng::FontId font = a.need_font("fnt_tutorial");
  const eng::FontId prompt_font = a.need_font("fnt_prompt");
  const auto& m = h.rt().measure();
  const std::string prompt = game::LessonGuide::prompt_text();
  for (int n = 1; n <= g.step_count(); ++n) {
    const game::GuideStep s = g.step(n);
    const std::string& text = texts[n - 1];
    if (text.empty()) continue;  // a step that shows only the box
    EXPECT_EQ(text.find('{'), std::string::npos) << "step " << n << ": a number not filled in";
    const double width = box.width * s.size - 32;
    const std::string w = eng::scr_wrap(m, font, text, width);
    const double half = m.height(font, w) / 2;
    for (const std::string& line : eng::split_lines(w))
      EXPECT_LE(m.width(font, line), width) << "step " << n << ": \"" << line << "\"";
    EXPECT_LE(half, box.height * s.size / 2 - 10) << "step " << n << ": too tall: " << w;
    if (s.wait == "text" || s.wait == "close") {
      const double prompt_top = 0.7 * s.size * box.height / 2 - m.height(prompt_font, prompt) / 2;
      EXPECT_LE(half, prompt_top) << "step " << n << ": runs into the prompt: " << w;
      EXPECT_LE(m.width(prompt_font, prompt), box.width * s.size - 16) << "step " << n;
    }
  }
}

TEST(LessonTexts, EveryTextFitsItsBox) {
  for (const char* screen : {"rm_t1_1", "rm_t1_2", "rm_t2_1"}) {
    Harness h;
    h.start(screen);
    auto* g = h.first<game::LessonGuide>();
    ASSERT_NE(g, nullptr) << screen;
    SCOPED_TRACE(screen);
    expect_texts_fit(h, *g);
  }
}

// Each step's text stands under the key its row names, and every text is some step's: a file
// that misses one, or holds one no step shows, is refused with the lesson and the key.
TEST(LessonTexts, EachStepHasItsTextAndEachTextItsStep) {
  const auto file = content::file("lessons.json");
  ASSERT_TRUE(file);
  const nlohmann::json good = nlohmann::json::parse(*file);
  struct Case {
    const char* change;
    void (*edit)(nlohmann::json&);
    const char* why;  // a part of the reason; empty: accepted
  };
  const Case cases[] = {
      {"none", [](nlohmann::json&) {}, ""},
      {"a step's text gone", [](nlohmann::json& j) { j["challenge_2"].erase("clue_box"); },
       "challenge_2: no text \"clue_box\" for step 16"},
      {"a text of no step", [](nlohmann::json& j) { j["time_trial"]["spare"] = "Teks lain."; },
       "time_trial: \"spare\" is the text of no step"},
      {"a number for a text", [](nlohmann::json& j) { j["challenge_1"]["how_many"] = 3; },
       "challenge_1: \"how_many\" is not a text"},
      {"a lesson gone", [](nlohmann::json& j) { j.erase("time_trial"); }, "time_trial: missing"},
  };
  for (const Case& c : cases) {
    nlohmann::json j = good;
    c.edit(j);
    std::string why;
    const auto texts = game::parse_lessons(j.dump(), &why);
    EXPECT_EQ(texts.has_value(), std::string_view(c.why).empty()) << c.change << ": " << why;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.change << ": " << why;
  }
}

}  // namespace
