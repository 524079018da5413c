/*
 * Draws a sheet of the baked sprite fonts, with each sample on two backgrounds and in two tints
 * side by side. render_preview first collects every line, because the canvas size depends on the
 * widest line and on all the heights. It then creates the canvas and lets draw_line blit the
 * glyphs. line_width and draw_line advance by the same rules, so a change to one must be made in
 * the other.
 */
#include "tools/fontbake/preview.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/text.h"
#include "tools/bakecommon/sdl_handles.h"
#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/glyph_map.h"

namespace fontbake {
namespace {

using bakecommon::SurfacePtr;
using nlohmann::ordered_json;

constexpr SDL_Color kCream{245, 230, 200, 255};
constexpr SDL_Color kRibbon{200, 30, 30, 255};
constexpr SDL_Color kTints[] = {{255, 255, 255, 255}, {255, 0, 0, 255}};
constexpr int kMargin = 16;

struct Line {
  SurfacePtr strip;
  // Points into the table given to render_preview, which must stay alive and unchanged while the
  // lines are in use.
  const ordered_json* font = nullptr;
  int cell_w = 0, cell_h = 0;
  std::u32string text;
};

// Characters not in the map add nothing, just as draw_line skips them. With glyph widths 10 and
// 12, a space of 5 and spacing 1, "A B" measures 11 + 6 + 13 = 30.
double line_width(const Line& line) {
  const std::u32string map = decode_utf8((*line.font)["map"].get<std::string>());
  const double spacing = (*line.font)["spacing"].get<double>();
  double w = 0;
  for (char32_t c : line.text) {
    if (c == U' ') {
      w += (*line.font)["space_width"].get<int>() + spacing;
      continue;
    }
    const auto i = map.find(c);
    if (i != std::u32string::npos) w += (*line.font)["widths"][i].get<int>() + spacing;
  }
  return w;
}

void draw_line(const Line& line, SDL_Surface* canvas, int x0, int y, SDL_Color tint) {
  const std::u32string map = decode_utf8((*line.font)["map"].get<std::string>());
  const double spacing = (*line.font)["spacing"].get<double>();
  // The tint multiplies the strip's colours: white leaves them alone, red keeps only the red
  // channel. It stays set on the surface, so each call sets its own.
  SDL_SetSurfaceColorMod(line.strip.get(), tint.r, tint.g, tint.b);
  SDL_SetSurfaceBlendMode(line.strip.get(), SDL_BLENDMODE_BLEND);
  // The pen stays fractional and is rounded only for the blit, so errors don't add up: widths of
  // 10 with spacing 0.5 put glyphs at 0, 11 and 21.
  double x = x0;
  for (char32_t c : line.text) {
    if (c == U' ') {
      x += (*line.font)["space_width"].get<int>() + spacing;
      continue;
    }
    const auto i = map.find(c);
    if (i == std::u32string::npos) continue;
    // Frames sit side by side in map order, so index 3 with cells 40 wide starts at x = 120.
    SDL_Rect src{static_cast<int>(i) * line.cell_w, 0, line.cell_w, line.cell_h};
    SDL_Rect dst{static_cast<int>(std::lround(x)), y, line.cell_w, line.cell_h};
    SDL_BlitSurface(line.strip.get(), &src, canvas, &dst);
    x += (*line.font)["widths"][i].get<int>() + spacing;
  }
}

}  // namespace

void render_preview(const std::string& asset_dir, const SourceList& sources,
                    const ordered_json& table, const std::string& png_path) {
  std::vector<Line> lines;
  for (const SpriteFontSource& src : sources.sprite_fonts) {
    Line line;
    for (const auto& f : table["fonts"])
      if (f["name"] == src.name) line.font = &f;
    for (const auto& s : table["sprites"])
      if (s["name"] == src.glyphs) {
        const std::string path = asset_dir + "/" + s["file"].get<std::string>();
        line.strip.reset(IMG_Load(path.c_str()));
        if (!line.strip) throw BakeError(path, std::string("cannot be read: ") + IMG_GetError());
        line.cell_w = s["width"].get<int>();
        line.cell_h = s["height"].get<int>();
      }
    // Without a sample the whole map is shown, one glyph for each frame.
    line.text = decode_utf8(src.sample.empty() ? eng::to_utf8(src.map) : src.sample);
    lines.push_back(std::move(line));
  }
  int column = 0, height = kMargin;
  for (const Line& line : lines) {
    // The extra cell leaves room for the last glyph, whose cell can reach past its advance.
    column = std::max(column, static_cast<int>(std::ceil(line_width(line))) + line.cell_w);
    height += 2 * (line.cell_h + kMargin);
  }
  const int width = kMargin + 2 * (column + kMargin);
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!canvas) throw BakeError(png_path, std::string("cannot create: ") + SDL_GetError());
  int y = kMargin;
  for (const Line& line : lines)
    for (SDL_Color bg : {kCream, kRibbon}) {
      // Starting half a margin above the cell makes neighbouring bands meet: with y 16 and a cell
      // height of 40, this one covers rows 8 to 63 and the next starts at 64.
      SDL_Rect band{0, y - kMargin / 2, width, line.cell_h + kMargin};
      SDL_FillRect(canvas.get(), &band, SDL_MapRGBA(canvas->format, bg.r, bg.g, bg.b, 255));
      for (int t = 0; t < 2; ++t)
        draw_line(line, canvas.get(), kMargin + t * (column + kMargin), y, kTints[t]);
      y += line.cell_h + kMargin;
    }
  if (IMG_SavePNG(canvas.get(), png_path.c_str()) != 0)
    throw BakeError(png_path, std::string("cannot be written: ") + IMG_GetError());
}

}  // namespace fontbake
