#include "shell/config.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/content.h"

namespace game {

namespace {
Credits load() {
  auto text = content::file("credits.json");
  nlohmann::json j =
      text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nullptr);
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
    std::fprintf(stderr, "kuis-gambar: content/credits.json: %s\n", e.what());
    std::exit(2);
  }
  c.sound.resize(2);
  c.idea.resize(2);
  c.thanks.resize(5);
  return c;
}
}  // namespace

const Credits& credits() {
  static const Credits c = load();  // read-only data, parsed on first use
  return c;
}

}  // namespace game
