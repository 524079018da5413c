#pragma once
// Measuring text with the baked metrics of the real fonts, identical in both backends,
// and the game's line-wrapping script.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace eng {

// "#" is the line break in every drawn text.
std::vector<std::string> split_lines(std::string_view text);
std::u32string to_u32(std::string_view utf8);
std::string to_utf8(std::u32string_view s);

class TextMeasure {
 public:
  explicit TextMeasure(const Assets& assets) : assets_(assets) {}
  virtual ~TextMeasure() = default;
  // Width of the widest line, in pixels at scale 1.
  virtual double width(FontId font, std::string_view text) const;
  // Height of all lines.
  virtual double height(FontId font, std::string_view text) const;
  double line_height(FontId font) const;
  double line_width(FontId font, std::u32string_view line) const;

 private:
  const Assets& assets_;
};

// Breaks `text` to `width` by replacing spaces with "#", in the font `font`. Follows the
// game's own steps, quirks included (see the tests): it stops as soon as every line fits.
std::string scr_wrap(const TextMeasure& measure, FontId font, std::string_view text, double width);

}  // namespace eng
