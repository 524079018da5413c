#pragma once
// The long texts of the info board under the carousel card, from content/descriptions.json.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Descriptions {
  std::array<std::string, 3> mode;     // Tutorial, Challenge, Time Trial
  std::array<std::string, 2> submode;  // Full Time, Part Time; Part Time holds {detik}
};

// The texts in a descriptions.json text; nothing, with the reason in `error`, when one is
// missing or not a text.
std::optional<Descriptions> parse_descriptions(std::string_view text, std::string* error);

// Parsed once; a damaged file stops the game with a message naming it.
const Descriptions& descriptions();

// The Part Time text with the seconds of one question put in.
std::string part_time_text(const std::string& text, int seconds);

}  // namespace game
