/*
 * Draws a line of text as an image with an optional halo, and measures the box that such a line
 * needs. render and both measuring methods get their fonts from one cache, keyed by size and
 * outline. The halo is the same text drawn with an outlined font, with the plain fill laid over
 * it.
 */
#include "tools/picturebake/text_art.h"

#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/emoji_text.h"

namespace picturebake {

// Opens a font on first use and keeps it. The cache owns the pointer, so callers must not close it
// or use it after this TextArt is gone.
TTF_Font* TextArt::font(int size, int outline) const {
  auto& slot = fonts_[{size, outline}];
  if (!slot) slot = open_font(path_, size, outline);
  return slot.get();
}

TextPicture TextArt::render(const std::string& utf8, const TextStyle& style) const {
  // SDL_ttf draws a character the face lacks as an empty box, without complaint.
  const auto chars = decode_utf8(utf8);
  if (!chars) throw ArtError("\"" + utf8 + "\" is not valid UTF-8");
  for (char32_t c : *chars)
    if (!TTF_GlyphIsProvided32(font(style.size, 0), c))
      throw ArtError("\"" + utf8 + "\" holds " + bakecommon::code_point_name(c) +
                     ", which the text face lacks");
  // Both layers are drawn in white and get their colours from the style through painted.
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr fill(TTF_RenderUTF8_Blended(font(style.size, 0), utf8.c_str(), white));
  if (!fill) throw BakeError(path_, "cannot draw \"" + utf8 + "\": " + TTF_GetError());
  Image fill_mask = image_from_surface(fill.get(), path_);
  TextPicture out;
  if (style.outline <= 0) {
    out.image = painted(fill_mask, style.fill);
    out.baseline = TTF_FontAscent(font(style.size, 0));
    return out;
  }
  SurfacePtr halo(TTF_RenderUTF8_Blended(font(style.size, style.outline), utf8.c_str(), white));
  if (!halo) throw BakeError(path_, "cannot draw \"" + utf8 + "\": " + TTF_GetError());
  out.image = painted(image_from_surface(halo.get(), path_), style.halo);
  // SDL_ttf grows an outlined line by the outline on every side.
  const int dx = (out.image.w - fill_mask.w) / 2;
  const int dy = (out.image.h - fill_mask.h) / 2;
  draw_over(out.image, painted(fill_mask, style.fill), dx, dy);
  // The ascent counts from the top of the fill, which starts dy rows down in the halo image.
  out.baseline = dy + TTF_FontAscent(font(style.size, 0));
  return out;
}

// Measured on the plain font, so the outline is added by hand.
int TextArt::cap_height(const TextStyle& style) const {
  int minx, maxx, miny, maxy, advance;
  TTF_GlyphMetrics32(font(style.size, 0), U'H', &minx, &maxx, &miny, &maxy, &advance);
  return maxy + style.outline;
}

int TextArt::descender(const TextStyle& style) const {
  int minx, maxx, miny, maxy, advance;
  TTF_GlyphMetrics32(font(style.size, 0), U'p', &minx, &maxx, &miny, &maxy, &advance);
  // miny is negative below the baseline: a foot at -5 with an outline of 3 gives 8 rows.
  return -miny + style.outline;
}

}  // namespace picturebake
