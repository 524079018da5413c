// Damaged and foreign files: no crash, every good value kept, a default for everything else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <ostream>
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

struct Read {
  std::string section;
  std::string key;
  double def;
  double expected;
};

struct DamagedCase {
  std::string name;
  std::string content;
  std::vector<Read> reads;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

// Defaults are chosen unlike the stored values, so a read that wrongly falls back shows.
const std::vector<DamagedCase> kDamagedCases = {
    {"Empty", "", {{"Music", "Enabled", 1, 1}}},
    {"BinaryJunkAroundGoodLines",
     "\x89PNG\x1a\x00\xff\xfe\n[pg]\ncoin=7\n\xde\xad\xbe\xef\x01\x02\nvideo played=4\xff\n"s,
     {{"pg", "coin", -1, 7}, {"pg", "video played", 20, 20}, {"pg", "point0", 3, 3}}},
    {"NulBytesBetweenLines",
     "[pg]\ncoin=5\n"s + std::string(64, '\0') + "video played=3\n\0\0\0"s,
     {{"pg", "coin", -1, 5}, {"pg", "video played", 20, 3}}},
    {"AllNulBytes", std::string(4096, '\0'), {{"pg", "coin", -1, -1}}},
    {"Utf8Bom", "\xEF\xBB\xBF[Music]\nEnabled=0\n", {{"Music", "Enabled", 1, 0}}},
    {"CrLfLineEnds",
     "[Music]\r\nEnabled=0\r\n[pg]\r\ncoin=12\r\n",
     {{"Music", "Enabled", 1, 0}, {"pg", "coin", -1, 12}}},
    {"CrLineEnds", "[Music]\rEnabled=0\r", {{"Music", "Enabled", 1, 0}}},
    {"QuotedValues",
     "[Hints]\nHint1=\"5\"\nHint2='6'\nHint3=\" 1.500000 \"\nHint4=\"7'\n",
     {{"Hints", "Hint1", -1, 5},
      {"Hints", "Hint2", -1, 6},
      {"Hints", "Hint3", -1, 1.5},
      {"Hints", "Hint4", -1, -1}}},
    {"SpacesAroundNamesAndEquals",
     "  [  Last Mode  ]  \n\t Mode \t=\t 2 \t\nSubmode= 1\n",
     {{"Last Mode", "Mode", 0, 2}, {"Last Mode", "Submode", 0, 1}}},
    {"LinesWithoutEquals",
     "[pg]\nthis line has no equals sign\ncoin\n=9\ncoin=4\n",
     {{"pg", "coin", -1, 4}}},
    {"UnterminatedSectionHeader",
     "[pg]\ncoin=1\n[Score\ncoin=9\nnilai 0=50\n[Hints]\nHint1=2\n",
     {{"pg", "coin", -1, 1}, {"Score", "nilai 0", -1, -1}, {"Hints", "Hint1", -1, 2}}},
    {"HeaderWithTrailingText", "[pg] ; the shop\ncoin=3\n", {{"pg", "coin", -1, 3}}},
    {"DuplicateKeysLastWins", "[pg]\ncoin=1\ncoin=2\n", {{"pg", "coin", -1, 2}}},
    {"DuplicateSectionsJoin",
     "[pg]\ncoin=1\n[Hints]\nHint1=1\n[pg]\ncoin=3\npoint0=0\n",
     {{"pg", "coin", -1, 3}, {"pg", "point0", 3, 0}, {"Hints", "Hint1", -1, 1}}},
    {"ValuesThatAreNotNumbers",
     "[pg]\na=abc\nb=\nc=5abc\nd=nan\ne=inf\nf=0x10\ng=1,5\nh=1e400\ni=--1\nj=+-1\nk=5 5\n"
     "l=5=6\n",
     {{"pg", "a", -1, -1},
      {"pg", "b", -1, -1},
      {"pg", "c", -1, -1},
      {"pg", "d", -1, -1},
      {"pg", "e", -1, -1},
      {"pg", "f", -1, -1},
      {"pg", "g", -1, -1},
      {"pg", "h", -1, -1},
      {"pg", "i", -1, -1},
      {"pg", "j", -1, -1},
      {"pg", "k", -1, -1},
      {"pg", "l", -1, -1}}},
    {"OtherNumberForms",
     "[pg]\na=1e3\nb=+4\nc=-2\nd=.5\ne=007\nf=-0\ng=5.\n",
     {{"pg", "a", -1, 1000},
      {"pg", "b", -1, 4},
      {"pg", "c", -1, -2},
      {"pg", "d", -1, 0.5},
      {"pg", "e", -1, 7},
      {"pg", "f", -1, 0},
      {"pg", "g", -1, 5}}},
    {"KeysBeforeAnySectionAreNotRead",
     "coin=5\n[pg]\npoint0=1\n",
     {{"pg", "coin", -1, -1}, {"pg", "point0", 3, 1}}},
    {"NamesAreCaseSensitive",
     "[PG]\ncoin=5\n[pg]\nCoin=6\n",
     {{"pg", "coin", -1, -1}, {"PG", "coin", -1, 5}}},
    {"Comments",
     "; saved by hand\n# another\n[pg]\n;coin=9\n#coin=8\ncoin=2\n",
     {{"pg", "coin", -1, 2}}},
    {"LastLineWithoutLineEnd", "[pg]\ncoin=42", {{"pg", "coin", -1, 42}}},
};

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {
 protected:
  TempFolder dir_;
  std::string path_ = dir_.file("dat.sav");
};

TEST_P(DamagedFile, KeepsEveryGoodValue) {
  write_bytes(path_, GetParam().content);
  const IniFile file(path_);
  for (const Read& r : GetParam().reads) {
    EXPECT_EQ(file.read(r.section, r.key, r.def), r.expected) << r.section << " / " << r.key;
  }
}

TEST_P(DamagedFile, RewriteKeepsEveryGoodValue) {
  write_bytes(path_, GetParam().content);
  {
    IniFile file(path_);
    ASSERT_TRUE(file.write("Extra", "added", 1));
    ASSERT_TRUE(file.close());
  }
  const IniFile file(path_);
  EXPECT_EQ(file.read("Extra", "added", 0), 1);
  for (const Read& r : GetParam().reads) {
    EXPECT_EQ(file.read(r.section, r.key, r.def), r.expected) << r.section << " / " << r.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedFile, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return info.param.name; });

TEST(DamagedFileInt, ReadIntTruncatesAndRejectsWhatDoesNotFit) {
  struct Case {
    std::string value;
    int expected;
  };
  const std::vector<Case> cases = {{"2.9", 2},
                                   {"-2.9", -2},
                                   {"'4'", 4},
                                   {"2147483647", INT_MAX},
                                   {"-2147483648", INT_MIN},
                                   {"2147483648", -7},
                                   {"1e20", -7},
                                   {"-3000000000", -7},
                                   {"nan", -7},
                                   {"abc", -7}};
  TempFolder dir;
  std::string content = "[pg]\n";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    content += key("k", i, "=", cases[i].value, "\n");
  }
  write_bytes(dir.file("dat.sav"), content);
  const IniFile file(dir.file("dat.sav"));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(file.read_int("pg", key("k", i), -7), cases[i].expected) << cases[i].value;
  }
}

TEST(DamagedFileUntouched, ReadingNeverRewritesOrCreatesAFile) {
  TempFolder dir;
  const std::string damaged = "\xff\xfe\n[pg]\0\ncoin=\"3\"\r\n; note\n"s;
  write_bytes(dir.file("dat.sav"), damaged);
  {
    IniFile file(dir.file("dat.sav"));
    EXPECT_EQ(file.read("pg", "coin", 0), 3);
    EXPECT_TRUE(file.close());
    IniFile missing(dir.file("game_save.ini"));
    EXPECT_EQ(missing.read("Music", "Enabled", 1), 1);
  }
  EXPECT_EQ(read_bytes(dir.file("dat.sav")), damaged);
  EXPECT_FALSE(std::filesystem::exists(dir.file("game_save.ini")));
}

// A file the game cannot read (another user's, mode 000) is not a missing file: a write to it is
// held like one the storage refused, and the file keeps what it holds. Run by a child that is
// another user, since root reads every file.
TEST(DamagedFileUntouched, AFileThatCannotBeReadIsNeverReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempFolder dir;
  const std::string path = dir.file("dat.sav");
  write_bytes(path, "[pg]\ncoin=42\n");
  ::chmod(path.c_str(), 0);
  ::chmod(dir.path().c_str(), 0777);  // the other user could replace the file
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    IniFile file(path);
    const bool read_nothing = file.read("pg", "coin", -1) == -1;
    file.write("pg", "dc", 1005);
    const bool refused = !file.close();
    const bool held = read_value(path, "pg", "dc", -1) == 1005;
    ::_exit(read_nothing && refused && held ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become another user";
  EXPECT_EQ(read_bytes(path), "[pg]\ncoin=42\n");
}

}  // namespace
}  // namespace store
