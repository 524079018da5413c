#pragma once
// The font list (assets/fonts/fonts.json): every typeface font with its face and size, and
// every sprite font with its face, size, character map and colours. Sizes and colours are
// changed there, in one place.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/bakecommon/image.h"

namespace fontbake {

using bakecommon::Rgb;

struct TypefaceSource {
  std::string name;  // fnt_…
  std::string file;  // a TTF file name in the Noto folder
  int size = 0;      // pixels
};

struct FillStyle {
  Rgb top, bottom;  // from the cap height down to the baseline
  // When set, the top colour holds down to this fraction of the cap height and the bottom
  // colour below it (a two-tone letter) instead of a smooth gradient.
  std::optional<double> split;
};

struct OutlineStyle {
  int width = 0;
  Rgb colour;
};

struct ShadowStyle {
  int dx = 0, dy = 0;
  int blur = 0;  // box-blur radius in pixels
  Rgb colour;
  double opacity = 1;
};

struct SpriteFontSource {
  std::string name;    // fnt_…
  std::string glyphs;  // spr_…, the glyph strip
  std::string file;
  int size = 0;
  std::u32string map;    // resolved: one character per frame
  std::string map_from;  // "map_from": another sprite font whose map this one shares
  double spacing = 0;    // extra spacing the game adds between letters
  int tracking = 0;      // baked into the widths
  FillStyle fill;
  OutlineStyle outline;
  std::optional<ShadowStyle> shadow;
  std::string sample;  // a line for the preview picture
};

struct SourceList {
  std::vector<TypefaceSource> typefaces;
  std::vector<SpriteFontSource> sprite_fonts;
  std::set<std::string> files() const;  // every TTF file used
};

// Throws BakeError naming `path` and the entry at fault.
SourceList read_source_list(const std::string& path);
SourceList parse_source_list(const nlohmann::json& doc, const std::string& path);

}  // namespace fontbake
