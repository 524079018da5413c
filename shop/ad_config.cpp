#include "shop/ad_config.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
AdIds load() {
  auto text = content::file("ads.json");
  nlohmann::json j =
      text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nullptr);
  AdIds ids;
  try {
    ids.android = j.at("android_game_id");
    ids.ios = j.at("ios_game_id");
  } catch (const nlohmann::json::exception& e) {
    std::fprintf(stderr, "kuis-gambar: content/ads.json: %s\n", e.what());
    std::exit(2);
  }
  if (ids.android.empty() || ids.ios.empty()) {
    std::fprintf(stderr, "kuis-gambar: content/ads.json: a game identifier is empty\n");
    std::exit(2);
  }
  return ids;
}
}  // namespace

const AdIds& ad_ids() {
  static const AdIds ids = load();  // read-only data, parsed on first use
  return ids;
}

}  // namespace game
