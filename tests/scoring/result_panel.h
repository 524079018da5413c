#pragma once
// The result panel of a finished run, opened on a screen with the run's figures set by hand.
#include <gtest/gtest.h>

#include <string>

#include "shell/obj_panel.h"
#include "tests/support/harness.h"
#include "timetrial/obj_scoring.h"

namespace scoring_test {

struct Figures {
  int mode = 0;  // 0 Full Time, 1 Part Time
  int jml = 10;
  int right = 0;
  int secs = 0;  // whole seconds left
};

// Opens the result panel for `run` on `screen` and steps until the frame in which the open
// panel has made its score counter (or would have). Returns the counter, null when there is none.
inline game::obj_scoring* open_result(test::Harness& h, const Figures& run,
                                      std::string_view screen = "rm_fulltime") {
  h.start(screen);
  game::GameState& g = h.gs();
  g.mode = run.mode;
  g.jml = run.jml;
  g.Score = run.right;
  g.last_time = run.secs;
  game::message_box(h.rt(), "", game::PanelType::RunResult, game::PanelAction::None,
                    game::PanelAction::None, "STATISTIC", 0);
  for (int i = 0; i < 10 && !h.first<game::obj_scoring>(); ++i) h.step();
  return h.first<game::obj_scoring>();
}

// Steps until the counter has finished; the frames it took, or -1.
inline int count_to_end(test::Harness& h, int limit = 2000) {
  for (int frames = 0; frames < limit; ++frames) {
    auto* c = h.first<game::obj_scoring>();
    if (!c || c->skipped) return frames;
    h.step();
  }
  return -1;
}

// A double tap on the panel, as the player skips the count-up.
inline void skip(test::Harness& h) { h.double_tap(360, 640); }

}  // namespace scoring_test
