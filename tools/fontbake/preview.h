#pragma once
// A picture of every sprite font's sample line drawn as the game draws it: glyph cells
// multiplied by the draw colour, white and red, over the cream of the paper and the red
// of the ribbons. For looking at colour and spacing changes before they reach a screen.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/fontbake/source_list.h"

namespace fontbake {

void render_preview(const std::string& asset_dir, const SourceList& sources,
                    const nlohmann::ordered_json& table, const std::string& png_path);

}  // namespace fontbake
