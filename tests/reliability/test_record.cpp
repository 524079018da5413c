// A session played on the real backend, recorded from the input of each frame, replays
// headless to the same screen and the same saved values.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/game.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "platform/sdl/backend.h"
#include "tools/scenario/drivers.h"
#include "tools/scenario/recorder.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/scratch_folder.h"
#include "tools/soak/player.h"
#include "tools/soak/replay.h"

namespace {

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(Recording, ReplaysToTheSameScreenAndSaves) {
  for (unsigned seed : {3u, 8u}) {
    std::string error;
    const std::string dir = scenario::make_scratch_folder(&error);
    const std::string script = dir + ".txt";
    ASSERT_TRUE(store::write_value(store::save_path(dir, "game_save.ini"), "Mode", "Locked 2", 0));
    {
      scenario::Recorder recorder(script);
      sdl::Options so;
      so.asset_dir = KG_ASSET_DIR;
      so.save_dir = dir;
      so.offscreen = true;
      so.seed = 1000 + seed;
      sdl::Backend backend(so, game::install);
      eng::Runtime& rt = backend.runtime();
      recorder.line("seed " + std::to_string(*so.seed));
      recorder.line("day " + std::to_string(backend.services().day_of_month()));
      recorder.line(std::string("online ") + (backend.services().is_online() ? "1" : "0"));
      for (const auto& l : scenario::save_setup_lines(dir)) recorder.line(l);
      game::start(rt, rt.screen_index("rm_fulltime"));
      recorder.line("start rm_fulltime");
      backend.on_frame([&](const eng::InputState& in) { recorder.frame(in); });
      backend.step();  // the start's own frame, as a script's start runs it
      scenario::Session session(
          dir, [&](const scenario::Setup&) { return scenario::borrow_driver(backend); });
      auto exec = [&](const std::string& l) { session.exec({0, l, *scenario::split(l, nullptr)}); };
      // A whole run with the first button pressed every time: what is right, and so the
      // records stored, follows from the seeded draw. Then random play.
      exec("wait 30");
      exec("tap 360 640");
      for (int q = 0; q < 10; ++q) {
        exec("wait 20");
        exec("tap obj_buttonAnswer2 1");
      }
      exec("wait 500");
      soak::RandomPlayer player(seed);
      for (int frame = 0; frame < 1500 && !rt.ended(); ++frame) {
        std::string l = player.next(rt);
        if (l.rfind("frame", 0) == 0) exec(l);  // the device stays as it is
      }
      recorder.finish(rt, dir);
    }
    const auto lines = lines_of(script);
    ASSERT_GT(lines.size(), 20u);
    const soak::Outcome o = soak::replay(lines, KG_ASSET_DIR);
    EXPECT_FALSE(o.failed) << "seed " << seed << ": " << o.why;
    scenario::remove_scratch_folder(dir);
    std::remove(script.c_str());
  }
}

// However the session ended, the recording checks every value it saved.
TEST(Recording, EndsWithEverySavedValueAlsoWhenTheGameWasClosed) {
  for (const bool closed : {false, true}) {
    std::string error;
    const std::string dir = scenario::make_scratch_folder(&error);
    ASSERT_FALSE(dir.empty()) << error;
    ASSERT_TRUE(store::write_value(store::save_path(dir, "game_save.ini"), "Hints", "Hint3", 2));
    auto driver = scenario::make_headless_driver(KG_ASSET_DIR, dir, {});
    eng::Runtime& rt = driver->runtime();
    driver->step();
    if (closed) {
      rt.end_game();
      driver->step();
    }
    const auto lines = scenario::final_expectations(rt, dir);
    const auto has = [&](const std::string& l) {
      return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(has(closed ? "expect exit" : "expect room rm_splash")) << closed;
    EXPECT_TRUE(has("expect save game_save.ini \"Hints\" \"Hint3\" 2")) << closed;
    driver.reset();
    scenario::remove_scratch_folder(dir);
  }
}

}  // namespace
