// The game killed (SIGKILL) at random moments while it writes its saves, hundreds of times:
// every save file is whole afterwards, holding the old values or the new ones, never a mix.
// And the game stopped right after each file replacement of a purchase, a video reward and a
// level's reward: after the next start, what was paid and what was given agree.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "persistence/counts.h"
#include "persistence/ini_document.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/scratch_folder.h"
#include "tools/soak/player.h"
#include "tools/soak/replay.h"

namespace {

// Renames made from now until the process stops itself; 0 never stops.
int renames_until_stop = 0;
constexpr int kStoppedAtRename = 42;

}  // namespace

// Every save is a rename of a whole temporary file over the old one, so stopping right after
// the n-th rename is the worst moment a kill can choose between two replacements.
extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const int rc = real(from, to);
  if (rc == 0 && renames_until_stop > 0 && --renames_until_stop == 0) _exit(kStoppedAtRename);
  return rc;
}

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
      [&](const std::string& s, const std::string& k, const std::string&) {
        keys.insert({s, k});
      });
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
    if (rt.ended())
      exec("start rm_menu");
    else if (rt.screen_name() == "rm_menu" && i % 3 == 0)
      exec("tap obj_music");
    else
      exec(player.next(rt));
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
    ASSERT_TRUE(
        store::write_value(store::save_path(dir, store::kSettingFile), "Music", "Enabled", 1));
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

struct Deed {
  const char* name;
  std::vector<std::pair<std::string, std::vector<std::string>>> saves;  // before the start
  std::vector<std::string> play;                                        // scenario lines
  // What must hold between the files whatever moment the game stopped; "" when it does.
  std::function<std::string(const std::string& dir)> sums;
  // The deed was done to its end: what it changes has changed.
  std::function<bool(const std::string& dir)> done;
  // Counts stored at the largest int before the deed, and what each must be after it.
  std::vector<std::tuple<std::string_view, std::string, std::string, int>> largest;
};

double saved(const std::string& dir, std::string_view file, std::string_view section,
             std::string_view key, double def) {
  return store::read_value(store::save_path(dir, file), section, key, def);
}

void run_lines(const std::string& dir, const std::vector<std::string>& lines) {
  scenario::Session session(dir, [&](const scenario::Setup& s) {
    return scenario::make_headless_driver(KG_ASSET_DIR, dir, s);
  });
  for (const std::string& text : lines) {
    const std::string why = session.exec({0, text, *scenario::split(text, nullptr)});
    if (!why.empty()) {
      ADD_FAILURE() << text << ": " << why;
      return;
    }
  }
}

const std::vector<std::string> kOpenShop = {"day 5", "start rm_hint_shop", "wait 60"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Deed kDeeds[] = {
    {"purchase",
     {{"dat.sav", {"pg", "coin", "5"}}, {"dat.sav", {"pg", "dc", "1005"}}},
     with(kOpenShop, {"tap obj_item2", "wait 30", "tap obj_checklist", "wait 30"}),
     [](const std::string& d) {
       const double coin = saved(d, store::kDatFile, "pg", "coin", 0);
       const double stock = saved(d, store::kDatFile, "pg", "point1", 2);
       const double owned = saved(d, store::kSaveFile, "Hints", "Hint2", 0);
       if (coin + 3 * owned != 5 || stock + owned != 2)
         return "coin " + std::to_string(coin) + ", stock " + std::to_string(stock) + ", owned " +
                std::to_string(owned);
       return std::string();
     },
     [](const std::string& d) { return saved(d, store::kSaveFile, "Hints", "Hint2", 0) == 1; },
     {{store::kDatFile, "pg", "coin", store::kMaxCount - 3},
      {store::kSaveFile, "Hints", "Hint2", store::kMaxCount}}},
    {"video",
     {{"dat.sav", {"pg", "coin", "2"}}, {"dat.sav", {"pg", "dc", "1005"}}},
     with(kOpenShop, {"tap obj_play_video", "wait 30", "tap obj_checklist", "wait 30"}),
     [](const std::string& d) {
       const double coin = saved(d, store::kDatFile, "pg", "coin", 0);
       const double left = saved(d, store::kDatFile, "pg", "video played", 20);
       if (coin + left != 22)
         return "coin " + std::to_string(coin) + ", videos " + std::to_string(left);
       return std::string();
     },
     [](const std::string& d) { return saved(d, store::kDatFile, "pg", "coin", 0) == 3; },
     {{store::kDatFile, "pg", "coin", store::kMaxCount}}},
    {"level",
     {{"game_save.ini", {"Mode", "Locked 1", "0"}},
      {"game_save.ini", {"Tutorial", "Challenge 3", "1"}},
      {"game_save.ini", {"Tutorial", "T1 SHOWN", "1"}},
      {"game_save.ini", {"Last Mode", "Mode", "1"}}},
     {"start rm_mode", "wait 25", "tap obj_mode", "wait 25", "tap obj_category 1", "wait 12",
      "tap obj_lvl 1", "wait 12", "type KARATE", "tap obj_check", "wait 5"},
     [](const std::string& d) {
       const double hint = saved(d, store::kSaveFile, "Hints", "Hint1", 0);
       const double got = saved(d, store::kSaveFile, "Got Hint", "2 sport", 0);
       const double open = saved(d, store::kSaveFile, "Levels", "2 sport", 0);
       if (hint != got || got != open)
         return "hint " + std::to_string(hint) + ", granted " + std::to_string(got) +
                ", level 2 open " + std::to_string(open);
       return std::string();
     },
     [](const std::string& d) { return saved(d, store::kSaveFile, "Hints", "Hint1", 0) == 1; },
     {{store::kSaveFile, "Hints", "Hint1", store::kMaxCount}}},
};

TEST(KillSafety, WhatIsPaidAndWhatIsGivenAgreeAfterAStopAtEveryReplacement) {
  for (const Deed& deed : kDeeds) {
    bool finished = false;
    int stops = 0;
    for (int n = 1; !finished && n < 20 && !HasFailure(); ++n) {
      std::string error;
      const std::string dir = scenario::make_scratch_folder(&error);
      ASSERT_FALSE(dir.empty()) << error;
      for (const auto& [file, v] : deed.saves)
        ASSERT_TRUE(store::write_value(store::save_path(dir, file), v[0], v[1], std::stod(v[2])));
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        renames_until_stop = n;
        run_lines(dir, deed.play);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status)) << deed.name;
      finished = WEXITSTATUS(status) == 0;  // fewer than n replacements: the deed is whole
      stops += !finished;
      if (!finished) {
        ASSERT_EQ(WEXITSTATUS(status), kStoppedAtRename) << deed.name;
      }
      run_lines(dir, {"start rm_menu", "wait 2"});  // the next start
      EXPECT_EQ(deed.sums(dir), "") << deed.name << ", stopped after replacement " << n;
      if (finished) {
        EXPECT_TRUE(deed.done(dir)) << deed.name << " never happened";
      }
      scenario::remove_scratch_folder(dir);
    }
    EXPECT_TRUE(finished) << deed.name;
    EXPECT_GT(stops, 0) << deed.name << " replaced no file";
  }
}

// A stored count at the largest int: the deed adds to it or takes from it within the one range
// of every count, never wrapping below zero.
TEST(LargestCounts, EveryDeedKeepsItsCountsInRange) {
  for (const Deed& deed : kDeeds) {
    std::string error;
    const std::string dir = scenario::make_scratch_folder(&error);
    ASSERT_FALSE(dir.empty()) << error;
    for (const auto& [file, v] : deed.saves)
      ASSERT_TRUE(store::write_value(store::save_path(dir, file), v[0], v[1], std::stod(v[2])));
    for (const auto& [file, section, key, after] : deed.largest)
      ASSERT_TRUE(store::write_value(store::save_path(dir, file), section, key, 2147483647));
    run_lines(dir, deed.play);
    for (const auto& [file, section, key, after] : deed.largest)
      EXPECT_EQ(saved(dir, file, section, key, -1), after) << deed.name << ": " << key;
    scenario::remove_scratch_folder(dir);
  }
}

}  // namespace
