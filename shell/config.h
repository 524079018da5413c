#pragma once
// Values supplied with the game, from content/credits.json.
#include <string>
#include <vector>

namespace game {

struct Credits {
  std::string version, programmer, artist, documenter;
  std::vector<std::string> sound, idea, thanks;
  std::string send_question_url, social_page_url, notice;
};

// Parsed once; a damaged file stops the game with a message naming it.
const Credits& credits();

}  // namespace game
