// Standing still while the window is hidden or minimised or the app is in the background:
// which events stop and restart the game, and the real-time loop running no frame meanwhile
// and catching none up afterwards.
#include "platform/sdl/suspension.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/sdl/backend_fixture.h"
#include "tests/sdl/events.h"

namespace {

using sdl::testing::event;
using sdl::testing::window_event;

struct Step {
  SDL_Event e;
  bool suspended;
  bool changed;
};

// Each sequence from a running game; after each event, whether the game stands still and
// whether that event changed it (the music is paused and resumed on changes only, once).
TEST(Suspension, EventsThatStopAndRestartTheGame) {
  const std::vector<std::vector<Step>> cases = {
      // A desktop window minimised and restored, or hidden and shown (a browser tab too).
      {{window_event(SDL_WINDOWEVENT_MINIMIZED), true, true},
       {window_event(SDL_WINDOWEVENT_HIDDEN), true, false},
       {window_event(SDL_WINDOWEVENT_RESTORED), false, true}},
      {{window_event(SDL_WINDOWEVENT_HIDDEN), true, true},
       {window_event(SDL_WINDOWEVENT_SHOWN), false, true}},
      // A window manager that says only that the window is drawn or has the focus again.
      {{window_event(SDL_WINDOWEVENT_MINIMIZED), true, true},
       {window_event(SDL_WINDOWEVENT_EXPOSED), false, true},
       {window_event(SDL_WINDOWEVENT_MINIMIZED), true, true},
       {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), false, true}},
      // A phone: the app goes to the background with its window and comes back.
      {{event(SDL_APP_WILLENTERBACKGROUND), true, true},
       {window_event(SDL_WINDOWEVENT_MINIMIZED), true, false},
       {event(SDL_APP_DIDENTERBACKGROUND), true, false},
       {event(SDL_APP_WILLENTERFOREGROUND), true, false},
       {window_event(SDL_WINDOWEVENT_RESTORED), true, false},
       {event(SDL_APP_DIDENTERFOREGROUND), false, true}},
      {{event(SDL_APP_DIDENTERBACKGROUND), true, true},
       {event(SDL_APP_DIDENTERFOREGROUND), false, true}},
      // Focus lost alone, resizing and input leave the game running.
      {{window_event(SDL_WINDOWEVENT_FOCUS_LOST), false, false},
       {window_event(SDL_WINDOWEVENT_SIZE_CHANGED), false, false},
       {event(SDL_MOUSEBUTTONDOWN), false, false},
       {window_event(SDL_WINDOWEVENT_SHOWN), false, false}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    sdl::Suspension s;
    for (std::size_t i = 0; i < cases[c].size(); ++i) {
      const Step& step = cases[c][i];
      EXPECT_EQ(s.take(step.e), step.changed) << "case " << c << " event " << i;
      EXPECT_EQ(s.suspended(), step.suspended) << "case " << c << " event " << i;
    }
  }
}

class SuspendedLoop : public ::testing::TestWithParam<Uint32> {
 protected:
  sdl::testing::TempFolder assets_{"kg-suspend-assets"}, saves_{"kg-suspend-saves"};
};

// No frame runs while the window is away, and back again the game goes on from the frame it
// was at: one frame at once, none caught up for the time away.
TEST_P(SuspendedLoop, RunsNoFrameWhileAwayAndCatchesNoneUp) {
  auto backend = sdl::testing::make_backend(assets_, saves_);
  ASSERT_TRUE(backend->iterate());
  const long at = backend->runtime().frame();
  SDL_Event away =
      GetParam() == SDL_WINDOWEVENT ? window_event(SDL_WINDOWEVENT_MINIMIZED) : event(GetParam());
  SDL_PushEvent(&away);
  for (int turn = 0; turn < 4; ++turn) {
    SDL_Delay(50);
    ASSERT_TRUE(backend->iterate());
  }
  EXPECT_EQ(backend->runtime().frame(), at);
  SDL_Event back = GetParam() == SDL_WINDOWEVENT ? window_event(SDL_WINDOWEVENT_RESTORED)
                                                 : event(SDL_APP_DIDENTERFOREGROUND);
  SDL_PushEvent(&back);
  ASSERT_TRUE(backend->iterate());
  EXPECT_EQ(backend->runtime().frame(), at + 1);
}

INSTANTIATE_TEST_SUITE_P(AwayBy, SuspendedLoop,
                         ::testing::Values(SDL_WINDOWEVENT, SDL_APP_WILLENTERBACKGROUND),
                         [](const auto& p) {
                           return p.param == SDL_WINDOWEVENT ? "minimised" : "background";
                         });

}  // namespace
