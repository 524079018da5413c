#pragma once
// Pair kerning as the renderer applies it. SDL_ttf 2.20 as built by Debian shapes every
// line with HarfBuzz and passes no features, so the face's kerning is always applied
// (TTF_SetFontKerning only affects the non-HarfBuzz path). To let the game's measuring
// match the drawn width, the pairs are measured here through SDL_ttf itself.
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace fontbake {

struct KerningPair {
  char32_t first = 0, second = 0;
  double px = 0;  // added to the first glyph's advance
};

// Every kerned pair among `chars` (positive adjustments under a quarter pixel are left out),
// exact to 1/64 pixel: HarfBuzz positions are 26.6 fixed point.
std::vector<KerningPair> measure_kerning(TTF_Font* font, const std::u32string& chars,
                                         const std::string& what);

}  // namespace fontbake
