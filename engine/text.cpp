/*
 * Decodes UTF-8 into code points, measures them with baked font metrics and breaks text into lines
 * that fit a width. Measuring splits at "#", decodes a line and adds up its glyph advances.
 * Wrapping decodes once, measures growing pieces of the text, turns spaces into "#" in place and
 * encodes the result at the end.
 */
#include "engine/text.h"

#include <algorithm>

namespace eng {

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t hash = text.find('#', start);
    if (hash == std::string_view::npos) {
      // The rest is added even when empty, so "" gives one line and "a#" gives two.
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, hash - start));
    start = hash + 1;
  }
}

std::u32string to_u32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c >> 5) == 0x6) {
      cp = c & 0x1f;
      extra = 1;
    } else if ((c >> 4) == 0xe) {
      cp = c & 0x0f;
      extra = 2;
    } else if ((c >> 3) == 0x1e) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    // Tested before the loop so that s[i + k] stays inside the text: for a lone E2 82, extra is 2
    // and 0 + 2 >= 2.
    if (i + extra >= s.size()) {  // truncated sequence at the end
      out.push_back(0xfffd);
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) {
        ok = false;
        break;
      }
      // A continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0x03 << 6 | 0x29 =
      // 0xE9.
      cp = (cp << 6) | (cc & 0x3f);
    }
    if (!ok) {
      out.push_back(0xfffd);
      // Skips one byte, not the whole sequence, so C3 41 yields U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string to_utf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
  }
  return out;
}

double TextMeasure::line_width(FontId font, std::u32string_view line) const {
  if (font < 0 || font >= assets_.font_count()) return 0;
  const FontInfo& f = assets_.font_info(font);
  double w = 0;
  if (f.sprite_font) {
    for (char32_t c : line) {
      if (c == U' ') {
        w += f.space_width + f.spacing;
        continue;
      }
      auto pos = f.map.find(c);
      // A position in map is also the index into glyph_widths. A character the map lacks adds
      // nothing, not even spacing.
      if (pos != std::u32string::npos) w += f.glyph_widths[pos] + f.spacing;
    }
    return w;
  }
  char32_t prev = 0;
  for (char32_t c : line) {
    auto it = f.advances.find(c);
    w += it == f.advances.end() ? f.fallback_advance : it->second;
    if (prev != 0 && !f.kerning.empty()) {
      // The pair key holds the previous character in the high 32 bits and this one in the low 32.
      auto k = f.kerning.find((std::uint64_t{prev} << 32) | c);
      if (k != f.kerning.end()) w += k->second;
    }
    prev = c;
  }
  return w;
}

double TextMeasure::width(FontId font, std::string_view text) const {
  double w = 0;
  for (const auto& line : split_lines(text)) w = std::max(w, line_width(font, to_u32(line)));
  return w;
}

double TextMeasure::line_height(FontId font) const {
  if (font < 0 || font >= assets_.font_count()) return 0;
  return assets_.font_info(font).line_height;
}

double TextMeasure::height(FontId font, std::string_view text) const {
  return line_height(font) * static_cast<double>(split_lines(text).size());
}

std::string scr_wrap(const TextMeasure& measure, FontId font, std::string_view text, double width) {
  // Positions count from 1 as in the game's own description of the steps.
  std::u32string t = to_u32(text);
  auto wider = [&](std::u32string_view s) {
    double w = 0;
    std::size_t start = 0;
    for (;;) {
      std::size_t hash = s.find(U'#', start);
      std::u32string_view piece = s.substr(
          start, hash == std::u32string_view::npos ? std::u32string_view::npos : hash - start);
      w = std::max(w, measure.line_width(font, piece));
      if (hash == std::u32string_view::npos) break;
      start = hash + 1;
    }
    return w > width;
  };
  const std::size_t len = t.size();
  // p scans the text, c is where the current line starts and g is the last space up to which it
  // fitted. With glyphs 10 wide, "aa bb cc" at width 50 sets g to 3, then 6; at p = 8 the piece
  // "aa bb c" is 70 wide, so position 6 becomes "#" and the loop ends.
  std::size_t p = 1, c = 1, g = 0;  // g == 0: no break candidate yet
  // The whole text changes only when a break is made, so it is measured again only then.
  bool too_wide = wider(t);
  while (too_wide && p <= len) {
    if (t[p - 1] == U' ' || p == len) {
      std::u32string_view piece(t.data() + (c - 1), p - c);
      if (wider(piece)) {
        // While g is 0 there is nowhere to break, so an overlong first word stays whole. Swapping
        // one character for another keeps len and the positions valid.
        if (g != 0) {
          t[g - 1] = U'#';
          c = g + 1;
          too_wide = wider(t);
        }
      } else {
        g = p;
      }
    }
    ++p;
  }
  return to_utf8(t);
}

}  // namespace eng
