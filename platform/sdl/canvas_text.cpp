// Text on the real renderer: lines come from the text cache; alignment uses the baked
// measurements, so every line sits exactly where the headless backend says it does.
#include <algorithm>

#include "platform/sdl/canvas.h"

namespace sdl {
namespace {

// Rounded to nearest rather than cut off: from 0 to 255 at t = 0.5 gives 127.5, stored as 128.
// With t in 0..1, which color_at's clamping ensures, the result lies between a and b and fits a
// Uint8.
Uint8 mix(Uint8 a, Uint8 b, double t) {
  return static_cast<Uint8>(std::lround(a + (static_cast<double>(b) - a) * t));
}

SDL_Color mix(SDL_Color a, SDL_Color b, double t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

}  // namespace

void SdlCanvas::text(const eng::TextDraw& d) {
  if (d.font < 0 || d.font >= assets_.font_count() || d.alpha <= 0 || d.text.empty()) return;
  draw_text_lines(d);
}

// Works in two passes, since alignment and the gradient both need the width of the widest line:
// first every line is fetched and measured, then each is placed and drawn. Expects the font id
// already checked, as text() does.
void SdlCanvas::draw_text_lines(const eng::TextDraw& d) {
  const eng::FontInfo& font = assets_.font_info(d.font);
  // Holds pointers into the text cache, so lines fetched early must stay where they are until the
  // drawing loop below is done.
  lines_.clear();
  double block_w = 0;
  std::string_view all(d.text);
  for (std::size_t start = 0;;) {
    // '#' separates lines and empty pieces count: "A##B" makes three lines, the middle one blank
    // but still taking its height.
    std::size_t hash = all.find('#', start);
    std::string_view piece =
        all.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
    const TextCache::Line& line = text_.line(d.font, piece);
    lines_.push_back(&line);
    block_w = std::max(block_w, line.width);
    if (hash == std::string_view::npos) break;
    start = hash + 1;
  }
  const double line_h = font.line_height;
  const double block_h = line_h * static_cast<double>(lines_.size());
  // The block's top-left corner, relative to the anchor (x, y).
  double x0 = d.halign == eng::HAlign::Center  ? -block_w / 2
              : d.halign == eng::HAlign::Right ? -block_w
                                               : 0;
  double y0 = d.valign == eng::VAlign::Middle   ? -block_h / 2
              : d.valign == eng::VAlign::Bottom ? -block_h
                                                : 0;
  const Transform t(d.x, d.y, d.xscale, d.yscale, d.angle);
  // Corner colours span the whole block: top-left, top-right, bottom-right, bottom-left.
  std::array<SDL_Color, 4> corner;
  // The same d.alpha goes into all four corners, which is why the uniform test below compares only
  // red, green and blue.
  for (int i = 0; i < 4; ++i) corner[i] = vertex_color(d.colors[i], d.alpha);
  const bool uniform = std::all_of(corner.begin(), corner.end(), [&](SDL_Color c) {
    return c.r == corner[0].r && c.g == corner[0].g && c.b == corner[0].b;
  });
  auto color_at = [&](double lx, double ly) {
    if (uniform) return corner[0];
    // In a block 200 wide with x0 = -100, lx = 0 gives u = 0.5, halfway between the left and right
    // colours. Points beyond the block take the colour of its edge.
    double u = block_w > 0 ? std::clamp((lx - x0) / block_w, 0.0, 1.0) : 0;
    double v = block_h > 0 ? std::clamp((ly - y0) / block_h, 0.0, 1.0) : 0;
    return mix(mix(corner[0], corner[1], u), mix(corner[3], corner[2], u), v);
  };
  auto colors = [&](double l, double top, double r, double b) {
    return std::array<SDL_Color, 4>{color_at(l, top), color_at(r, top), color_at(r, b),
                                    color_at(l, b)};
  };

  const Strip* glyphs = nullptr;
  const eng::SpriteInfo* glyph_info = nullptr;
  if (font.sprite_font) {
    if (font.glyphs < 0 || font.glyphs >= static_cast<int>(strips_.size())) return;
    glyphs = &strip(font.glyphs);
    glyph_info = &assets_.sprite_info(font.glyphs);
    // With no chunks there is nothing to index below, so the text is left out of this frame.
    if (glyphs->chunks.empty()) return;
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TextCache::Line& line = *lines_[i];
    // Places the line inside the block: centred, a 100-wide line in a 300-wide block starts at
    // -150 + 100 = -50.
    double lx = x0 + (d.halign == eng::HAlign::Center  ? (block_w - line.width) / 2
                      : d.halign == eng::HAlign::Right ? block_w - line.width
                                                       : 0);
    double ly = y0 + line_h * static_cast<double>(i);
    if (!glyphs) {
      // Skipping keeps the rows in place, as ly comes from the line's index.
      if (!line.texture) continue;
      Chunk tex{line.texture, line.texture_w, line.texture_h};
      double r = lx + line.texture_w, b = ly + line.texture_h;
      quad(t, lx, ly, r, b, &tex, 0, 0, line.texture_w, line.texture_h, colors(lx, ly, r, b));
      flush(line.texture);
      continue;
    }
    // Sprite fonts: each glyph is a frame of the glyph sprite, drawn whole at its pen place.
    SDL_Texture* current = nullptr;
    for (const TextCache::Glyph& g : line.glyphs) {
      int frame = std::clamp(g.frame, 0, glyph_info->frames - 1);
      const Chunk& chunk = glyphs->chunks[frame / glyphs->frames_per_chunk];
      // Glyphs from the same chunk are queued together; what is queued must go out before the
      // texture changes, because a flush draws with one texture.
      if (current && current != chunk.texture) flush(current);
      current = chunk.texture;
      // Where the frame starts within its chunk: with 10 frames per chunk, each 40 wide, frame 23
      // is in chunk 2 at 3 * 40 = 120.
      double fx = static_cast<double>(frame % glyphs->frames_per_chunk) * glyph_info->width;
      double l = lx + g.x, r = l + glyph_info->width, b = ly + glyph_info->height;
      quad(t, l, ly, r, b, &chunk, fx, 0, fx + glyph_info->width, glyph_info->height,
           colors(l, ly, r, b));
    }
    if (current) flush(current);
  }
}

}  // namespace sdl
