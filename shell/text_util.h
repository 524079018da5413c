#pragma once
#include <string>
#include <string_view>

#include "engine/draw.h"

namespace game {
// Capital letters, as several texts are shown ("shown in capital letters"), accented Latin
// letters included ("Pokémon" reads "POKÉMON").
inline std::string upper(std::string_view s) {
  std::u32string t = eng::to_u32(s);
  for (char32_t& c : t) {
    if (c >= U'a' && c <= U'z')
      c -= 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
      c -= 0x20;  // à..þ, not ÷
    else if (c == 0xFF)
      c = 0x178;  // ÿ
  }
  return eng::to_utf8(t);
}

// The last wrap of a text that is drawn every frame: wrapped again only when the text, the
// current font or the width changes.
class WrapCache {
 public:
  const std::string& wrap(const eng::Draw& d, std::string_view text, double width) {
    if (!valid_ || d.font() != font_ || width != width_ || text != text_) {
      text_.assign(text);
      font_ = d.font();
      width_ = width;
      wrapped_ = d.wrap(text, width);
      valid_ = true;
    }
    return wrapped_;
  }

 private:
  std::string text_, wrapped_;
  eng::FontId font_ = eng::kNone;
  double width_ = 0;
  bool valid_ = false;
};
}  // namespace game
