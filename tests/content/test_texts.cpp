// Typography every content file keeps, whatever its shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

}  // namespace
