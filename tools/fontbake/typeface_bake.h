#pragma once
// Metrics of a typeface font, measured with SDL_ttf at the renderer's settings: the game
// measures a line as the sum of these advances and a text as lines × line height.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/fontbake/source_list.h"

namespace fontbake {

// Codepoints whose advances are baked when the face has them: printable ASCII, Latin-1
// and Latin Extended-A/B, and the punctuation and signs the game may show.
std::vector<char32_t> baked_codepoints();

// One "fonts" entry; `file` is the TTF path relative to the asset folder.
nlohmann::ordered_json bake_typeface(const TypefaceSource& source, const std::string& ttf_path,
                                     const std::string& file);

}  // namespace fontbake
