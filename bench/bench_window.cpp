// The game in a real window (a display is needed: the report runs it under Xvfb), measured as
// a player runs it. One figure a run, printed as "name value unit":
//   bench_window still [SECONDS]     CPU share of the menu standing still
//   bench_window question [SECONDS]  CPU share of a running Full Time question
//   bench_window tour SCRIPT [--offscreen]   peak resident memory over a scripted walk
//   bench_window first-frame T0_NS   process start (CLOCK_REALTIME at exec) to the first
//                                    presented frame
// The renderer is SDL's choice; SDL_RENDER_DRIVER=software or opengl picks one.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/game.h"
#include "platform/sdl/backend.h"
#include "shell/links.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/scenario.h"

namespace {

namespace fs = std::filesystem;

double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long peak_rss_kb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

std::string fresh_folder() {
  std::string dir = (fs::temp_directory_path() / "kg-window-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    std::fprintf(stderr, "bench_window: no temporary folder\n");
    std::exit(2);
  }
  return dir;
}

std::string asset_dir(const char* argv0) {
  return (fs::path(argv0).parent_path().parent_path() / "assets").string();
}

// Runs `script` on a new backend and hands the backend back, still running.
std::shared_ptr<sdl::Backend> play(const std::string& script, const std::string& assets,
                                   bool offscreen) {
  std::vector<scenario::Line> lines;
  std::string error;
  if (!scenario::parse(script, &lines, &error)) {
    std::fprintf(stderr, "bench_window: %s\n", error.c_str());
    std::exit(2);
  }
  std::shared_ptr<sdl::Backend> kept;
  const std::string saves = fresh_folder();
  auto make = [&](const scenario::Setup& s) -> std::unique_ptr<scenario::Driver> {
    sdl::Options o = scenario::offscreen_options(assets, saves, s, game::allowed_urls());
    o.offscreen = offscreen;
    // As the scenario tool runs it.
    if (offscreen && !scenario::takes_shots(lines)) o.frame_scale = scenario::kUnseenFrameScale;
    kept = std::make_shared<sdl::Backend>(o, game::install);
    game::start(kept->runtime());
    return scenario::borrow_driver(*kept);
  };
  scenario::Result r = scenario::run(lines, saves, make);
  if (!r.ok) {
    std::fprintf(stderr, "bench_window: %s\n", r.message.c_str());
    std::exit(1);
  }
  return kept;
}

const char* renderer_name(sdl::Backend& b) {
  static SDL_RendererInfo info{};
  SDL_GetRendererInfo(b.renderer(), &info);
  return info.name ? info.name : "?";
}

// CPU share of one core while the game runs in real time for `ms`.
void cpu_share(const std::string& what, sdl::Backend& b, std::uint64_t ms) {
  const long drawn = b.frame_saver().frames_drawn(), skipped = b.frame_saver().frames_skipped();
  const double cpu0 = cpu_seconds();
  const std::uint64_t t0 = SDL_GetTicks64();
  b.run_realtime(ms);
  const double wall = (SDL_GetTicks64() - t0) / 1000.0;
  const double cpu = cpu_seconds() - cpu0;
  const long d = b.frame_saver().frames_drawn() - drawn;
  const long s = b.frame_saver().frames_skipped() - skipped;
  std::printf(
      "%s_cpu_%s %.1f %% of one core (%ld frames drawn, %ld unchanged and skipped, %.1f s; "
      "peak %.1f MB)\n",
      what.c_str(), renderer_name(b), 100.0 * cpu / wall, d, s, wall, peak_rss_kb() / 1024.0);
}

// A Full Time question with its clock running: seed 11 fixes the first question.
constexpr const char* kQuestion =
    "seed 11\n"
    "start rm_fulltime\n"
    "wait 32\n"
    "tap 360 640\n"
    "wait 20\n"
    "expect object obj_buttonAnswer2 4\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string assets = asset_dir(argv[0]);
  if (mode == "still" || mode == "question") {
    const std::uint64_t ms = argc > 2 ? std::strtoull(argv[2], nullptr, 10) * 1000 : 10000;
    // The menu: the game boots on the splash and fades to it; a few seconds let it settle.
    auto b = play(mode == "still" ? "wait 1" : kQuestion, assets, false);
    if (mode == "still") b->run_realtime(6000);
    cpu_share(mode == "still" ? "still_menu" : "running_question", *b, ms);
    return 0;
  }
  if (mode == "tour" && argc > 2) {
    std::ifstream in(argv[2]);
    std::stringstream text;
    text << in.rdbuf();
    const bool offscreen = argc > 3 && std::string(argv[3]) == "--offscreen";
    auto b = play(text.str(), assets, offscreen);
    std::printf("peak_rss_%s %.1f MB over %s (at the end: strips %.1f MB, text %.1f MB)\n",
                offscreen ? "offscreen" : renderer_name(*b), peak_rss_kb() / 1024.0, argv[2],
                b->sdl_canvas().strip_bytes() / 1048576.0,
                b->sdl_canvas().text_cache().bytes() / 1048576.0);
    return 0;
  }
  if (mode == "first-frame" && argc > 2) {
    const long long t0 = std::atoll(argv[2]);
    sdl::Options o;
    o.asset_dir = assets;
    o.save_dir = fresh_folder();
    o.allowed_urls = game::allowed_urls();
    o.fake = sdl::FakeDevice{};
    sdl::Backend b(o, game::install);
    game::start(b.runtime());
    while (b.sdl_canvas().frames_presented() == 0) b.iterate();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double ms = ((now.tv_sec * 1000000000LL + now.tv_nsec) - t0) / 1e6;
    // The CPU time too: on a busy machine the wall time is mostly waiting for a core.
    std::printf("first_frame_%s %.1f ms (%.1f ms of CPU)\n", renderer_name(b), ms,
                cpu_seconds() * 1000);
    return 0;
  }
  std::fprintf(stderr,
               "usage: bench_window still [SECONDS] | question [SECONDS] | tour SCRIPT "
               "[--offscreen] | first-frame T0_NS\n");
  return 2;
}
