#include "tools/fontbake/kerning.h"

#include <cstdio>
#include <optional>

#include "engine/text.h"
#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/glyph_map.h"

namespace fontbake {
namespace {

// A width measured by SDL_ttf is floor(sum of the 26.6 pen advances) when the line starts
// and ends with a glyph whose ink stays inside its advance, as the separators below do.
// Hinted advances are whole pixels, so what exceeds their sum is kerning; repeating a
// pair n times brings its fraction out to 1/n pixel.
class Meter {
 public:
  Meter(TTF_Font* font, std::string what) : font_(font), what_(std::move(what)) {}

  int advance(char32_t c) const {
    int adv = 0;
    if (TTF_GlyphMetrics32(font_, c, nullptr, nullptr, nullptr, nullptr, &adv) != 0)
      throw BakeError(what_, "no metrics for " + describe(c));
    return adv;
  }

  // Kerning summed over the line "s" + (body + "s") × n, in 1/n pixels.
  int excess(char32_t s, std::u32string_view body, int n) const {
    std::u32string line(1, s);
    int base = advance(s);
    int body_advance = advance(s);
    for (char32_t c : body) body_advance += advance(c);
    for (int i = 0; i < n; ++i) {
      line += body;
      line.push_back(s);
      base += body_advance;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, eng::to_utf8(line).c_str(), &w, &h) != 0)
      throw BakeError(what_, std::string("cannot measure text: ") + TTF_GetError());
    return w - base;
  }

 private:
  TTF_Font* font_;
  std::string what_;
};

constexpr int kExact = 64;  // 26.6 fixed point: n = 64 makes the measure exact
constexpr int kScreen = 4;  // a first look that finds every pair of a quarter pixel or more

}  // namespace

std::vector<KerningPair> measure_kerning(TTF_Font* font, const std::u32string& chars,
                                         const std::string& what) {
  const Meter meter(font, what);
  std::u32string present;
  for (char32_t c : chars)
    if (TTF_GlyphIsProvided32(font, c)) present.push_back(c);

  // For each character, a flat-sided separator that kerns with it on neither side.
  const std::u32string candidates = U"HIlnmxZ|";
  std::u32string separators;
  for (char32_t s : candidates)
    if (TTF_GlyphIsProvided32(font, s) && meter.excess(s, U"", kExact) == 0)
      separators.push_back(s);
  auto neutral = [&](char32_t s, char32_t c) {
    return meter.excess(s, std::u32string(1, c), kExact) == 0;
  };
  std::vector<std::u32string> neutral_to(present.size());
  for (std::size_t i = 0; i < present.size(); ++i)
    for (char32_t s : separators)
      if (neutral(s, present[i])) neutral_to[i].push_back(s);

  std::u32string unpaired;
  for (std::size_t i = 0; i < present.size(); ++i)
    if (neutral_to[i].empty()) unpaired.push_back(present[i]);
  if (!unpaired.empty())
    std::fprintf(stderr, "kg_fontbake: %s: no kerning measured for \"%s\"\n", what.c_str(),
                 eng::to_utf8(unpaired).c_str());

  std::vector<KerningPair> pairs;
  for (std::size_t i = 0; i < present.size(); ++i)
    for (std::size_t j = 0; j < present.size(); ++j) {
      std::optional<char32_t> sep;
      for (char32_t s : neutral_to[i])
        if (neutral_to[j].find(s) != std::u32string::npos) {
          sep = s;
          break;
        }
      if (!sep) continue;  // never seen with Noto; such a pair is simply not baked
      const std::u32string pair{present[i], present[j]};
      if (meter.excess(*sep, pair, kScreen) == 0) continue;
      const int k = meter.excess(*sep, pair, kExact);
      if (k != 0) pairs.push_back({present[i], present[j], k / static_cast<double>(kExact)});
    }
  return pairs;
}

}  // namespace fontbake
