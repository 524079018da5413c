/*
 * Gives engine tests a runtime they can drive by hand, with a recording canvas over a blank one, a
 * logical sound player and fake services. A test builds a World, defines its rooms with screens(),
 * starts the runtime itself and then advances it with step(). Objects under test write to the
 * shared log, which a test reads back afterwards.
 */
#pragma once
// A runtime over hand-made assets: no baked files, no window.
#include <memory>
#include <string>
#include <vector>

#include "engine/logical_sound.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "platform/headless/headless.h"

namespace test {

// A font of 10 pixels for every character, 20 pixels a line.
inline eng::FontId add_fixed_font(eng::Assets& a) {
  eng::FontInfo f;
  f.name = "fnt_fixed";
  f.size = 20;
  f.height = f.line_height = 20;
  f.fallback_advance = 10;
  return a.add_font(f);
}

struct World {
  eng::Assets assets;
  headless::BlankCanvas blank;
  eng::RecordingCanvas canvas{blank};
  eng::LogicalSound sound{assets};
  headless::FakeServices services;
  // Receives the addresses of the members above, so it is declared after them and destroyed before
  // them.
  std::unique_ptr<eng::Runtime> rt;
  std::vector<std::string> log;

  World() {
    eng::SpriteInfo box;
    box.name = "spr_box";
    box.width = 100;
    box.height = 50;
    box.xorigin = 50;
    box.yorigin = 25;
    box.bbox = {0, 0, 99, 49};
    assets.add_sprite(box);
    add_fixed_font(assets);
    rt = std::make_unique<eng::Runtime>(eng::Platform{&canvas, &sound, &services, &assets, "/tmp"});
  }
  void screens(int count) {
    std::vector<eng::ScreenDef> defs(count);
    for (int i = 0; i < count; ++i) defs[i].name = "rm_" + std::to_string(i);
    rt->set_screens(std::move(defs));
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) rt->step(eng::InputState{});
  }
};

}  // namespace test
