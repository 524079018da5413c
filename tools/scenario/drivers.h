#pragma once
// The game behind the script commands, on either backend.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/backend.h"
#include "tools/scenario/scenario.h"

namespace scenario {

// The headless backend, deterministic for the setup's seed and device; the game boots on the
// splash.
std::unique_ptr<Driver> make_headless_driver(const std::string& asset_dir,
                                             const std::string& save_dir, const Setup& setup);
// The window's backend as scripts run it: drawing offscreen (no display needed), on the setup's
// fake device, opening only `allowed_urls`.
sdl::Options offscreen_options(const std::string& asset_dir, const std::string& save_dir,
                               const Setup& setup, std::vector<std::string> allowed_urls);
// The frame scale for a script that takes no screenshot: nothing looks at its frames, so they
// and the strips are drawn at a quarter of the layout's size (a sixteenth of the memory).
// The game still draws every call of every frame.
constexpr double kUnseenFrameScale = 0.25;
// The game on that backend; `frame_scale` as in sdl::Options.
std::unique_ptr<Driver> make_offscreen_driver(const std::string& asset_dir,
                                              const std::string& save_dir, const Setup& setup,
                                              std::vector<std::string> allowed_urls,
                                              double frame_scale = 1);
// A backend that someone else owns and has started.
std::unique_ptr<Driver> borrow_driver(sdl::Backend& backend);

}  // namespace scenario
