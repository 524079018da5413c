// The script commands: the README documents each one the reader takes, and the reader's
// messages for a line that does not fit come from its command's form.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "tools/scenario/drivers.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/scratch_folder.h"

namespace {

// The first cell's backquoted forms in the tables of the README's "Scenario scripts" section,
// each cut to its command name (two words for an expectation).
std::set<std::string> readme_command_names() {
  std::ifstream in(KG_README);
  std::set<std::string> names;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inside = line == "## Scenario scripts";
    if (!inside || line.rfind("| `", 0) != 0) continue;
    const std::string cell = line.substr(1, line.find(" | ", 1) - 1);
    for (std::size_t at = cell.find('`'); at != std::string::npos;) {
      const std::size_t end = cell.find('`', at + 1);
      std::istringstream form(cell.substr(at + 1, end - at - 1));
      std::string name, what;
      form >> name;
      if (name == "expect" && form >> what) name += " " + what;
      names.insert(name);
      at = cell.find('`', end + 1);
    }
  }
  return names;
}

TEST(ScriptCommands, TheReadmeNamesEachCommandTheReaderTakesAndNoOther) {
  const std::set<std::string> documented = readme_command_names();
  std::set<std::string> taken;
  for (const auto& c : scenario::commands()) taken.emplace(c.name);
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(documented, taken);
}

class ScriptLines : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    dir_ = scenario::make_scratch_folder(&error);
    ASSERT_FALSE(dir_.empty()) << error;
    session_ = std::make_unique<scenario::Session>(dir_, [this](const scenario::Setup& s) {
      return scenario::make_headless_driver(KG_ASSET_DIR, dir_, s);
    });
  }
  void TearDown() override {
    session_.reset();
    scenario::remove_scratch_folder(dir_);
  }
  std::string exec(const std::string& text) {
    std::string error;
    auto words = scenario::split(text, &error);
    EXPECT_TRUE(words && !words->empty()) << text;
    return session_->exec({1, text, *words});
  }
  static std::string usage_of(std::string_view name) {
    for (const auto& c : scenario::commands())
      if (c.name == name) return "usage: " + std::string(c.usage);
    ADD_FAILURE() << "no command " << name;
    return {};
  }

  std::string dir_;
  std::unique_ptr<scenario::Session> session_;
};

// A word too many after each command that has an upper bound: the command's own usage.
TEST_F(ScriptLines, AWordTooManyGetsTheCommandsUsage) {
  for (const auto& c : scenario::commands()) {
    if (c.max_args == scenario::kAnyCount) continue;
    std::string line(c.name);
    for (int i = 0; i <= c.max_args; ++i) line += " 1";
    EXPECT_EQ(exec(line), usage_of(c.name)) << line;
  }
}

// Values of the wrong kind, and where a command may stand.
TEST_F(ScriptLines, ValuesOutOfRangeAndCommandsOutOfPlace) {
  struct Case {
    const char* line;
    std::string want;
  };
  const Case cases[] = {
      {"day 32", usage_of("day")},
      {"ads maybe", usage_of("ads")},
      {"online 2", usage_of("online")},
      {"seed -1", usage_of("seed")},
      {"seed 4", ""},
      {"start rm_menu", ""},
      {"seed 5", "seed belongs before the first command"},
      {"day 3", ""},  // the device may change while the game runs
      {"wait -1", usage_of("wait")},
      {"touch 1 2 3", usage_of("touch")},
      {"key 256", usage_of("key")},
      {"press 1 2 5", usage_of("press")},
      {"frame down 0 1", usage_of("frame")},
      {"tap obj_none 0", usage_of("tap") + ", K from 1"},
      {"expect", "usage: expect WHAT ..."},
      {"expect colour red", "unknown expectation 'colour'"},
      {"expect save game_save.ini Mode Locked lots", usage_of("expect save") + " (a number)"},
      {"expect object obj_none -2", usage_of("expect object")},
      {"jump 3", "unknown command 'jump'"},
  };
  for (const Case& c : cases) EXPECT_EQ(exec(c.line), c.want) << c.line;
}

}  // namespace
