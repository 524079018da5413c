/*
 * Draws each character of a sprite font's map as a small picture, packs the pictures into equal
 * cells of one PNG strip, and returns the JSON entries describing the strip and the font. compose
 * layers shadow, outline and fill in an image sized for that glyph and records where the pen and
 * baseline fall in it. The cell size depends on the metrics of all glyphs, so bake_sprite_font
 * composes the whole map before it lays out cells and copies anything. The pen and baseline are
 * the common reference that lines up pictures of different sizes.
 */
#include "tools/fontbake/sprite_bake.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text.h"
#include "tools/bakecommon/sdl_handles.h"
#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/cell_layout.h"
#include "tools/fontbake/glyph_map.h"
#include "tools/fontbake/image.h"

namespace fontbake {
namespace {

using bakecommon::FontPtr;
using bakecommon::open_font;
using bakecommon::SurfacePtr;

// The same face opened at one size, once plain and once with the outline width set. cap_height is
// kept at 1 or more because the gradient divides by it.
struct Faces {
  FontPtr fill, outline;  // outline is null without an outline
  int cap_height = 0;
};

// One finished glyph before it is placed in the strip. The ink box in metrics is measured from the
// pen and baseline, not from the corner of pic, so glyphs with different padding can be compared.
struct ComposedGlyph {
  Image pic;
  int pen_x = 0, baseline_y = 0;  // inside pic
  GlyphMetrics metrics;
};

// Clamping t lets callers pass rows outside the letter's range: below 0 gives a, above 1 gives b.
// From 200 to 100 at 0.25 the result is 175.
Rgb mix(Rgb a, Rgb b, float t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.f, 1.f)));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Rendered in white because only the shape is wanted; the colours are applied later by paint_over.
SurfacePtr render(TTF_Font* font, char32_t c, const std::string& what) {
  SurfacePtr s(TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255}));
  if (!s) throw BakeError(what, "cannot render " + describe(c) + ": " + TTF_GetError());
  return s;
}

// The box starts inverted, so the first inked pixel sets all four sides; right and bottom are
// inclusive. With the pen at 5, ink in columns 6 to 14 becomes 1 to 9. Rows above the baseline
// come out negative.
InkBox ink_of(const Image& pic, int pen_x, int baseline_y) {
  InkBox box{pic.w, pic.h, -1, -1};
  for (int y = 0; y < pic.h; ++y)
    for (int x = 0; x < pic.w; ++x)
      if (pic.at(x, y).a >= 0.5f / 255) {  // what survives as a non-zero alpha byte
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  // A glyph without ink must leave here, before the pen is subtracted from the inverted starting
  // values.
  if (box.empty()) return {};
  return {box.left - pen_x, box.top - baseline_y, box.right - pen_x, box.bottom - baseline_y};
}

// Shadow, then outline, then the filled letter, composed in the glyph's own frame.
ComposedGlyph compose(const Faces& faces, const SpriteFontSource& src, char32_t c,
                      const std::string& what) {
  TTF_Font* fill_face = faces.fill.get();
  int minx = 0, advance = 0;
  if (TTF_GlyphMetrics32(fill_face, c, &minx, nullptr, nullptr, nullptr, &advance) != 0)
    throw BakeError(what, "no metrics for " + describe(c));
  SurfacePtr fill = render(fill_face, c, what);
  // SDL_ttf puts the baseline at the ascent unless a glyph leaves the line box; the maps
  // hold no such glyph, and a font list that adds one must be told rather than misplaced.
  if (fill->h != TTF_FontHeight(fill_face))
    throw BakeError(what, describe(c) + " reaches above or below the font's line");
  const int o = src.outline.width;
  SurfacePtr outline;
  if (o > 0) {
    outline = render(faces.outline.get(), c, what);
    // A fill of 10x20 with an outline of 2 must give 14x24. The masks below rely on this: the fill
    // is placed exactly o pixels inside the outline picture.
    if (outline->w != fill->w + 2 * o || outline->h != fill->h + 2 * o)
      throw BakeError(what, "outline of " + describe(c) + " is not its fill grown by " +
                                std::to_string(o) + " pixels");
  }
  const auto& shadow = src.shadow;
  // Room on each side for the blur and the larger offset. Blur 2 with dx 1 and dy 3 gives 7; a
  // fill 10 wide with outline 2 then needs 10 + 4 + 14 = 28 columns.
  const int pad =
      shadow ? 2 * shadow->blur + std::max(std::abs(shadow->dx), std::abs(shadow->dy)) : 0;
  const int w = fill->w + 2 * o + 2 * pad, h = fill->h + 2 * o + 2 * pad;

  // A glyph reaching left of its pen has a negative minx, and its rendered picture starts at that
  // overhang, so the pen lies further in. With pad 7, outline 2 and minx -1 the pen is at column
  // 10.
  ComposedGlyph g{
      Image(w, h), pad + o + std::max(0, -minx), pad + o + TTF_FontAscent(fill_face), {}};
  const Mask fill_mask = mask_from_surface(fill.get(), w, h, pad + o, pad + o, what);
  const Mask silhouette =
      o > 0 ? mask_from_surface(outline.get(), w, h, pad, pad, what) : fill_mask;

  // Painted from back to front, each layer over the last. Without an outline the silhouette is the
  // fill itself, so the shadow still has a shape to follow.
  if (shadow)
    paint_over(g.pic, blurred(silhouette, shadow->blur), shadow->dx, shadow->dy,
               static_cast<float>(shadow->opacity), [&](int) { return shadow->colour; });
  if (o > 0) paint_over(g.pic, silhouette, 0, 0, 1, [&](int) { return src.outline.colour; });
  const float cap_top = static_cast<float>(g.baseline_y - faces.cap_height);
  const float cap = static_cast<float>(faces.cap_height);
  paint_over(g.pic, fill_mask, 0, 0, 1, [&](int y) {
    const float row = static_cast<float>(y) + 0.5f - cap_top;  // pixel centre below cap top
    // With a cap height of 14 and a split of 0.5, row 6.5 gives 0, all top colour, and row 7.5
    // gives 1, all bottom. With a cap height of 15, row 7.5 gives 0.5, an even mix.
    if (src.fill.split)  // a one-pixel soft edge keeps the two-tone line clean
      return mix(src.fill.top, src.fill.bottom,
                 row - static_cast<float>(*src.fill.split) * cap + 0.5f);
    // Accents above the cap height and tails below the baseline fall outside 0..1 and take the
    // plain top or bottom colour.
    return mix(src.fill.top, src.fill.bottom, row / cap);
  });
  // Measured on the composed picture, so the ink includes outline and shadow, while the advance is
  // the plain face's.
  g.metrics = {advance, ink_of(g.pic, g.pen_x, g.baseline_y)};
  return g;
}

}  // namespace

SpriteFontEntries bake_sprite_font(const SpriteFontSource& src, const std::string& ttf_path,
                                   const std::string& png_path, const std::string& file) {
  const std::string what = ttf_path + " (" + src.name + ")";
  Faces faces;
  faces.fill = open_font(ttf_path, src.size);
  if (src.outline.width > 0) faces.outline = open_font(ttf_path, src.size, src.outline.width);
  // The top of a capital H above the baseline. If it cannot be measured, seven tenths of the
  // ascent stands in: an ascent of 25 gives 17.
  int cap = 0;
  if (TTF_GlyphMetrics32(faces.fill.get(), 'H', nullptr, nullptr, nullptr, &cap, nullptr) != 0)
    cap = TTF_FontAscent(faces.fill.get()) * 7 / 10;
  faces.cap_height = std::max(cap, 1);
  // Checked before any drawing, because SDL_ttf would render a missing character as the face's
  // placeholder box without reporting an error.
  for (char32_t c : src.map)
    if (!TTF_GlyphIsProvided32(faces.fill.get(), c))
      throw BakeError(what, "the face has no glyph for " + describe(c) + " of the map");

  std::vector<ComposedGlyph> glyphs;
  std::vector<GlyphMetrics> metrics;
  // Both lists follow the map's order, so frame i of the strip is character i of the map.
  for (char32_t c : src.map) {
    glyphs.push_back(compose(faces, src, c, what));
    metrics.push_back(glyphs.back().metrics);
  }
  int space_advance = 0;
  TTF_GlyphMetrics32(faces.fill.get(), ' ', nullptr, nullptr, nullptr, nullptr, &space_advance);
  CellLayout layout;
  try {
    layout = lay_out_cells(metrics, space_advance, src.outline.width, src.tracking);
  } catch (const std::invalid_argument& e) {
    throw BakeError(what, e.what());
  }

  const int frames = static_cast<int>(glyphs.size());
  SurfacePtr strip(SDL_CreateRGBSurfaceWithFormat(0, frames * layout.cell_width, layout.cell_height,
                                                  32, SDL_PIXELFORMAT_RGBA32));
  if (!strip) throw BakeError(png_path, std::string("cannot create: ") + SDL_GetError());
  SDL_FillRect(strip.get(), nullptr, 0);
  for (int i = 0; i < frames; ++i) {
    const ComposedGlyph& g = glyphs[static_cast<std::size_t>(i)];
    const SDL_Rect cell{i * layout.cell_width, 0, layout.cell_width, layout.cell_height};
    // Moves the picture so that its pen meets the cell's pen. For frame 2 with cells 20 wide, a
    // cell pen of 4 and a glyph pen of 10, x is 40 + 4 - 10 = 34: the padding begins left of the
    // cell, which is why the cell is passed along.
    copy_into(g.pic, strip.get(), cell.x + layout.pen_x - g.pen_x, layout.baseline_y - g.baseline_y,
              cell);
  }
  if (IMG_SavePNG(strip.get(), png_path.c_str()) != 0)
    throw BakeError(png_path, std::string("cannot be written: ") + IMG_GetError());

  const int cw = layout.cell_width, ch = layout.cell_height;
  SpriteFontEntries out;
  // The bbox corners are inclusive, hence the minus one.
  out.sprite = {
      {"name", src.glyphs}, {"file", file}, {"frames", frames}, {"width", cw},
      {"height", ch},       {"xorigin", 0}, {"yorigin", 0},     {"bbox", {0, 0, cw - 1, ch - 1}}};
  // Tracking has already gone into the cell layout, whereas spacing is written out as its own
  // field.
  out.font = {{"name", src.name},
              {"kind", "sprite"},
              {"glyphs", src.glyphs},
              {"map", eng::to_utf8(src.map)},
              {"widths", layout.widths},
              {"spacing", src.spacing},
              {"space_width", layout.space_width},
              {"baseline", layout.baseline_y}};
  return out;
}

}  // namespace fontbake
