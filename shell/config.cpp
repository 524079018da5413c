/*
 * Turns JSON texts into typed values and keeps them for the whole run. The parse functions work on
 * text alone and report failure through their result; the accessors pass them to content::load and
 * hold what it returns in a static.
 */
#include "shell/config.h"

#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

std::optional<Credits> parse_credits(std::string_view text, std::string* error) {
  // With exceptions off, malformed text gives a discarded value; at() then throws a type error, so
  // the catch below handles bad syntax as well as missing keys.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  Credits c;
  try {
    c.version = j.at("version");
    c.programmer = j.at("programmer");
    c.artist = j.at("artist");
    c.documenter = j.at("documenter");
    c.sound = j.at("sound").get<std::vector<std::string>>();
    c.idea = j.at("idea").get<std::vector<std::string>>();
    c.thanks = j.at("thanks").get<std::vector<std::string>>();
    c.send_question_url = j.at("send_question_url");
    c.social_page_url = j.at("social_page_url");
    c.notice = j.at("notice");
  } catch (const nlohmann::json::exception& e) {
    *error = e.what();
    return std::nullopt;
  }
  // The credits screen reads these lists by fixed index. Three names in thanks gain two empty
  // ones, and a sixth is dropped.
  c.sound.resize(2);
  c.idea.resize(2);
  c.thanks.resize(5);
  return c;
}

const Credits& credits() {
  // Read-only data, parsed on first use.
  static const Credits c = content::load("credits.json", parse_credits);
  return c;
}

std::optional<std::string> parse_help(std::string_view text, std::string* error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  try {
    return j.at("how_to_play").get<std::string>();
  } catch (const nlohmann::json::exception& e) {
    *error = e.what();
    return std::nullopt;
  }
}

const std::string& help_text() {
  static const std::string t = content::load("help.json", parse_help);
  return t;
}

}  // namespace game
