#include "selection/descriptions.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
constexpr std::string_view kSeconds = "{detik}";

Descriptions load() {
  auto text = content::file("descriptions.json");
  nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nullptr);
  Descriptions d;
  try {
    d.mode = {j.at("tutorial"), j.at("challenge"), j.at("time_trial")};
    d.submode = {j.at("full_time"), j.at("part_time")};
  } catch (const nlohmann::json::exception& e) {
    std::fprintf(stderr, "kuis-gambar: content/descriptions.json: %s\n", e.what());
    std::exit(2);
  }
  return d;
}
}  // namespace

const Descriptions& descriptions() {
  static const Descriptions d = load();  // read-only data, parsed on first use
  return d;
}

std::string part_time_text(const std::string& text, int seconds) {
  std::string out = text;
  if (auto at = out.find(kSeconds); at != std::string::npos)
    out.replace(at, kSeconds.size(), std::to_string(seconds));
  return out;
}

}  // namespace game
