#pragma once
#include <string>
#include <vector>

namespace game {
// The only web addresses the game may open.
std::vector<std::string> allowed_urls();
}  // namespace game
