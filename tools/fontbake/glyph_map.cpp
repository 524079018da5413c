/*
 * Decodes UTF-8 into code points and resolves a written glyph map into its list of characters.
 * parse_glyph_map decodes first, so escapes and repeats are judged on whole characters, not bytes.
 * Bad input in either step is thrown as std::invalid_argument.
 */
#include "tools/fontbake/glyph_map.h"

#include <stdexcept>

#include "engine/text.h"
#include "tools/bakecommon/bake_error.h"

namespace fontbake {
namespace {

std::string utf8_of(char32_t c) { return eng::to_utf8(std::u32string_view(&c, 1)); }

}  // namespace

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead >> 5) == 0x6) {
      // The lead byte's high bits give the sequence length, its low bits the top of the code
      // point. For the bytes C3 A9, C3 leaves 3, and (3 << 6) | 0x29 makes U+00E9.
      cp = lead & 0x1f;
      extra = 1;
    } else if ((lead >> 4) == 0xe) {
      cp = lead & 0x0f;
      extra = 2;
    } else if ((lead >> 3) == 0x1e) {
      cp = lead & 0x07;
      extra = 3;
    } else {
      // A continuation byte with no lead before it ends up here.
      throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i));
    }
    // i + extra is the last byte the sequence needs, so it must exist before the loop below reads
    // it.
    if (i + extra >= s.size() && extra > 0)
      throw std::invalid_argument("truncated UTF-8 at byte " + std::to_string(i));
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + k]);
      if ((cont >> 6) != 0x2)
        throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i + k));
      cp = (cp << 6) | (cont & 0x3f);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string describe(char32_t c) {
  return bakecommon::code_point_name(c) + " '" + utf8_of(c) + "'";
}

std::u32string parse_glyph_map(std::string_view escaped) {
  const std::u32string raw = decode_utf8(escaped);
  std::u32string map;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char32_t c = raw[i];
    if (c == U'\\') {
      if (i + 1 == raw.size()) throw std::invalid_argument("map ends with a lone backslash");
      // Consuming the escaped character here keeps the second backslash of a pair from starting
      // another escape.
      c = raw[++i];
      if (c != U'#' && c != U'\\')
        throw std::invalid_argument("unknown escape \\" + utf8_of(c) + " in map");
    } else if (c == U' ') {
      throw std::invalid_argument("map holds a space; its width is space_width");
    }
    // The test runs after unescaping, so a bare "#" and a "\#" in one map count as a repeat.
    if (map.find(c) != std::u32string::npos)
      throw std::invalid_argument("map holds '" + utf8_of(c) + "' twice");
    map.push_back(c);
  }
  if (map.empty()) throw std::invalid_argument("map is empty");
  return map;
}

}  // namespace fontbake
