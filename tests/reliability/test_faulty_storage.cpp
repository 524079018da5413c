// Storage that goes wrong under the running game: its folder vanishes, a save file's place is
// taken by a folder, a save file cannot be read. The game starts and plays, keeps what it
// holds in memory, and writes again once it can.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "persistence/ini_document.h"
#include "persistence/save_files.h"
#include "shell/screens.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// The music switch on the disk, without what the store holds; -1 when not there.
double music_on_disk(const std::string& dir) {
  std::ifstream in(store::save_path(dir, store::kSettingFile), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const store::IniDocument doc = store::IniDocument::parse(bytes);
  const std::string* v = doc.find("Music", "Enabled");
  return v ? store::parse_number(*v).value_or(-2) : -1;
}

struct Fault {
  const char* name;
  bool before_start;  // the game starts with the fault already there
  std::function<void(const std::string&dir)> break_it, mend_it;
};

void PrintTo(const Fault& f, std::ostream* out) { *out << f.name; }

std::string setting(const std::string& dir) { return store::save_path(dir, store::kSettingFile); }

class FaultyStorage : public ::testing::TestWithParam<Fault> {};

TEST_P(FaultyStorage, GamePlaysOnHoldsItsValuesAndWritesWhenItCan) {
  const Fault& f = GetParam();
  test::Harness h;
  h.write_save(store::kSettingFile, "Music", "Enabled", 1);
  if (f.before_start) f.break_it(h.save_dir());
  h.start("rm_menu");
  h.step(16);
  if (!f.before_start) f.break_it(h.save_dir());
  ASSERT_EQ(h.gs().mscOn, 1);
  ASSERT_TRUE(h.tap("obj_music"));  // off: a write that cannot be stored, or a first write
  for (int screen : {game::rm_mode, game::rm_credit, game::rm_menu}) {
    h.rt().goto_screen(screen);
    h.step(16);
    EXPECT_EQ(h.gs().mscOn, 0) << "the switch came back on " << h.screen();
    EXPECT_FALSE(h.playing("snd_bgm")) << h.screen();
  }
  f.mend_it(h.save_dir());
  ASSERT_TRUE(h.tap("obj_music"));  // on again, and stored
  EXPECT_TRUE(h.playing("snd_bgm"));
  EXPECT_EQ(music_on_disk(h.save_dir()), 1);
  h.rt().goto_screen(game::rm_mode);
  h.step(2);
  EXPECT_EQ(h.gs().mscOn, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, FaultyStorage,
    ::testing::Values(Fault{"FolderDisappears", false,
                            [](const std::string& d) { fs::remove_all(d); },
                            [](const std::string& d) { fs::create_directory(d); }},
                      Fault{"FileReplacedByFolder", true,
                            [](const std::string& d) {
                              fs::remove(setting(d));
                              fs::create_directory(setting(d));
                              fs::create_directory(setting(d) +
                                                   "/inside");  // not even an empty folder
                            },
                            [](const std::string& d) { fs::remove_all(setting(d)); }},
                      // A link to itself: opening it fails for every user, root included.
                      Fault{"FileCannotBeRead", true,
                            [](const std::string& d) {
                              fs::remove(setting(d));
                              fs::create_symlink(store::kSettingFile, setting(d));
                            },
                            [](const std::string&) {}}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// A save file that is there but cannot be read (here every read of it fails, as a bad block or a
// file of another user would): it is never replaced, the player is told, and the game plays on
// from memory.
TEST(UnreadableSave, IsLeftAloneWhileTheGamePlaysOnFromMemory) {
  test::Harness h({.day = 6});
  const std::string dat = store::save_path(h.save_dir(), store::kDatFile);
  fs::create_symlink("/proc/self/mem", dat);
  h.start("rm_hint_shop");
  h.step(60);
  ASSERT_TRUE(h.tap("obj_play_video"));
  h.step(20);
  ASSERT_TRUE(h.tap("obj_checklist"));
  h.step(20);
  EXPECT_EQ(h.gs().coin, 1);
  EXPECT_TRUE(h.drew("DATA SIMPANAN TIDAK DAPAT DIBACA.")) << "the player was not told";
  for (int i = 0; i < 60 && h.count("obj_cross") == 0; ++i) h.step();
  ASSERT_TRUE(h.tap("obj_cross"));  // "KAMU MENDAPATKAN 1 BUAH KOIN" read
  h.step(30);
  h.key(eng::kKeyBack);  // leaving stores the day
  h.step(2);
  EXPECT_EQ(h.screen(), "rm_menu");
  EXPECT_TRUE(fs::is_symlink(dat)) << "the unreadable file was replaced";
  EXPECT_EQ(h.read_save(store::kDatFile, "pg", "coin", -1), 1);  // held in memory
}

}  // namespace
