#pragma once
// Character maps of the sprite fonts: frame i of a glyph strip draws map[i].
#include <string>
#include <string_view>

namespace fontbake {

// Decodes UTF-8; throws std::invalid_argument naming the byte of a malformed sequence
// (the engine's decoder would quietly draw a replacement character instead).
std::u32string decode_utf8(std::string_view utf8);
// "U+00E9 'é'", for messages.
std::string describe(char32_t c);

// Resolves a map as written in the font list: "\#" and a bare "#" both stand for the "#"
// glyph (the game reads "#" as a line break in drawn text, so its maps escape it),
// "\\" for a backslash. Throws std::invalid_argument for any other escape, a repeated
// character (two frames for one character), a space (its width is `space_width`, it has
// no frame) or an empty map.
std::u32string parse_glyph_map(std::string_view escaped);

}  // namespace fontbake
