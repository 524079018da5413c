// Store I/O: a whole game_save.ini as the game fills it (every section, about 120 keys), read
// and written the way the handlers do, with the disk and without it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "shell/hint_kinds.h"
#include "shell/level_table.h"
#include "shell/save_layout.h"

namespace {

struct Key {
  std::string section;
  std::string name;
};

// Lists the keys of a filled save, built with the game's own key helpers so that the names match
// what it stores. The counts follow the category and hint tables and grow with them.
std::vector<Key> full_save_keys() {
  using namespace game::saves;
  std::vector<Key> keys;
  auto add = [&keys](game::SaveSection section, std::string name) {
    keys.push_back({std::string(section.name), std::move(name)});
  };
  for (int n = 1; n <= 3; ++n) add(kTutorial, lesson_open(kChallengeLessons, n));
  for (int n = 1; n <= 2; ++n) add(kTutorial, lesson_open(kTimeTrialLessons, n));
  add(kTutorial, std::string(kChallengeNoticeShown));
  add(kTutorial, std::string(kTimeTrialNoticeShown));
  for (int m = 1; m <= 2; ++m) add(kMode, mode_locked(m));
  for (const game::CategoryInfo& c : game::kCategories) {
    for (int l = 1; l <= c.levels; ++l) add(kLevels, level_key(l, c.key));
    add(kLevels, levels_done(c.key));
    // The same number of keys as the levels, but moved up by one: a category of 5 levels has level
    // keys 1 to 5 and these for 2 to 6.
    for (int l = 2; l <= c.levels + 1; ++l) add(kGotHint, level_key(l, c.key));
    for (int l = 2; l <= c.levels + 1; ++l) add(kGotHint2, level_key(l, c.key));
  }
  add(kGotHint2, std::string(kCompletedFive));
  add(kGotHint3, bonus_reached(100));
  add(kGotHint3, bonus_reached(200));
  // Two modes by three run lengths, six keys in all.
  for (int m = 0; m <= 1; ++m) {
    for (int q : {10, 20, 25}) add(kGotHint4, perfect_run(m, q));
  }
  for (const game::HintInfo& h : game::kHintKinds) add(kHints, std::string(h.save_key));
  add(kLastMode, std::string(kLastModeCard));
  add(kLastMode, std::string(kLastSubmodeCard));
  // Only the best score section has the runs played, and only mode 0 has the seconds. That makes 5
  // + 4 keys for the first section and 4 + 3 for the second, 16 together.
  for (const game::SaveSection& section : {kBestScore, kBestShare}) {
    for (int m = 0; m <= 1; ++m) {
      if (section.name == kBestScore.name) add(section, runs_played(m));
      add(section, record_right(m));
      add(section, record_questions(m));
      if (m == 0) add(section, record_seconds(m));
      add(section, record_score(m));
    }
  }
  return keys;
}

// A folder of its own for the benchmark's files, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kg-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in `pattern`. If it fails, `path_` stays
    // empty and the destructor has nothing to remove.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    // The error code overload reports failure without throwing, which a destructor must not let
    // out.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  std::string save_file() const { return store::save_path(path_.string(), store::kSaveFile); }

 private:
  std::filesystem::path path_;
};

// Writes each key with a value taken from its place in the list: with base 1, key 31 gets 1 + 31 %
// 30 = 2. Two calls with different bases therefore differ in every value.
void write_full_save(const std::string& path, const std::vector<Key>& keys, double base) {
  store::IniFile file(path);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    file.write(keys[i].section, keys[i].name, base + static_cast<double>(i % 30));
  }
  file.close();
}

// The file is opened inside the loop, so each round pays for the opening as well as for looking up
// every key. The sum gives the reads a result that the optimizer can't drop.
void BM_OpenAndReadWholeSave(benchmark::State& state) {
  const BenchFolder dir;
  const auto keys = full_save_keys();
  write_full_save(dir.save_file(), keys, 1);
  for (auto _ : state) {
    const store::IniFile file(dir.save_file());
    double sum = 0;
    for (const Key& k : keys) sum += file.read(k.section, k.name, 0);
    benchmark::DoNotOptimize(sum);
  }
  // The real number of keys, shown beside the time because it follows the game's tables.
  state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_OpenAndReadWholeSave);

// Every value changes, so every close rewrites the file, flushed to the disk.
void BM_OpenWriteWholeSaveAndClose(benchmark::State& state) {
  const BenchFolder dir;
  const auto keys = full_save_keys();
  write_full_save(dir.save_file(), keys, 1);
  double base = 0;
  for (auto _ : state) {
    base = base == 1 ? 2 : 1;
    write_full_save(dir.save_file(), keys, base);
  }
}
BENCHMARK(BM_OpenWriteWholeSaveAndClose)->Unit(benchmark::kMicrosecond);

// The common handler: a reward reads one count, adds to it and writes it back.
void BM_OneRewardHandler(benchmark::State& state) {
  const BenchFolder dir;
  write_full_save(dir.save_file(), full_save_keys(), 1);
  for (auto _ : state) {
    // Opening and closing are timed along with the grant, since a handler pays for both even when
    // it changes a single count.
    store::IniFile file(dir.save_file());
    game::grant_hint(file, game::HintKind::FiftyFifty, 1);
    file.close();
  }
}
BENCHMARK(BM_OneRewardHandler)->Unit(benchmark::kMicrosecond);

// The text work alone, without the disk.
void BM_ParseWholeSave(benchmark::State& state) {
  const BenchFolder dir;
  write_full_save(dir.save_file(), full_save_keys(), 1);
  // Read once before the loop, so the disk stays out of the timing; binary mode keeps the bytes as
  // they are in the file.
  std::ifstream in(dir.save_file(), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (auto _ : state) {
    // A new document is built in each round, and one lookup in it gives the optimizer a result to
    // keep.
    const store::IniDocument doc = store::IniDocument::parse(text);
    benchmark::DoNotOptimize(
        doc.find(game::saves::kHints.name, game::hint_info(game::HintKind::Normal).save_key));
  }
  // Lets the report show bytes per second, which stays comparable when the save grows.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseWholeSave);

// The other direction from the parse benchmark: the document is parsed once outside the loop, and
// only turning it back into text is timed.
void BM_SerializeWholeSave(benchmark::State& state) {
  const BenchFolder dir;
  write_full_save(dir.save_file(), full_save_keys(), 1);
  std::ifstream in(dir.save_file(), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const store::IniDocument doc = store::IniDocument::parse(text);
  for (auto _ : state) benchmark::DoNotOptimize(doc.serialize());
  // The rate is counted on the length of the text the document was parsed from, not on the length
  // of the output.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SerializeWholeSave);

}  // namespace
