// On a phone whose storage refuses writes (full, or read-only) the game plays on with what it
// holds: the music switch and the unlock notice keep their new values across screen starts, and
// those values reach the disk once storage works again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "persistence/ini_document.h"
#include "persistence/save_files.h"
#include "shell/screens.h"
#include "tests/support/harness.h"
#include "tests/support/small_storage.h"

namespace {

using test::Harness;

// What the disk holds, without the store's held values; -1 when missing.
double on_disk(const Harness& h, std::string_view file, std::string_view section,
               std::string_view key) {
  std::ifstream in(store::save_path(h.save_dir(), file), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const store::IniDocument doc = store::IniDocument::parse(bytes);
  const std::string* text = doc.find(section, key);
  return text ? store::parse_number(*text).value_or(-2) : -1;
}

class UnwritableStorage : public ::testing::TestWithParam<bool> {};

TEST_P(UnwritableStorage, MusicSwitchAndUnlockNoticeHoldAcrossScreensThenReachTheDisk) {
  const bool read_only = GetParam();
  Harness h;
  test::SmallStorage storage(h.save_dir());
  if (!storage.ready()) GTEST_SKIP() << storage.why_not();
  h.write_save(store::kSaveFile, "Tutorial", "Challenge 3", 1);
  if (read_only)
    storage.read_only(true);
  else
    storage.fill();

  h.start("rm_menu");
  h.step(11);
  ASSERT_TRUE(h.drew("MODE CHALLENGE TERBUKA!"));
  ASSERT_TRUE(h.tap("obj_cross"));
  h.step(16);
  ASSERT_TRUE(h.tap("obj_music"));
  ASSERT_FALSE(h.playing("snd_bgm"));
  EXPECT_EQ(on_disk(h, store::kSaveFile, "Tutorial", "T1 SHOWN"), -1);
  EXPECT_TRUE(h.drew("DATA TIDAK DAPAT DISIMPAN.")) << "the player was not told";

  for (int screen : {game::rm_mode, game::rm_menu, game::rm_credit}) {
    h.rt().goto_screen(screen);
    h.step(10);
    EXPECT_EQ(h.count("obj_panel"), 0) << "the notice came back on " << h.screen();
    EXPECT_EQ(h.gs().mscOn, 0) << h.screen();
    EXPECT_FALSE(h.playing("snd_bgm")) << h.screen();
    EXPECT_EQ(h.read_save(store::kSaveFile, "Mode", "Locked 1", 1), 0);
  }

  // Told once: the note goes and later failures do not bring it back.
  h.rt().goto_screen(game::rm_menu);
  h.step(6 * 60);
  ASSERT_TRUE(h.tap("obj_music"));
  ASSERT_TRUE(h.tap("obj_music"));
  EXPECT_EQ(h.count("obj_saveNote"), 0);

  if (read_only)
    storage.read_only(false);
  else
    storage.unfill();
  h.rt().goto_screen(game::rm_menu);
  h.step(16);
  ASSERT_TRUE(h.tap("obj_music"));  // the first write that succeeds
  EXPECT_TRUE(h.playing("snd_bgm"));
  EXPECT_EQ(on_disk(h, store::kSettingFile, "Music", "Enabled"), 1);
  EXPECT_EQ(on_disk(h, store::kSaveFile, "Tutorial", "T1 SHOWN"), 1);
  EXPECT_EQ(on_disk(h, store::kSaveFile, "Mode", "Locked 1"), 0);
}

INSTANTIATE_TEST_SUITE_P(Storage, UnwritableStorage, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ReadOnly" : "Full");
                         });

}  // namespace
