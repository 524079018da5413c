// The game's own files and keys, as a fresh install and the first writes meet them.
#include "persistence/save_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/ini_store.h"
#include "temp_folder.h"

namespace store {
namespace {

using testing::read_bytes;
using testing::TempFolder;

// One read as the game makes it; the default passed in is also the value expected back.
struct DefaultRead {
  std::string_view file;
  std::string section;
  std::string key;
  double def;
};

TEST(SaveFiles, FreshInstallReadsEveryDefaultAndCreatesNoFile) {
  const std::vector<DefaultRead> reads = {
      {kSettingFile, "Music", "Enabled", 1},
      {kSaveFile, "Levels", key(1, " sport"), 1},
      {kSaveFile, "Levels", key(2, " sport"), 0},
      {kSaveFile, "Tutorial", key("Challenge ", 1), 1},
      {kSaveFile, "Tutorial", key("Time Trial ", 1), 1},
      {kSaveFile, "Tutorial", key("Challenge ", 2), 0},
      {kSaveFile, "Tutorial", "Challenge 3", 0},
      {kSaveFile, "Tutorial", "Time Trial 2", 0},
      {kSaveFile, "Mode", key("Locked ", 1), 1},
      {kDatFile, "pg", key("point", 1), 2},
      {kDatFile, "pg", "video played", 20},
  };
  TempFolder dir;
  for (const DefaultRead& r : reads) {
    // With no file on the disk the store must answer with the caller's default, and closing it
    // after reads alone must succeed without writing. The empty folder at the end shows this for
    // all the reads together.
    IniFile file(save_path(dir.path().string(), r.file));
    EXPECT_EQ(file.read(r.section, r.key, r.def), r.def) << r.section << " / " << r.key;
    EXPECT_TRUE(file.close());
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(SaveFiles, PartTimeRecordHasNoWaktuKey) {
  TempFolder dir;
  const std::string path = save_path(dir.path().string(), kSaveFile);
  {
    IniFile file(path);
    file.write("Score", key("benar ", 1), 9);
    file.write("Score", key("jumlah ", 1), 10);
    file.write("Score", key("nilai ", 1), 90);
    ASSERT_TRUE(file.close());
  }
  // Opened anew after the first store has closed, so the keys seen here come from the file and not
  // from that store's memory.
  const IniFile file(path);
  EXPECT_TRUE(file.has("Score", "benar 1"));
  EXPECT_TRUE(file.has("Score", "jumlah 1"));
  EXPECT_TRUE(file.has("Score", "nilai 1"));
  EXPECT_FALSE(file.has("Score", "waktu 1"));
}

TEST(SaveFiles, KeyFromALevelNumberHasNoDecimalPoint) {
  TempFolder dir;
  const std::string path = save_path(dir.path().string(), kSaveFile);
  const double level = 10;  // the game holds level numbers as reals
  // The whole file is compared: 10.0 must become the key "10 umum", not "10.0 umum", and the value
  // 1 must also be written without a decimal point.
  ASSERT_TRUE(write_value(path, "Levels", key(level, " umum"), 1));
  EXPECT_EQ(read_bytes(path), "[Levels]\n10 umum=1\n");
}

// A reward reads, adds and writes back in one handler; two such handlers add up on disk.
TEST(SaveFiles, RewardsAccumulateAcrossHandlers) {
  TempFolder dir;
  const std::string path = save_path(dir.path().string(), kSaveFile);
  for (int gain : {2, 3}) {
    IniFile file(path);
    // With no file the first pass reads 0 and stores 2; the second reads that 2 back and stores 5.
    file.write("Hints", "Hint3", file.read("Hints", "Hint3", 0) + gain);
    ASSERT_TRUE(file.close());
  }
  EXPECT_EQ(read_value(path, "Hints", "Hint3", 0), 5);
}

TEST(SaveFiles, ShopDayIsStoredWithTheOffset) {
  TempFolder dir;
  const std::string path = save_path(dir.path().string(), kDatFile);
  ASSERT_TRUE(write_value(path, "pg", "dc", 17 + kDayOffset));
  EXPECT_EQ(read_bytes(path), "[pg]\ndc=" + std::to_string(17 + kDayOffset) + "\n");
  // The file holds the shifted day, so a reader has to subtract the offset to get 17 back.
  EXPECT_EQ(IniFile(path).read_int("pg", "dc", 0) - kDayOffset, 17);
}

TEST(SaveFiles, SavePathJoinsFolderAndName) {
  // A separator is added where the folder lacks one, and an empty folder gives the bare name,
  // since a leading slash would point at the root folder.
  EXPECT_EQ(save_path("/data/kg", kSaveFile), "/data/kg/game_save.ini");
  EXPECT_EQ(save_path("/data/kg/", kDatFile), "/data/kg/dat.sav");
  EXPECT_EQ(save_path("", kSettingFile), "game_setting.ini");
}

}  // namespace
}  // namespace store
