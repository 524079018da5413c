// Logic cost of one frame on a screen with 100 objects, all phases, drawing recorded.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/logical_sound.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "platform/headless/headless.h"

namespace {

// Gives each frame work to do: a hit test against the touch, a move and a turn, with an alarm that
// sets itself again each time it fires, so timers stay busy for the whole run.
class Bouncer : public eng::Object {
  KG_OBJECT(obj_bouncer, eng::Object)
 public:
  void on_create() override { alarm[0] = 30; }
  void on_timer(int) override { alarm[0] = 30; }
  void on_update() override {
    const auto& in = rt().input();
    hovered = contains(in.touch_x(), in.touch_y());
    // The steps follow a sine and cancel out over a full wave, so the object swings across about
    // 80 units instead of drifting away.
    x += std::sin(rt().frame() * 0.05) * 2;
    image_angle = std::fmod(image_angle + 3, 360);
  }
  bool hovered = false;
};

void BM_FrameWith100Objects(benchmark::State& state) {
  eng::Assets assets;
  assets.add_sprite({"spr_card", "card.png", 4, 120, 120, 60, 60, {0, 0, 119, 119}});
  eng::FontInfo font;
  font.name = "fnt_message";
  font.height = font.line_height = 30;
  font.fallback_advance = 15;
  assets.add_font(font);
  headless::BlankCanvas blank;
  eng::RecordingCanvas canvas(blank);
  eng::LogicalSound sound(assets);
  headless::FakeServices services;
  eng::Runtime rt({&canvas, &sound, &services, &assets, "/tmp"});
  eng::ScreenDef screen;
  screen.name = "rm_bench";
  // Ten rows of ten, the last object at x 600 and y 1140. Depths cycle through 0 to 6, so creation
  // order is not depth order.
  screen.placed.push_back([](eng::Runtime& r) {
    for (int i = 0; i < 100; ++i) {
      auto* o = r.create<Bouncer>(60 + (i % 10) * 60, 60 + (i / 10) * 120);
      o->sprite_index = 0;
      o->depth = i % 7;
    }
  });
  rt.set_screens({screen});
  rt.start(0);
  eng::InputState input;
  input.touch[0].x = 300;
  input.touch[0].y = 300;
  for (auto _ : state) rt.step(input);
  // One step counts as 100 items, so the rate reads as objects per second.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FrameWith100Objects);

}  // namespace

BENCHMARK_MAIN();
