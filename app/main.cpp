// Kuis Gambar: picks the backend and parses the few command-line options.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/folders.h"
#include "app/options.h"
#include "game/game.h"
#include "platform/sdl/backend.h"
#include "platform/sdl/main_entry.h"
#include "shell/links.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/recorder.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/scratch_folder.h"

namespace {

int run_script(const app::Options& o) {
  std::string text, error;
  if (!scenario::read_script(o.script, &text, &error)) {
    std::fprintf(stderr, "kuis-gambar: %s\n", error.c_str());
    return 2;
  }
  std::vector<scenario::Line> lines;
  if (!scenario::parse(text, &lines, &error)) {
    std::fprintf(stderr, "%s: %s\n", o.script.c_str(), error.c_str());
    return 1;
  }
  // A script never touches the player's own saves unless told where to keep its files; a
  // folder of its own goes when it ends.
  std::string save_dir = o.save_dir;
  const bool scratch = save_dir.empty();
  if (scratch) save_dir = scenario::make_scratch_folder(&error);
  if (save_dir.empty()) {
    std::fprintf(stderr, "kuis-gambar: %s\n", error.c_str());
    return 2;
  }
  const scenario::ScratchFolder cleanup(scratch ? save_dir : std::string());
  auto make = [&](const scenario::Setup& s) {
    return o.headless ? scenario::make_headless_driver(o.asset_dir, save_dir, s)
                      : scenario::make_offscreen_driver(
                            o.asset_dir, save_dir, s, game::allowed_urls(),
                            scenario::takes_shots(lines) ? 1.0 : scenario::kUnseenFrameScale);
  };
  scenario::Result r = scenario::run(lines, save_dir, make);
  if (!r.ok) {
    std::fprintf(stderr, "%s: %s\n", o.script.c_str(), r.message.c_str());
    return 1;
  }
  std::printf("%s: every line held\n", o.script.c_str());
  return 0;
}

// Plays in the window and writes the session as a script that replays it frame for frame:
// the saves it started from, a fixed seed, the device's day and network, every frame's input.
// (A rewarded video's outcome depends on the seconds watched, so a session with a video
// replays up to it.)
int play_recorded(const app::Options& o, sdl::Options so) {
  so.seed = std::random_device{}() & 0x7fffffff;
  // The window first: without a display the program ends here and leaves no empty recording.
  sdl::Backend backend(so, game::install);
  scenario::Recorder recorder(o.record);
  if (!recorder.ok()) {
    std::fprintf(stderr, "kuis-gambar: cannot write %s\n", o.record.c_str());
    return 2;
  }
  eng::Runtime& rt = backend.runtime();
  recorder.line("# played in the window; replays with ./play --script FILE");
  recorder.line("seed " + std::to_string(*so.seed));
  recorder.line("day " + std::to_string(backend.services().day_of_month()));
  recorder.line(std::string("online ") + (backend.services().is_online() ? "1" : "0"));
  for (const auto& l : scenario::save_setup_lines(rt.save_dir())) recorder.line(l);
  game::start(rt);
  backend.on_frame([&](const eng::InputState& in) {
    if (!backend.window_closed()) recorder.frame(in);
  });
  const int status = backend.run_realtime();
  if (backend.window_closed()) recorder.line("quit");
  recorder.finish(rt, rt.save_dir());
  std::printf("kuis-gambar: the session is in %s\n", o.record.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options o;
  std::string error;
  if (!app::parse_options(argc, argv, &o, &error)) {
    std::fprintf(stderr, "kuis-gambar: %s (--help lists the options)\n", error.c_str());
    return 2;
  }
  if (o.help) {
    std::printf("%s", app::kUsage);
    return 0;
  }
  if (!o.save_dir.empty() && !app::ready_save_dir(o.save_dir, &error)) {
    std::fprintf(stderr, "kuis-gambar: %s\n", error.c_str());
    return 2;
  }
  if (!o.script.empty()) return run_script(o);
  sdl::Options so;
  so.asset_dir = o.asset_dir;
  so.save_dir = o.save_dir;
  so.window_w = o.window_w;
  so.window_h = o.window_h;
  so.fullscreen = o.fullscreen;
  so.offline = o.offline;
  so.allowed_urls = game::allowed_urls();
  if (o.record.empty()) {
    sdl::Backend backend(so, game::install);
    game::start(backend.runtime());
    return backend.run_realtime();
  }
  return play_recorded(o, so);
}
