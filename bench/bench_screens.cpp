// Logic and recorded drawing of one frame on the game's own screens, and wrapping a long text.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/text.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"

namespace {

namespace fs = std::filesystem;

// A frame of `screen` once it has settled; `play` may first act on it (taps, frames).
void screen_frame(benchmark::State& state, const char* screen,
                  const std::function<void(headless::Backend&)>& play) {
  std::string dir = (fs::temp_directory_path() / "kg-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // Time Stopper and 50:50 owned, for the question that uses them.
  std::ofstream(dir + "/game_save.ini") << "[Hints]\nHint3=3\nHint4=3\n";
  {
    headless::Options o{KG_ASSET_DIR, dir, 11, 1, true, eng::FakeVideo::Ready};
    headless::Backend b(o, game::install);
    game::start(b.runtime(), b.runtime().screen_index(screen));
    game::gs(b.runtime()).category = "umum";  // the level board of the largest category
    b.runtime().restart_screen();
    if (play) play(b);
    for (int i = 0; i < 120; ++i) b.step();  // let the screen settle
    for (auto _ : state) b.step();
  }
  fs::remove_all(dir);
}

void BM_ScreenFrame(benchmark::State& state, const char* screen) {
  screen_frame(state, screen, nullptr);
}

void tap(headless::Backend& b, double x, double y) {
  b.input().touch_down(0, x, y);
  b.step();
  b.input().touch_up(0, x, y);
  b.step();
}

// A Full Time question with Time Stopper on: the clock held, its count drawn.
void BM_StoppedQuestion(benchmark::State& state) {
  screen_frame(state, "rm_fulltime", [&state](headless::Backend& b) {
    for (int i = 0; i < 32; ++i) b.step();
    tap(b, 360, 640);  // the instruction panel away
    for (int i = 0; i < 20; ++i) b.step();
    tap(b, 360, 1200);  // Time Stopper
    for (int i = 0; i < 14; ++i) b.step();
    if (!b.canvas().find_text("TIME STOPPED:3")) state.SkipWithError("Time Stopper is not on");
  });
}
BENCHMARK(BM_StoppedQuestion);

BENCHMARK_CAPTURE(BM_ScreenFrame, menu, "rm_menu");
BENCHMARK_CAPTURE(BM_ScreenFrame, mode, "rm_mode");
BENCHMARK_CAPTURE(BM_ScreenFrame, levels, "rm_levels");
BENCHMARK_CAPTURE(BM_ScreenFrame, category, "rm_category");
BENCHMARK_CAPTURE(BM_ScreenFrame, submode, "rm_submode");
BENCHMARK_CAPTURE(BM_ScreenFrame, tutorial, "rm_tutorial");
BENCHMARK_CAPTURE(BM_ScreenFrame, run, "rm_fulltime");
BENCHMARK_CAPTURE(BM_ScreenFrame, statistics, "rm_stat");
BENCHMARK_CAPTURE(BM_ScreenFrame, challenge_level, "rm_l1");     // the longest answer row
BENCHMARK_CAPTURE(BM_ScreenFrame, lesson_challenge, "rm_t1_2");  // a settled step, dimmed
BENCHMARK_CAPTURE(BM_ScreenFrame, lesson_time_trial, "rm_t2_1");
BENCHMARK_CAPTURE(BM_ScreenFrame, shop, "rm_hint_shop");
BENCHMARK_CAPTURE(BM_ScreenFrame, lesson, "rm_t1_1");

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
