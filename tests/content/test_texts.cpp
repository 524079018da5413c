// Typography every content file keeps, whatever its shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content_support.h"

using nlohmann::json;

namespace {

void CollectTexts(const json& j, std::vector<std::string>& out) {
  if (j.is_string()) out.push_back(j.get<std::string>());
  if (j.is_structured())
    for (const json& v : j) CollectTexts(v, out);
}

// "Noto Sans – SIL OFL 1.1": a hyphen joins words ("kupu-kupu"); between spaces it stands for
// a dash, which is written as one.
TEST(ContentTexts, AHyphenBetweenSpacesIsWrittenAsADash) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KG_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const json doc = content_test::ReadContent(entry.path().filename().string());
    ASSERT_FALSE(doc.is_discarded()) << entry.path() << " is not JSON";
    std::vector<std::string> texts;
    CollectTexts(doc, texts);
    for (const std::string& t : texts)
      EXPECT_EQ(t.find(" - "), std::string::npos)
          << entry.path().filename() << ": \"" << t << "\" (write \" – \")";
  }
  EXPECT_GT(files, 0);
}

std::vector<std::string> TextsOf(const std::string& file) {
  std::vector<std::string> texts;
  CollectTexts(content_test::ReadContent(file), texts);
  return texts;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The texts that explain the game call each thing by one name: the name on its button, and
// "petunjuk" for a hint in prose.
TEST(ContentTexts, TheExplanationsCallEachThingByItsOneName) {
  struct Case {
    const char* other;  // a name the explanations must not use
    const char* name;   // the game's name for the thing
  };
  const Case cases[] = {
      {"bantuan", "petunjuk"}, {"centang", "CEK"}, {"silang", "HAPUS"}, {"50:50", "50 | 50"}};
  for (const char* file : {"lessons.json", "descriptions.json"})
    for (const std::string& t : TextsOf(file))
      for (const Case& c : cases)
        EXPECT_EQ(Lower(t).find(c.other), std::string::npos)
            << file << ": \"" << t << "\" (call it " << c.name << ")";
}

// The keyboard has no space key: a lesson that speaks of spaces says they fill themselves in.
TEST(ContentTexts, LessonsSaySpacesFillThemselves) {
  int spoken = 0;
  for (const std::string& t : TextsOf("lessons.json")) {
    if (Lower(t).find("spasi") == std::string::npos) continue;
    ++spoken;
    EXPECT_NE(t.find("terisi sendiri"), std::string::npos) << t;
  }
  EXPECT_GT(spoken, 0) << "the first lesson explains the answer boxes' spaces";
}

}  // namespace
