// What is written reads back the same, in the text form the game expects.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "persistence/ini_store.h"
#include "temp_folder.h"

namespace store {
namespace {

using namespace std::string_literals;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

TEST(RoundTrip, EveryWrittenNumberReadsBackExactly) {
  const std::vector<double> values = {0,
                                      1,
                                      -1,
                                      5,
                                      20,
                                      1017,
                                      123456789,
                                      -987654321,
                                      2147483647,
                                      4294967296.,
                                      9007199254740992.,
                                      1e20,
                                      -1e300,
                                      DBL_MAX,
                                      -DBL_MAX,
                                      0.1,
                                      1.5,
                                      -0.25,
                                      1.0 / 3,
                                      1e-7,
                                      5e-324,
                                      DBL_MIN,
                                      0.1 + 0.2,
                                      123.456,
                                      -0.0};
  TempFolder dir;
  const std::string path = dir.file("game_save.ini");
  {
    IniFile file(path);
    for (std::size_t i = 0; i < values.size(); ++i) {
      ASSERT_TRUE(file.write("Numbers", key(i), values[i]));
    }
    ASSERT_TRUE(file.close());
  }
  const IniFile file(path);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(file.read("Numbers", key(i), 42), values[i]) << "value " << i;
  }
}

TEST(RoundTrip, WholeNumbersAreWrittenAsPlainIntegers) {
  struct Case {
    double value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {5, "5"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {1e20, "100000000000000000000"},
      {1017, "1017"},
      {0.5, "0.5"},
      {1.0 / 3, "0.3333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_number(c.value), c.text) << c.text;

  TempFolder dir;
  ASSERT_TRUE(write_value(dir.file("dat.sav"), "pg", "coin", 5));
  EXPECT_EQ(read_bytes(dir.file("dat.sav")), "[pg]\ncoin=5\n");
}

TEST(RoundTrip, NonFiniteValuesAreRefusedAndTheOldValueStays) {
  TempFolder dir;
  const std::string path = dir.file("dat.sav");
  ASSERT_TRUE(write_value(path, "pg", "coin", 4));
  IniFile file(path);
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(file.write("pg", "coin", bad));
    EXPECT_EQ(file.read("pg", "coin", -1), 4);
  }
  EXPECT_TRUE(file.close());
  EXPECT_EQ(read_value(path, "pg", "coin", -1), 4);
}

TEST(RoundTrip, NamesThatWouldReadBackDifferentlyAreRefused) {
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"", "coin"},    {" pg", "coin"}, {"pg ", "coin"},  {"p]g", "coin"},  {"p\ng", "coin"},
      {"pg", ""},      {"pg", " coin"}, {"pg", "coin\t"}, {"pg", "a=b"},    {"pg", "[coin"},
      {"pg", ";coin"}, {"pg", "#coin"}, {"pg", "co\rin"}, {"pg", "co\0in"s}};
  TempFolder dir;
  IniFile file(dir.file("dat.sav"));
  for (const auto& [section, name] : bad) {
    EXPECT_FALSE(file.write(section, name, 1)) << section << " / " << name;
    EXPECT_FALSE(file.has(section, name));
  }
  EXPECT_TRUE(file.close());
  EXPECT_FALSE(std::filesystem::exists(dir.file("dat.sav")));
}

// Sections and keys the game does not know, and their order, survive; comments do not.
TEST(RoundTrip, UnknownSectionsAndKeysSurviveInOrder) {
  TempFolder dir;
  const std::string path = dir.file("game_save.ini");
  write_bytes(path,
              "top=1\n"
              "[Other]\n"
              "b=2\n"
              "; a comment\n"
              "a=some text\n"
              "[pg]\n"
              "note = hello world\n"
              "coin=1\n"
              "[Half\n"
              "x=1\n");
  {
    IniFile file(path);
    ASSERT_TRUE(file.write("pg", "coin", 2));
    ASSERT_TRUE(file.write("pg", "point0", 3));
    ASSERT_TRUE(file.write("Score", "played 0", 1));
    ASSERT_TRUE(file.close());
  }
  EXPECT_EQ(read_bytes(path),
            "top=1\n"
            "\n[Other]\nb=2\na=some text\n"
            "\n[pg]\nnote=hello world\ncoin=2\npoint0=3\n"
            "\n[Half\nx=1\n"
            "\n[Score]\nplayed 0=1\n");
}

TEST(RoundTrip, DestructorStoresWhatWasNotClosed) {
  TempFolder dir;
  {
    IniFile file(dir.file("game_setting.ini"));
    file.write("Music", "Enabled", 0);
  }
  EXPECT_EQ(read_value(dir.file("game_setting.ini"), "Music", "Enabled", 1), 0);
}

TEST(RoundTrip, HasTellsWhetherAReadWouldUseItsDefault) {
  TempFolder dir;
  write_bytes(dir.file("dat.sav"), "[pg]\ncoin=3\nnote=text\n");
  const IniFile file(dir.file("dat.sav"));
  EXPECT_TRUE(file.has("pg", "coin"));
  EXPECT_FALSE(file.has("pg", "note"));
  EXPECT_FALSE(file.has("pg", "dc"));
  EXPECT_FALSE(file.has("Hints", "coin"));
}

TEST(KeyHelper, NumbersInKeysArePlainWholeNumbers) {
  EXPECT_EQ(key(10, " umum"), "10 umum");
  EXPECT_EQ(key(0, " perfect ", 10), "0 perfect 10");
  EXPECT_EQ(key("point", 3), "point3");
  EXPECT_EQ(key("played ", 1), "played 1");
  EXPECT_EQ(key(2.0, " sport"), "2 sport");  // level numbers held as reals
  EXPECT_EQ(key("Challenge ", 3.0f), "Challenge 3");
  EXPECT_EQ(key(1, ' ', "sport"s), "1 sport");
  EXPECT_EQ(key("Hint", 4u), "Hint4");
  EXPECT_EQ(key(-1, "x"), "-1x");
  EXPECT_EQ(key(25.0, " umum"), "25 umum");
}

}  // namespace
}  // namespace store
