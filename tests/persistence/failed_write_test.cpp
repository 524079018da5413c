// A write that cannot be stored: close() says so, the old file is intact, the written values are
// held for every later read of that file and go out with the next write that succeeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "persistence/ini_store.h"
#include "temp_folder.h"
#include "tests/support/small_storage.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

// What the disk holds, without the store's held values.
double on_disk(const std::string& path, std::string_view section, std::string_view key) {
  const IniDocument doc = IniDocument::parse(read_bytes(path));
  const std::string* text = doc.find(section, key);
  return text ? parse_number(*text).value_or(-2) : -1;
}

// Storage that refuses writes until mended.
struct Trouble {
  const char* name;
  bool needs_mount;
  std::function<void(test::SmallStorage&, const std::string&folder)> break_it, mend_it;
};

void PrintTo(const Trouble& t, std::ostream* out) { *out << t.name; }

class FailedWrite : public ::testing::TestWithParam<Trouble> {};

TEST_P(FailedWrite, HeldForEveryLaterReadAndWrittenOnceStorageWorks) {
  const Trouble& t = GetParam();
  TempFolder dir;
  const std::string folder = dir.file("data");
  fs::create_directory(folder);
  test::SmallStorage storage(folder);
  if (t.needs_mount && !storage.ready()) GTEST_SKIP() << storage.why_not();
  const std::string path = folder + "/game_save.ini";
  ASSERT_TRUE(write_value(path, "Hints", "Hint1", 2));
  const std::string before = read_bytes(path);

  t.break_it(storage, folder);
  EXPECT_FALSE(write_value(path, "Hints", "Hint1", 3));
  EXPECT_FALSE(write_value(path, "Tutorial", "T1 SHOWN", 1));
  EXPECT_FALSE(write_value(path, "Hints", "Hint1", 4));  // the latest value is the one held
  if (fs::is_regular_file(path)) {
    EXPECT_EQ(read_bytes(path), before);
  }
  for (int reads = 0; reads < 2; ++reads) {
    const IniFile file(path);
    EXPECT_EQ(file.read("Hints", "Hint1", -1), 4);
    EXPECT_EQ(file.read_int("Tutorial", "T1 SHOWN", 0), 1);
  }

  t.mend_it(storage, folder);
  // Even a write that changes nothing of its own takes the held values out.
  ASSERT_TRUE(write_value(path, "Hints", "Hint1", 4));
  EXPECT_EQ(on_disk(path, "Hints", "Hint1"), 4);
  EXPECT_EQ(on_disk(path, "Tutorial", "T1 SHOWN"), 1);
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
        << entry.path() << " was left behind";
}

void remount(test::SmallStorage& s, bool ro) { s.read_only(ro); }

INSTANTIATE_TEST_SUITE_P(
    Storage, FailedWrite,
    ::testing::Values(Trouble{"Full", true,
                              [](test::SmallStorage& s, const std::string&) { s.fill(); },
                              [](test::SmallStorage& s, const std::string&) { s.unfill(); }},
                      Trouble{"ReadOnly", true,
                              [](test::SmallStorage& s, const std::string&) { remount(s, true); },
                              [](test::SmallStorage& s, const std::string&) { remount(s, false); }},
                      // No mount needed: the file's place is taken by a folder.
                      Trouble{"FolderInItsPlace", false,
                              [](test::SmallStorage&, const std::string& f) {
                                fs::rename(f + "/game_save.ini", f + "/saved");
                                fs::create_directory(f + "/game_save.ini");
                              },
                              [](test::SmallStorage&, const std::string& f) {
                                fs::remove(f + "/game_save.ini");
                                fs::rename(f + "/saved", f + "/game_save.ini");
                              }}),
    [](const ::testing::TestParamInfo<Trouble>& info) { return std::string(info.param.name); });

// Storage that works again lets the held values of every file out, not only of the one written:
// a music switch held on a full phone must not wait for the next toggle, nor for a write that
// changes a value (the shop rewrites the same day all day long).
TEST(HeldWrites, GoOutWithTheNextWriteOfAnyFileOrAtTheEnd) {
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> then;
  };
  const Case cases[] = {
      {"a write that changes a value",
       [](const std::string& save) { EXPECT_TRUE(write_value(save, "Levels", "2 sport", 1)); }},
      {"a write that changes nothing",
       [](const std::string& save) { EXPECT_TRUE(write_value(save, "Levels", "1 sport", 1)); }},
      {"the game's end", [](const std::string&) { write_out_held(); }},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    const std::string folder = dir.file("data");
    fs::create_directory(folder);
    test::SmallStorage storage(folder);
    if (!storage.ready()) GTEST_SKIP() << storage.why_not();
    const std::string setting = folder + "/game_setting.ini";
    const std::string save = folder + "/game_save.ini";
    ASSERT_TRUE(write_value(save, "Levels", "1 sport", 1));
    storage.fill();
    EXPECT_FALSE(write_value(setting, "Music", "Enabled", 0));
    storage.unfill();
    c.then(save);
    EXPECT_EQ(on_disk(setting, "Music", "Enabled"), 0) << c.name;
  }
}

TEST(HeldWrites, MissingFolderIsNeverCreated) {
  TempFolder dir;
  const std::string path = (dir.path() / "missing" / "dat.sav").string();
  IniFile file(path);
  ASSERT_TRUE(file.write("pg", "coin", 9));
  EXPECT_FALSE(file.close());
  EXPECT_EQ(file.read("pg", "coin", -1), 9);
  EXPECT_EQ(read_value(path, "pg", "coin", -1), 9);
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

// A killed write leaves its temporary file; whatever holds such a name (a folder, a link, a
// plain file) never blocks a save, and only plain files are cleared.
TEST(HeldWrites, LeftoverTemporariesNeverBlockASave) {
  TempFolder dir;
  const std::string path = dir.file("game_save.ini");
  const std::string elsewhere = dir.file("elsewhere");
  write_bytes(path, "[Hints]\nHint1=2\n");
  write_bytes(elsewhere, "not a save");
  fs::create_directory(path + ".tmp");
  fs::create_symlink(elsewhere, path + ".tmp-link00");
  write_bytes(path + ".tmp-stale0", "[Hints]\nHint1=");
  for (int value : {3, 4}) {
    ASSERT_TRUE(write_value(path, "Hints", "Hint1", value));
    EXPECT_EQ(on_disk(path, "Hints", "Hint1"), value);
  }
  EXPECT_TRUE(fs::is_directory(path + ".tmp"));
  EXPECT_TRUE(fs::is_symlink(path + ".tmp-link00"));
  EXPECT_EQ(read_bytes(elsewhere), "not a save");
  EXPECT_FALSE(fs::exists(path + ".tmp-stale0"));
}

// Without a change there is nothing to store, so a vanished folder does not matter.
TEST(HeldWrites, CloseWithoutChangeWritesNothing) {
  TempFolder dir;
  const std::string folder = dir.file("data");
  fs::create_directory(folder);
  const std::string path = folder + "/dat.sav";
  write_bytes(path, "[pg]\ncoin=5\n");
  IniFile file(path);
  fs::remove_all(folder);
  ASSERT_TRUE(file.write("pg", "coin", 5));  // the same value
  EXPECT_TRUE(file.close());
  ASSERT_TRUE(file.write("pg", "coin", 6));
  EXPECT_FALSE(file.close());
}

}  // namespace
}  // namespace store
