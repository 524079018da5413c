#pragma once
// Digits and labels in Noto Sans Bold: a dark fill inside a light halo, so the text reads on
// the cream button and still reads when the game multiplies the picture green or red.
#include <map>
#include <string>
#include <utility>

#include "tools/picturebake/image.h"
#include "tools/picturebake/sdl_io.h"

namespace picturebake {

struct TextStyle {
  int size = 0;     // pixels
  int outline = 0;  // halo width in pixels
  Rgb fill, halo;
};

struct TextPicture {
  Image image;       // halo included, a little transparent room around it
  int baseline = 0;  // row of the baseline in `image`
};

class TextArt {
 public:
  explicit TextArt(std::string font_path) : path_(std::move(font_path)) {}
  // Throws ArtError when the face lacks one of the characters.
  TextPicture render(const std::string& utf8, const TextStyle& style) const;
  // Rows from the baseline to the top of capitals and to the foot of descenders, halo
  // included: the box a label line takes whatever its letters.
  int cap_height(const TextStyle& style) const;
  int descender(const TextStyle& style) const;

 private:
  TTF_Font* font(int size, int outline) const;
  std::string path_;
  mutable std::map<std::pair<int, int>, FontPtr> fonts_;
};

}  // namespace picturebake
