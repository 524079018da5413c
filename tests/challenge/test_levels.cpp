// Reading the level table: a damaged table is refused with a reason naming the record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "challenge/levels.h"
#include "shell/level_table.h"
#include "shell/screens.h"

namespace {

using nlohmann::json;

// A table of the right shape: the two lessons, then every level of every category.
json good_table() {
  // Every call builds a new array, so a test can spoil its copy without touching another's.
  json levels = json::array();
  // Only screen, category and level differ between records. The other fields hold values the
  // reader accepts, so a refusal comes from the one field a test changes.
  auto record = [](std::string screen, std::string category, int level) {
    return json{{"screen", screen},
                {"category", category},
                {"level", level},
                {"sentence", "Apa"},
                {"options", {"A", "B", "C", "D"}},
                {"answer", "BOLA"},
                {"box_type", 2},
                {"special", false},
                {"strip", "spr_lv"},
                {"fun_fact", "Fakta"}};
  };
  // The lessons must come first: records are counted from 0, so they take 0 and 1, sport level 1
  // is record 2 and sport level 2 is record 3. The damage cases below rely on these positions.
  levels.push_back(record("rm_t1_1", "Challenge", 1));
  levels.push_back(record("rm_t1_2", "Challenge", 2));
  for (const auto& c : game::kCategories)
    for (int l = 1; l <= c.levels; ++l)
      levels.push_back(record(std::string(game::kScreenNames[game::level_screen(c.key, l)]),
                              std::string(c.key), l));
  return json{{"levels", levels}};
}

// The table goes through dump() because parse_levels takes text, and a failure prints its reason.
TEST(LevelTable, AWholeTableReadsWithEveryScreenOnce) {
  std::string why;
  auto t = game::parse_levels(good_table().dump(), &why);
  ASSERT_TRUE(t.has_value()) << why;
  EXPECT_EQ(t->size(), 27u);
  EXPECT_EQ((*t)[2].screen, game::rm_l10);  // sport 1
}

// `spoil` is a plain function pointer, so its lambda can capture nothing. `name` becomes part of
// the test's name and must be unique, made of letters and digits.
struct Damage {
  const char* name;
  void (*spoil)(json&);
  const char* reason;
};

class Damaged : public ::testing::TestWithParam<Damage> {};

// The reason is matched as a part of the message, so the wording around it may change.
TEST_P(Damaged, IsRefusedWithItsReason) {
  json t = good_table();
  GetParam().spoil(t);
  std::string why;
  EXPECT_FALSE(game::parse_levels(t.dump(), &why).has_value());
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

// Erasing one record leaves 26 of 27. The last case is still valid JSON, an empty array, so it
// tests the lack of "levels" rather than a syntax error.
INSTANTIATE_TEST_SUITE_P(
    Faults, Damaged,
    ::testing::Values(
        Damage{"short", [](json& t) { t["levels"].erase(5); }, "needs 27 records"},
        Damage{"wrongscreen", [](json& t) { t["levels"][3]["screen"] = "rm_l23"; },
               "record 3: screen \"rm_l23\" is not the screen of sport level 2"},
        Damage{"type", [](json& t) { t["levels"][4]["box_type"] = 3; }, "record 4: \"box_type\""},
        Damage{"options", [](json& t) { t["levels"][0]["options"].erase(0); }, "four \"options\""},
        Damage{"answer", [](json& t) { t["levels"][6]["answer"] = "CAF\xc3\x89"; },
               "record 6: the answer"},
        Damage{"text", [](json& t) { t["levels"][7].erase("fun_fact"); }, "\"fun_fact\""},
        Damage{"notjson", [](json& t) { t = json::array(); }, "no list \"levels\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
