// The soak: random play on every screen, checking the game's invariants after every frame.
// A failing episode prints its seed and frame and leaves the shortest script that still fails.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "persistence/save_files.h"
#include "shell/hint_kinds.h"
#include "shell/level_table.h"
#include "shell/save_layout.h"
#include "shell/screens.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/recorder.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/scratch_folder.h"
#include "tools/soak/player.h"
#include "tools/soak/replay.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: soak [--frames N] [--seed S] [--episode N] [--screen all|boot|rm_NAME]\n"
    "            [--jobs N] [--out DIR] [--record FILE] [--assets DIR] [--inject-failure F]\n"
    "  Plays N frames in all (default 20000), in episodes of --episode frames (default 3000),\n"
    "  episode k with seed S + k, from boot and from each screen in turn, with fresh,\n"
    "  played-through and damaged saves. A failing episode writes DIR/soak-fail-SEED.txt,\n"
    "  the shortest script that still fails; --record FILE writes the first episode's script,\n"
    "  ending in expectations of the screen and every saved value reached. --inject-failure F\n"
    "  adds a failing line at frame F of every episode (to try the soak itself).\n";

// The options with their defaults. An empty assets is filled in by main from the program's own
// path, and an empty record means a normal run.
struct Config {
  long frames = 20000;
  unsigned seed = 1;
  int episode = 3000;
  std::string screen = "all";
  int jobs = 1;
  std::string out = ".";
  std::string record;
  std::string assets;
  long inject_at = -1;  // a failing line at this frame, to test the soak itself
};

bool parse(int argc, char** argv, Config* c, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the option's argument by moving i on to it, so the loop does not read it again as an
    // option; null when the command line ends first.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto number = [&](long lo, long* out) {
      const char* v = value();
      char* end = nullptr;
      long n = v ? std::strtol(v, &end, 10) : 0;
      // strtol stops at the first character it cannot use, so the x left over from 12x is refused,
      // as are a missing value and one below lo.
      if (!v || *end || n < lo) {
        *error = a + " needs a whole number of at least " + std::to_string(lo);
        return false;
      }
      *out = n;
      return true;
    };
    long n = 0;
    if (a == "--frames") {
      if (!number(1, &c->frames)) return false;
    } else if (a == "--seed") {
      if (!number(0, &n)) return false;
      c->seed = static_cast<unsigned>(n);
    } else if (a == "--episode") {
      if (!number(1, &n)) return false;
      c->episode = static_cast<int>(n);
    } else if (a == "--inject-failure") {
      if (!number(1, &c->inject_at)) return false;
    } else if (a == "--jobs") {
      if (!number(1, &n)) return false;
      c->jobs = static_cast<int>(n);
    } else if (a == "--screen" || a == "--out" || a == "--record" || a == "--assets") {
      const char* v = value();
      if (!v) {
        *error = a + " needs a value";
        return false;
      }
      std::string* field = a == "--screen"   ? &c->screen
                           : a == "--out"    ? &c->out
                           : a == "--record" ? &c->record
                                             : &c->assets;
      *field = v;
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

// The values of a player who has been through the whole game.
std::vector<std::pair<game::SaveSlot, double>> played_through() {
  using namespace game::saves;
  std::vector<std::pair<game::SaveSlot, double>> v = {
      {{kTutorial, lesson_open(kChallengeLessons, 2)}, 1},
      {{kTutorial, challenge_lessons_done()}, 1},
      {{kTutorial, time_trial_lesson_done()}, 1},
      {{kTutorial, std::string(kChallengeNoticeShown)}, 1},
      {{kTutorial, std::string(kTimeTrialNoticeShown)}, 1},
      {{kMode, mode_locked(1)}, 0},
      {{kMode, mode_locked(2)}, 0},
  };
  static constexpr double kOwned[] = {3, 2, 4, 1};  // by hint kind, again from the first
  for (int i = 0; i < game::kHintKindCount; ++i)
    v.push_back({{kHints, std::string(game::kHintKinds[i].save_key)}, kOwned[i % 4]});
  const std::vector<std::pair<game::SaveSlot, double>> rest = {
      {{kGotHint2, std::string(kCompletedFive)}, 1},
      {{kShop, std::string(kCoin)}, 6},
      {{kShop, std::string(kVideosLeft)}, 12},
      {{kShop, stock(0)}, 2},
      {{kShop, stock(1)}, 1},
      {{kShop, std::string(kShopDay)}, store::kDayOffset + 3},
      {{kMusic, std::string(kMusicOn)}, 1},
  };
  v.insert(v.end(), rest.begin(), rest.end());
  for (const game::CategoryInfo& c : game::kCategories) {
    const int done = c.levels - 1;  // all but the last solved
    v.push_back({{kLevels, levels_done(c.key)}, static_cast<double>(done)});
    // For a category of 10 levels done is 9, and keys are written for levels 2 to 10; level 1 gets
    // none.
    for (int l = 2; l <= done + 1; ++l) {
      v.push_back({{kLevels, level_key(l, c.key)}, 1});
      v.push_back({{kGotHint, level_key(l, c.key)}, 1});
    }
  }
  return v;
}

// A name as a script word: quoted when it holds a space.
std::string word(std::string_view name) {
  const std::string s(name);
  return s.find(' ') == std::string::npos ? s : "\"" + s + "\"";
}

// FILE SECTION KEY of a set-save line.
std::string where_of(const game::SaveSlot& slot) {
  return word(slot.section.file) + " " + word(slot.section.name) + " " + word(slot.key);
}

std::string value_text(double v) {
  // 17 significant digits bring a double back exactly when it is read again, and whole values
  // still print plainly, 2147483648 for one.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The setup of episode k: its seed and device, and its saves.
std::vector<std::string> setup(const Config& c, long k, std::string* about) {
  const unsigned seed = c.seed + static_cast<unsigned>(k);
  // Separate from the player's generator, which is seeded with the unchanged number, so a draw
  // added here leaves the player's own sequence alone. The order of draws still decides the setup:
  // a new one shifts the device and damage that follow for the same seed.
  std::mt19937 rng(seed ^ 0x5eedu);
  std::vector<std::string> lines = {"check-invariants", "seed " + std::to_string(seed),
                                    "day " + std::to_string(1 + static_cast<int>(rng() % 31))};
  if (rng() % 8 == 0) lines.push_back("online 0");
  if (rng() % 4 == 0) lines.push_back(rng() % 2 ? "ads none" : "ads skip");
  const int count = game::kScreenCount;
  int start = -1;  // boot
  long kind = k;
  if (c.screen == "all") {
    // Boot, then each screen in turn; the saves change after every round.
    start = static_cast<int>(k % (count + 1)) - 1;
    // With 10 screens a round is 11 episodes: k 0 boots, k 1 to 10 start on screens 0 to 9, and k
    // 11 boots again with kind 1. For a single screen or boot, kind stays k and changes with each
    // episode.
    kind = k / (count + 1);
  } else if (c.screen != "boot") {
    for (int s = 0; s < count; ++s)
      if (game::kScreenNames[s] == c.screen) start = s;
  }
  static constexpr const char* kKinds[] = {"fresh", "played-through", "damaged"};
  kind %= 3;
  // Fresh saves need no lines, as the episode's folder starts out empty.
  if (kind > 0) {
    // Damage: counts below 0, huge, or not whole, where the game reads them.
    static constexpr double kDamage[] = {-1, -7, 0.5, 1e9, 2147483648.0, -2147483649.0, 99};
    for (const auto& [slot, v] : played_through()) {
      double value = v;
      // About a third of the values are damaged and the rest kept, so broken entries stand among
      // sound ones. The draw is made for damaged saves alone.
      if (kind == 2 && rng() % 3 == 0) value = kDamage[rng() % 7];
      lines.push_back("set-save " + where_of(slot) + " " + value_text(value));
    }
  }
  const std::string where = start >= 0 ? std::string(game::kScreenNames[start]) : "boot";
  // Goes last because start is the first command that is not setup: it makes the game, and save
  // values have to be in place by then. A boot episode gets no such line, and play_episode's first
  // frame starts the game instead.
  if (start >= 0) lines.push_back("start " + where);
  *about = "seed " + std::to_string(seed) + ", " + where + ", " + kKinds[kind] + " saves";
  return lines;
}

// Plays one episode, writing its script to `path` as it goes (so a crash leaves it behind).
// Returns 0 when every frame held, 1 with the failure appended as a comment.
int play_episode(const Config& c, long k, const std::string& path, bool record = false) {
  std::string error;
  const std::string dir = scenario::make_scratch_folder(&error);
  // Trouble with the folder or the script file returns 2, apart from the 1 of a broken frame; main
  // counts both as a failed episode.
  if (dir.empty()) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 2;
  }
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "soak: cannot write %s\n", path.c_str());
    return 2;
  }
  scenario::Session session(dir, [&](const scenario::Setup& s) {
    return scenario::make_headless_driver(c.assets, dir, s);
  });
  int status = 0;
  long frame = 0;
  int idle = 0;
  auto put = [&](const std::string& l) { std::fprintf(out, "%s\n", l.c_str()); };
  // Writes the bare frames counted so far as one wait. 45 idle frames followed by a tap come out
  // as wait 30, wait 15 and the tap's line. It has to run before another line is put, or the
  // script would play the events too early.
  auto flush_idle = [&] {
    if (idle > 0) put("wait " + std::to_string(idle));
    idle = 0;
    std::fflush(out);
  };
  auto exec = [&](const std::string& text) {
    // split returns nothing for a blank or comment line and its result is used unchecked, so text
    // must be a real command. The frame count stands in as the line number.
    scenario::Line line{static_cast<int>(frame), text, *scenario::split(text, nullptr)};
    std::string why = session.exec(line);
    if (text == "frame") {
      // Writing after 30 idle frames bounds how many played frames the file can lack if the
      // process dies.
      if (++idle >= 30) flush_idle();
    } else {
      flush_idle();
      put(text);
      std::fflush(out);
    }
    if (!why.empty()) {
      // The idle frames go out first, so that a failing bare frame is part of the script. The
      // reason follows as a comment, which read_lines takes out again.
      flush_idle();
      put("# broken: " + why);
      status = 1;
    }
  };
  std::string about;
  for (const auto& l : setup(c, k, &about)) {
    exec(l);
    // Starting on a screen counts as a frame, here and in the loop below.
    if (l.rfind("start ", 0) == 0) ++frame;
  }
  soak::RandomPlayer player(c.seed + static_cast<unsigned>(k));
  while (status == 0 && frame < c.episode) {
    // Setup lines alone make no driver; without a start line this bare frame is the first other
    // command and boots the game, and the player needs its runtime.
    if (!session.driver()) {
      exec("frame");  // boot
      ++frame;
      continue;
    }
    const eng::Runtime& rt = session.driver()->runtime();
    std::string l = rt.ended() ? player.restart_line(rt) : player.next(rt);
    // Takes the place of the line the player just chose. inject_at is -1 unless set, which frame
    // never equals, and a value at or past the episode's length is not reached.
    if (frame == c.inject_at) l = "expect object obj_injected_failure";
    // Device changes are left out since they take no frame, so an episode can hold more lines than
    // frames.
    if (l.rfind("frame", 0) == 0 || l.rfind("start", 0) == 0) ++frame;
    exec(l);
  }
  flush_idle();
  if (status == 0 && record) {
    // Reads the saves the game left in dir, so it has to run before the folder is removed.
    for (const auto& l : scenario::final_expectations(session.driver()->runtime(), dir)) put(l);
  }
  std::fclose(out);
  scenario::remove_scratch_folder(dir);
  if (status != 0) std::fprintf(stderr, "soak: %s: broken in frame %ld\n", about.c_str(), frame);
  return status;
}

// Reads an episode's script back, with the failure split off into why. why keeps the caller's text
// when the file has no such line, as after a crash, and an unreadable file gives no lines.
std::vector<std::string> read_lines(const std::string& path, std::string* why) {
  std::vector<std::string> lines;
  FILE* in = std::fopen(path.c_str(), "r");
  if (!in) return lines;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, in)) {
    std::string l(buf);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    if (l.rfind("# broken: ", 0) == 0)
      *why = l.substr(10);
    else
      lines.push_back(l);
  }
  std::fclose(in);
  return lines;
}

// Cuts a failing episode's script down and keeps it where a test can be made of it.
void keep_failure(const Config& c, long k, const std::string& path, const std::string& why0) {
  // Starts as the signal text or empty; for a broken frame read_lines fills it from the script.
  std::string why = why0;
  std::vector<std::string> lines = read_lines(path, &why);
  // A crash happened within the last, unwritten idle frames.
  if (why.rfind("died of", 0) == 0) lines.push_back("wait 30");
  // Replays the whole script before cutting it. This shows that the failure comes back, and gives
  // its message in the form later replays use, which is what minimize compares against.
  soak::Outcome again = soak::replay(lines, c.assets);
  if (!again.failed) {
    std::fprintf(stderr, "soak: episode %ld failed (%s) but its script replays clean; kept as %s\n",
                 k, why.c_str(), path.c_str());
    // Leaves before the remove at the end, so the full script stays for a look by hand.
    return;
  }
  lines = soak::minimize(lines, c.assets, again.why);
  const std::string kept =
      (fs::path(c.out) / ("soak-fail-" + std::to_string(c.seed + k) + ".txt")).string();
  if (FILE* f = std::fopen(kept.c_str(), "w")) {
    std::fprintf(f, "# Found by the soak (seed %lu): %s\n", static_cast<unsigned long>(c.seed + k),
                 again.why.c_str());
    for (const auto& l : lines) std::fprintf(f, "%s\n", l.c_str());
    std::fclose(f);
    std::fprintf(stderr, "soak: %s\n  the shortest script that still fails: %s (%zu lines)\n",
                 again.why.c_str(), kept.c_str(), lines.size());
  }
  std::remove(path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Config c;
  std::string error;
  if (!parse(argc, argv, &c, &error)) {
    std::fprintf(stderr, "soak: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  // By default the assets are looked for in a folder next to the program, as argv[0] names it.
  if (c.assets.empty()) c.assets = (fs::path(argv[0]).parent_path() / "assets").string();
  std::error_code ec;
  fs::create_directories(c.out, ec);
  if (!c.record.empty()) {
    // Recording plays episode 0 in this very process, straight into the named file, with no other
    // episodes and no cutting down.
    const int status = play_episode(c, 0, c.record, true);
    std::printf("soak: recorded %s\n", c.record.c_str());
    return status;
  }
  // Rounded up, and each episode is planned at full length: 20000 frames in episodes of 3000 make
  // 7 episodes, reported as 21000 frames.
  const long episodes = (c.frames + c.episode - 1) / c.episode;
  // Maps the child processes still to be collected to their episode numbers; its size is what
  // --jobs limits.
  std::map<pid_t, long> running;
  std::vector<long> failed;
  auto episode_file = [&](long k) {
    return (fs::path(c.out) / (".soak-episode-" + std::to_string(c.seed + k) + ".txt")).string();
  };
  // Waits for one child to end and settles its episode. A failure is replayed and cut down right
  // here, so no new episode starts meanwhile; replay waits for its own child by pid and leaves the
  // other episodes' exits to this function.
  auto reap = [&] {
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid <= 0) {
      // Without this the loops that call reap until running shrinks would never end. After another
      // error, such as an interrupted wait, they simply call again.
      if (errno == ECHILD) running.clear();  // nothing left to wait for
      return;
    }
    const long k = running[pid];
    running.erase(pid);
    // A clean exit drops the episode's script; a nonzero status or a signal counts as failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      std::remove(episode_file(k).c_str());
      return;
    }
    failed.push_back(k);
    // Stays empty for an ordinary exit, where the reason is in the script's own broken line.
    std::string why =
        WIFSIGNALED(status) ? "died of signal " + std::to_string(WTERMSIG(status)) : std::string();
    if (!why.empty())
      std::fprintf(stderr, "soak: seed %lu %s\n", static_cast<unsigned long>(c.seed + k),
                   why.c_str());
    keep_failure(c, k, episode_file(k), why);
  };
  for (long k = 0; k < episodes; ++k) {
    while (static_cast<int>(running.size()) >= c.jobs) reap();
    const pid_t pid = fork();
    // _exit keeps the child from going on with this loop and from writing out stdio buffers copied
    // from the parent.
    if (pid == 0) _exit(play_episode(c, k, episode_file(k)));
    if (pid < 0) {
      // Saved at once, since later calls may change errno before the message is printed.
      const int why = errno;
      if (!running.empty()) {  // out of processes for now: wait for one and try again
        reap();
        // Cancels the loop's ++k, so the same episode is tried again once a child has gone.
        --k;
        continue;
      }
      std::fprintf(stderr, "soak: cannot start an episode: %s\n", std::strerror(why));
      return 2;
    }
    running[pid] = k;
  }
  while (!running.empty()) reap();
  std::printf("soak: %ld frames in %ld episodes from seed %u: %zu failed\n",
              episodes * static_cast<long>(c.episode), episodes, c.seed, failed.size());
  // 1 means at least one episode failed; 2 is kept for bad options or an episode that could not be
  // started.
  return failed.empty() ? 0 : 1;
}
