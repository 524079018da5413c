// Logic and recorded drawing of one frame on the game's own screens, and wrapping a long text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>

#include "engine/text.h"
#include "game/game.h"
#include "shell/game_state.h"
#include "platform/headless/headless.h"

namespace {

namespace fs = std::filesystem;

void BM_ScreenFrame(benchmark::State& state, const char* screen) {
  std::string dir = (fs::temp_directory_path() / "kg-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    headless::Options o{KG_ASSET_DIR, dir, 3, 1, true, headless::AdsState::Ready};
    headless::Backend b(o, game::install);
    game::start(b.runtime(), b.runtime().screen_index(screen));
    game::gs(b.runtime()).category = "umum";  // the level board of the largest category
    b.runtime().restart_screen();
    for (int i = 0; i < 120; ++i) b.step();  // let the screen settle
    for (auto _ : state) b.step();
  }
  fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, menu, "rm_menu");
BENCHMARK_CAPTURE(BM_ScreenFrame, mode, "rm_mode");
BENCHMARK_CAPTURE(BM_ScreenFrame, levels, "rm_levels");
BENCHMARK_CAPTURE(BM_ScreenFrame, category, "rm_category");
BENCHMARK_CAPTURE(BM_ScreenFrame, submode, "rm_submode");
BENCHMARK_CAPTURE(BM_ScreenFrame, tutorial, "rm_tutorial");
BENCHMARK_CAPTURE(BM_ScreenFrame, run, "rm_fulltime");
BENCHMARK_CAPTURE(BM_ScreenFrame, statistics, "rm_stat");
BENCHMARK_CAPTURE(BM_ScreenFrame, challenge_level, "rm_l1");  // the longest answer row
BENCHMARK_CAPTURE(BM_ScreenFrame, lesson_challenge, "rm_t1_2");  // a settled step, dimmed
BENCHMARK_CAPTURE(BM_ScreenFrame, lesson_time_trial, "rm_t2_1");

void BM_WrapLongQuestion(benchmark::State& state) {
  eng::Assets assets;
  std::string error;
  if (!assets.load(KG_ASSET_DIR, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  eng::TextMeasure measure(assets);
  eng::FontId font = assets.need_font("fnt_soal");
  const std::string text =
      "HEWAN APAKAH YANG DIKENAL SEBAGAI HEWAN TERBESAR DI DUNIA DAN HIDUP DI LAUTAN LUAS "
      "SERTA BERNAPAS DENGAN PARU-PARU MESKIPUN TINGGAL DI DALAM AIR SEPANJANG HIDUPNYA?";
  for (auto _ : state) benchmark::DoNotOptimize(eng::scr_wrap(measure, font, text, 668));
}
BENCHMARK(BM_WrapLongQuestion);

}  // namespace

BENCHMARK_MAIN();
