#pragma once
// The rewarded-video service's game identifiers, supplied with the game in content/ads.json.
#include <string>

namespace game {

struct AdIds {
  std::string android, ios;
};

// Parsed once; a damaged file stops the game with a message naming it.
const AdIds& ad_ids();

}  // namespace game
