// The game killed (SIGKILL) at random moments while it writes its saves, hundreds of times:
// every save file is whole afterwards, holding the old values or the new ones, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "persistence/ini_document.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/drivers.h"
#include "tools/soak/player.h"
#include "tools/scenario/scratch_folder.h"
#include "tools/soak/replay.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Keys = std::set<std::pair<std::string, std::string>>;

// The keys of a whole file; a line the game would not write, or a cut line, fails the test.
Keys whole_file_keys(const std::string& path) {
  const std::string text = slurp(path);
  if (!text.empty()) {
    EXPECT_EQ(text.back(), '\n') << path << " ends in a cut line";
  }
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    const bool header = !l.empty() && l.front() == '[' && l.back() == ']';
    const auto eq = l.find('=');
    EXPECT_TRUE(l.empty() || header ||
                (eq != std::string::npos && store::parse_number(l.substr(eq + 1))))
        << path << ": " << l;
  }
  Keys keys;
  store::IniDocument::parse(text).visit(
      [&](const std::string& s, const std::string& k, const std::string&) { keys.insert({s, k}); });
  return keys;
}

// Plays without end from where `session` stands: toggles the music on the menu (a write each
// time), and between the toggles plays at random over the screens, which write progress,
// hints and records.
[[noreturn]] void play_forever(scenario::Session& session, unsigned seed) {
  soak::RandomPlayer player(seed);
  auto exec = [&](const std::string& text) {
    session.exec({0, text, *scenario::split(text, nullptr)});
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
    const eng::Runtime& rt = session.driver()->runtime();
    if (rt.ended()) exec("start rm_menu");
    else if (rt.screen_name() == "rm_menu" && i % 3 == 0) exec("tap obj_music");
    else exec(player.next(rt));
  }
  _exit(0);
}

TEST(KillSafety, EverySaveFileIsWholeAfterAKillAtAnyMoment) {
  std::string error;
  const std::string dir = scenario::make_scratch_folder(&error);
  ASSERT_FALSE(dir.empty());
  {
    // A player with progress in every file, so a lost or cut file would show.
    store::IniFile save(store::save_path(dir, store::kSaveFile));
    for (int l = 2; l <= 9; ++l) save.write("Levels", store::key(l, " umum"), 1);
    save.write("Hints", "Hint1", 3);
    save.write("Mode", "Locked 1", 0);
    ASSERT_TRUE(save.close());
    ASSERT_TRUE(store::write_value(store::save_path(dir, store::kDatFile), "pg", "coin", 4));
    ASSERT_TRUE(store::write_value(store::save_path(dir, store::kSettingFile), "Music", "Enabled", 1));
  }
  // The game is started once; each writer is a copy of it that plays on from there, so a kill
  // lands while it plays, not while it loads.
  scenario::Session session(dir, [&](const scenario::Setup& s) {
    return scenario::make_headless_driver(KG_ASSET_DIR, dir, s);
  });
  ASSERT_EQ(session.exec({0, "start rm_menu", {"start", "rm_menu"}}), "");
  std::map<std::string, Keys> kept;
  for (auto file : {store::kSaveFile, store::kDatFile, store::kSettingFile}) {
    const std::string path = store::save_path(dir, file);
    kept[path] = whole_file_keys(path);
  }
  std::mt19937 random(77);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  const int kills = 300;
  const std::string music = store::save_path(dir, store::kSettingFile);
  std::string last_music = slurp(music);
  int music_changes = 0;
  for (int i = 0; i < kills && !HasFailure(); ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) play_forever(session, 1000 + i);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
    for (auto& [path, keys] : kept) {
      ASSERT_TRUE(fs::is_regular_file(path)) << path << " is gone after kill " << i;
      Keys now = whole_file_keys(path);
      for (const auto& k : keys)
        EXPECT_TRUE(now.count(k)) << path << " lost [" << k.first << "] " << k.second;
      keys = std::move(now);  // keys only ever join
    }
    const std::string now = slurp(music);
    music_changes += now != last_music;
    last_music = now;
  }
  // The kills came while the game was writing: between many of them the switch moved.
  EXPECT_GT(music_changes, kills / 10);
  scenario::remove_scratch_folder(dir);
}

}  // namespace
