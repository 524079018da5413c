#pragma once
// The rewarded-video service's game identifiers, supplied with the game in content/ads.json.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AdIds {
  std::string android, ios;
};

// The identifiers in an ads.json text; nothing, with the reason in `error`, when one is
// missing, empty or not a text.
std::optional<AdIds> parse_ad_ids(std::string_view text, std::string* error);

// Parsed once; a damaged file stops the game with a message naming it.
const AdIds& ad_ids();

}  // namespace game
