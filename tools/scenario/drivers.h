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
// The game on that backend.
std::unique_ptr<Driver> make_offscreen_driver(const std::string& asset_dir,
                                              const std::string& save_dir, const Setup& setup,
                                              std::vector<std::string> allowed_urls);
// A backend that someone else owns and has started.
std::unique_ptr<Driver> borrow_driver(sdl::Backend& backend);

}  // namespace scenario
