#pragma once
// Sprite fonts: one glyph strip (PNG, frames side by side, one per map character) and the
// widths the game advances by. The game tints these glyphs by multiplying with the draw
// colour, so the baked colours are what white shows; red keeps only the red channel.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/fontbake/source_list.h"

namespace fontbake {

struct SpriteFontEntries {
  nlohmann::ordered_json sprite;  // for the "sprites" list
  nlohmann::ordered_json font;    // for the "fonts" list
};

// Renders the strip of `source` with the face at `ttf_path` into `png_path`; `file` is the
// PNG's path relative to the asset folder.
SpriteFontEntries bake_sprite_font(const SpriteFontSource& source, const std::string& ttf_path,
                                   const std::string& png_path, const std::string& file);

}  // namespace fontbake
