/*
 * Decodes UTF-8 and groups the code points into clusters, each meant to be one picture in the
 * emoji font. split_emoji decodes the whole string first, then walks it once: a base takes in its
 * second regional letter, its modifiers and its joined parts before the next cluster opens. Bad
 * input ends in std::invalid_argument with a message that lacks its subject, so EmojiArt::render
 * can put the emoji in front of it.
 */
#include "tools/picturebake/emoji_text.h"

#include <stdexcept>

#include "engine/text.h"

namespace picturebake {
namespace {

bool is_regional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool is_skin_tone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool is_tag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool is_selector(char32_t c) { return c == 0xFE0E || c == 0xFE0F; }
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;

// Whatever may follow a base inside one picture.
bool extends(char32_t c) { return is_selector(c) || is_skin_tone(c) || is_tag(c) || c == kKeycap; }

}  // namespace

// Skin tones and the keycap mark are left out although extends accepts them, so EmojiArt::render
// still requires a glyph for those.
bool is_modifier_only(char32_t c) { return is_selector(c) || is_tag(c) || c == kJoiner; }

std::optional<std::u32string> decode_utf8(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int extra = b < 0x80             ? 0
                      : (b & 0xE0) == 0xC0 ? 1
                      : (b & 0xF0) == 0xE0 ? 2
                      : (b & 0xF8) == 0xF0 ? 3
                                           : -1;
    // The sum is the index of the sequence's last byte, so one cut short by the end of the string
    // is refused before the loop below reads it.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) return std::nullopt;
    // The mask leaves 5, 4 or 3 payload bits of the lead byte. F0 9F 98 80 starts from 0 and grows
    // through 0x1F and 0x7D8 to 0x1F600.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(utf8[i + k]);
      if ((n & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (n & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<EmojiCluster> split_emoji(const std::string& utf8) {
  const auto text = decode_utf8(utf8);
  if (!text) throw std::invalid_argument("is not valid UTF-8");
  if (text->empty()) throw std::invalid_argument("is empty");
  std::vector<EmojiCluster> out;
  const std::u32string& s = *text;
  for (std::size_t i = 0; i < s.size();) {
    const char32_t base = s[i];
    // A keycap starts with a plain digit, # or *; any other plain character is text, which
    // the emoji font would draw as an empty box.
    const std::size_t after = i + 1 < s.size() && is_selector(s[i + 1]) ? i + 2 : i + 1;
    const bool keycap = (base == '#' || base == '*' || (base >= '0' && base <= '9')) &&
                        after < s.size() && s[after] == kKeycap;
    if (base < 0x80 && !keycap)
      throw std::invalid_argument("has plain text in it; words belong in the label");
    if (extends(base) || base == kJoiner)
      throw std::invalid_argument("has a modifier or joiner with nothing before it");
    EmojiCluster c;
    c.code_points.push_back(base);
    ++i;
    if (is_regional(base)) {
      if (i == s.size() || !is_regional(s[i]))
        throw std::invalid_argument("has a lone regional letter: a flag needs two");
      c.code_points.push_back(s[i++]);
      c.flag = true;
    }
    while (i < s.size()) {
      if (extends(s[i])) {
        c.code_points.push_back(s[i++]);
      } else if (s[i] == kJoiner) {
        // The joined part must be a base of its own; its modifiers are then picked up by the next
        // turns of this loop.
        if (i + 1 == s.size() || extends(s[i + 1]) || s[i + 1] == kJoiner)
          throw std::invalid_argument("has a joiner with nothing after it");
        c.code_points.push_back(s[i++]);
        c.code_points.push_back(s[i++]);
      } else {
        break;
      }
    }
    c.utf8 = eng::to_utf8(c.code_points);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace picturebake
