// A write that cannot be stored: close() says so, the old file is intact, memory still answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "persistence/ini_store.h"
#include "temp_folder.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

TEST(FailedWrite, MissingFolder) {
  TempFolder dir;
  const std::string path = (dir.path() / "missing" / "dat.sav").string();
  IniFile file(path);
  ASSERT_TRUE(file.write("pg", "coin", 9));
  EXPECT_FALSE(file.close());
  EXPECT_EQ(file.read("pg", "coin", -1), 9);
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
  EXPECT_FALSE(write_value(path, "pg", "coin", 9));
}

TEST(FailedWrite, PathIsAFolder) {
  TempFolder dir;
  const std::string path = dir.file("dat.sav");
  fs::create_directory(path);
  IniFile file(path);
  EXPECT_EQ(file.read("pg", "coin", -1), -1);
  ASSERT_TRUE(file.write("pg", "coin", 9));
  EXPECT_FALSE(file.close());
  EXPECT_EQ(file.read("pg", "coin", -1), 9);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));  // no temporary file left behind
}

// The temporary file cannot be made (a folder holds its name): the old file must not change,
// and once the obstacle is gone a second close() stores the values.
TEST(FailedWrite, OldFileStaysIntactAndALaterCloseStores) {
  TempFolder dir;
  const std::string path = dir.file("game_save.ini");
  write_bytes(path, "[Hints]\nHint1=2\n");
  fs::create_directory(path + ".tmp");
  IniFile file(path);
  ASSERT_TRUE(file.write("Hints", "Hint1", 3));
  EXPECT_FALSE(file.close());
  EXPECT_EQ(read_bytes(path), "[Hints]\nHint1=2\n");
  EXPECT_EQ(file.read("Hints", "Hint1", -1), 3);

  fs::remove(path + ".tmp");
  EXPECT_TRUE(file.close());
  EXPECT_EQ(read_value(path, "Hints", "Hint1", -1), 3);
}

// Without a change there is nothing to store, so a vanished folder does not matter.
TEST(FailedWrite, CloseWithoutChangeWritesNothing) {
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

TEST(FailedWrite, ReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
  TempFolder dir;
  const std::string path = dir.file("dat.sav");
  write_bytes(path, "[pg]\ncoin=5\n");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  IniFile file(path);
  ASSERT_TRUE(file.write("pg", "coin", 6));
  EXPECT_FALSE(file.close());
  EXPECT_EQ(file.read("pg", "coin", -1), 6);
  EXPECT_EQ(read_bytes(path), "[pg]\ncoin=5\n");
}

}  // namespace
}  // namespace store
