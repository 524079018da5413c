/*
 * Turns the JSON text into the fixed arrays of Descriptions and fills the seconds into the Part
 * Time text.
 */
#include "selection/descriptions.h"

#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
constexpr std::string_view kSeconds = "{detik}";

}  // namespace

std::optional<Descriptions> parse_descriptions(std::string_view text, std::string* error) {
  // With exceptions off, bad syntax gives a discarded value; the first at() below then throws, so
  // syntax errors, missing keys and non-text values all end in the one catch.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  Descriptions d;
  try {
    d.mode = {j.at("tutorial"), j.at("challenge"), j.at("time_trial")};
    d.submode = {j.at("full_time"), j.at("part_time")};
  } catch (const nlohmann::json::exception& e) {
    *error = e.what();
    return std::nullopt;
  }
  return d;
}

const Descriptions& descriptions() {
  // Read-only data, parsed on first use.
  static const Descriptions d = content::load("descriptions.json", parse_descriptions);
  return d;
}

std::string part_time_text(const std::string& text, int seconds) {
  std::string out = text;
  // Only the first placeholder is replaced; a text without one comes back unchanged.
  if (auto at = out.find(kSeconds); at != std::string::npos)
    out.replace(at, kSeconds.size(), std::to_string(seconds));
  return out;
}

}  // namespace game
