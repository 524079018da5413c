/*
 * Reads the two game identifiers from JSON text and keeps one parsed copy for the rest of the run.
 */
#include "shop/ad_config.h"

#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
std::nullopt_t bad_ids(std::string* why, const char* text) {
  *why = text;
  return std::nullopt;
}
}  // namespace

std::optional<AdIds> parse_ad_ids(std::string_view text, std::string* error) {
  // With exceptions off, malformed text gives a discarded value; at() then throws on it, so bad
  // syntax ends in the same catch as a missing identifier.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  AdIds ids;
  try {
    ids.android = j.at("android_game_id");
    ids.ios = j.at("ios_game_id");
  } catch (const nlohmann::json::exception& e) {
    *error = e.what();
    return std::nullopt;
  }
  if (ids.android.empty() || ids.ios.empty()) return bad_ids(error, "a game identifier is empty");
  return ids;
}

const AdIds& ad_ids() {
  // Read-only data, parsed on first use.
  static const AdIds ids = content::load("ads.json", parse_ad_ids);
  return ids;
}

}  // namespace game
