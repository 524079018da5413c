#pragma once
// Values and texts supplied with the game, from content/credits.json and content/help.json.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Credits {
  std::string version, programmer, artist, documenter;
  std::vector<std::string> sound, idea, thanks;
  std::string send_question_url, social_page_url, notice;
};

// The credits in a credits.json text; nothing, with the reason in `error`, when a value is
// missing or of the wrong kind.
std::optional<Credits> parse_credits(std::string_view text, std::string* error);

// Parsed once; a damaged file stops the game with a message naming it.
const Credits& credits();

// The how-to-play text of the help panel, from content/help.json; nothing, with the reason in
// `error`, when it is missing or not a text.
std::optional<std::string> parse_help(std::string_view text, std::string* error);

// Parsed once, as the credits are.
const std::string& help_text();

}  // namespace game
