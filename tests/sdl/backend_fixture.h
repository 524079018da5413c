#pragma once
// An offscreen SDL backend on the fixture assets with a scripted device and one screen.
#include <functional>
#include <memory>

#include "platform/sdl/backend.h"
#include "tests/sdl/fixture.h"

namespace sdl::testing {

// Makes the fixture in `assets`, keeps saves in `saves`, and starts the screen that `fill`
// completes (its objects, for instance); frames at `frame_scale` of the layout.
inline std::unique_ptr<Backend> make_backend(const TempFolder& assets, const TempFolder& saves,
                                             FakeDevice device = {},
                                             std::function<void(eng::ScreenDef&)> fill = {},
                                             double frame_scale = 1) {
  make_fixture(assets.path());
  Options o;
  o.frame_scale = frame_scale;
  o.asset_dir = assets.path();
  o.save_dir = saves.path();
  o.offscreen = true;
  o.fake = device;
  auto backend = std::make_unique<Backend>(o, [&](eng::Runtime& rt) {
    eng::ScreenDef screen;
    screen.name = "rm_test";
    if (fill) fill(screen);
    rt.set_screens({screen});
  });
  backend->runtime().start(0);
  return backend;
}

}  // namespace sdl::testing
