#pragma once
// Colour emoji from Noto Color Emoji, checked glyph by glyph: SDL_ttf draws a code point the
// font lacks as an empty box and an unknown flag as a grey flag with a question mark, both
// without complaint, so each is caught here instead.
#include <string>

#include "tools/picturebake/image.h"
#include "tools/picturebake/sdl_io.h"

namespace picturebake {

class EmojiArt {
 public:
  explicit EmojiArt(const std::string& font_path);
  // The emoji side by side at the font's own bitmap size (136×128 each). Throws ArtError
  // when one is missing from the font.
  Image render(const std::string& emoji) const;
  int glyph_width() const { return glyph_width_; }

 private:
  Image render_one(const std::string& utf8) const;
  std::string path_;
  FontPtr font_;
  int glyph_width_ = 0;
  Image unknown_flag_;
};

}  // namespace picturebake
