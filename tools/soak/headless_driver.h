#pragma once
// Scripts and the soak on the headless backend: the game with no window, deterministic for a
// script's seed and device.
#include <memory>
#include <string>

#include "tools/scenario/scenario.h"

namespace soak {

// A driver that boots the game (on the splash) with the script's setup.
std::unique_ptr<scenario::Driver> make_headless_driver(const std::string& asset_dir,
                                                       const std::string& save_dir,
                                                       const scenario::Setup& setup);

}  // namespace soak
