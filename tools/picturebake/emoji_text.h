#pragma once
// Emoji text split into what the font draws as one picture each: a flag (two regional
// letters), a base with its variation selector and skin tone, or a joined sequence.
#include <optional>
#include <string>
#include <vector>

namespace picturebake {

struct EmojiCluster {
  std::string utf8;
  std::u32string code_points;
  bool flag = false;
};

// Empty when `utf8` is not valid UTF-8, overlong forms and surrogates included (the engine's
// decoder would quietly draw a replacement character instead).
std::optional<std::u32string> decode_utf8(const std::string& utf8);

// Throws std::invalid_argument when the text cannot be emoji: empty, plain letters, digits,
// spaces or punctuation, a lone regional letter, or a joiner with nothing to join.
std::vector<EmojiCluster> split_emoji(const std::string& utf8);

// Code points that shape a neighbour rather than draw (selectors, joiners, tags): the font
// need not map them on their own.
bool is_modifier_only(char32_t c);

}  // namespace picturebake
