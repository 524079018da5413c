/*
 * Measures a typeface font and returns its JSON entry; no picture is drawn. bake_typeface opens
 * the face once, collects the advances of the characters it has, then the kerning among a smaller
 * set, and adds the line metrics. Both lists hold pixels at the source's size, so a size change
 * needs a new bake.
 */
#include "tools/fontbake/typeface_bake.h"

#include <set>

#include "tools/bakecommon/sdl_handles.h"
#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/glyph_map.h"
#include "tools/fontbake/kerning.h"

namespace fontbake {
namespace {

using bakecommon::FontPtr;
using bakecommon::open_font;

// Dashes, quotes, ellipsis, times, divide, minus, degree, squared, cubed, bullet, middle dot.
constexpr char32_t kSigns[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x00D7,
                               0x00F7, 0x2212, 0x00B0, 0x00B2, 0x00B3, 0x2022, 0x00B7};

// Kerning is measured among the characters game texts are written in.
std::u32string kerning_chars() {
  // Starts at 33, leaving out the space. The 94 ASCII characters and 7 marks allow 101 x 101 =
  // 10201 ordered pairs, so each addition here makes the measuring noticeably longer.
  std::u32string out;
  for (char32_t c = 33; c <= 126; ++c) out.push_back(c);
  for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026}) out.push_back(c);
  return out;
}

}  // namespace

std::vector<char32_t> baked_codepoints() {
  // The set sorts the result and merges repeats: six of the signs, such as 0x00D7, already lie in
  // 160..591. The control characters 127 to 159 are left out.
  std::set<char32_t> set;
  for (char32_t c = 32; c <= 126; ++c) set.insert(c);
  for (char32_t c = 160; c <= 591; ++c) set.insert(c);
  set.insert(std::begin(kSigns), std::end(kSigns));
  return {set.begin(), set.end()};
}

nlohmann::ordered_json bake_typeface(const TypefaceSource& source, const std::string& ttf_path,
                                     const std::string& file) {
  FontPtr font = open_font(ttf_path, source.size);
  const std::string what = ttf_path + " (" + source.name + ")";
  // Made an array explicitly, so that it is written as a list even with nothing in it. Each
  // element is a pair such as [65, 12].
  nlohmann::ordered_json advances = nlohmann::ordered_json::array();
  for (char32_t c : baked_codepoints()) {
    // Skipped rather than baked with the placeholder's width; fallback_advance below records that
    // width once.
    if (!TTF_GlyphIsProvided32(font.get(), c)) continue;
    int adv = 0;
    if (TTF_GlyphMetrics32(font.get(), c, nullptr, nullptr, nullptr, nullptr, &adv) != 0)
      throw BakeError(what, "no metrics for " + describe(c) + ": " + TTF_GetError());
    advances.push_back({c, adv});
  }
  // 32 to 126 is 95 characters, so a shorter list proves that at least one of them is missing.
  if (advances.size() < 95) throw BakeError(what, "lacks printable ASCII; not a text face");
  // What the face draws for a character it lacks: its missing-glyph box (private use).
  int fallback = 0;
  TTF_GlyphMetrics32(font.get(), 0xE000, nullptr, nullptr, nullptr, nullptr, &fallback);

  nlohmann::ordered_json kerning = nlohmann::ordered_json::array();
  for (const KerningPair& k : measure_kerning(font.get(), kerning_chars(), what))
    kerning.push_back({k.first, k.second, k.px});

  return {{"name", source.name},
          {"kind", "ttf"},
          {"file", file},
          {"size", source.size},
          {"ascent", TTF_FontAscent(font.get())},
          {"height", TTF_FontHeight(font.get())},
          {"line_height", TTF_FontLineSkip(font.get())},
          {"fallback_advance", fallback},
          {"advances", std::move(advances)},
          {"kerning", std::move(kerning)}};
}

}  // namespace fontbake
