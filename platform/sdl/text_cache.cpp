/*
 * Turns a font and a line of text into something drawable, and keeps the result for later frames.
 * A lookup renders a missing line, adds its bytes to a running total and stamps it with the
 * current frame; the end of each frame advances that count and evicts by age, sooner when the
 * total is over budget. Typeface lines become one texture, sprite-font lines a list of glyph
 * positions. Fonts must be loaded first: until then every lookup gives the empty line.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>

namespace sdl {

TextCache::TextCache(SDL_Renderer* renderer, const eng::Assets& assets)
    : renderer_(renderer), assets_(assets), measure_(assets) {}

bool TextCache::load(std::string* error) {
  fonts_.clear();
  fonts_.resize(assets_.font_count());
  lines_.clear();
  lines_.resize(assets_.font_count());
  for (int id = 0; id < assets_.font_count(); ++id) {
    const eng::FontInfo& f = assets_.font_info(id);
    if (f.sprite_font) continue;
    std::string path = assets_.dir() + "/" + f.file;
    fonts_[id].reset(TTF_OpenFont(path.c_str(), f.size));
    if (!fonts_[id]) {
      if (error) *error = path + ": " + TTF_GetError();
      return false;
    }
    // The baked advances were measured so: no kerning, normal hinting.
    TTF_SetFontKerning(fonts_[id].get(), 0);
    TTF_SetFontHinting(fonts_[id].get(), TTF_HINTING_NORMAL);
  }
  return true;
}

TextCache::Entry TextCache::make(eng::FontId font, std::string_view text) {
  Entry e;
  std::u32string chars = eng::to_u32(text);
  e.line.width = measure_.line_width(font, chars);
  const eng::FontInfo& f = assets_.font_info(font);
  if (f.sprite_font) {
    // With spacing 2, a space of 5 and an "A" 10 wide, "A B" puts A at 0 and B at 19: 10 + 2, then
    // 5 + 2.
    double pen = 0;
    for (char32_t c : chars) {
      if (c == U' ') {
        pen += f.space_width + f.spacing;
        continue;
      }
      auto pos = f.map.find(c);
      if (pos == std::u32string::npos) continue;  // measured as nothing, drawn as nothing
      e.line.glyphs.push_back({static_cast<int>(pos), static_cast<float>(pen)});
      pen += f.glyph_widths[pos] + f.spacing;
    }
    return e;
  }
  TTF_Font* ttf = fonts_[font].get();
  // From here on a failure returns the entry with its width but no texture. It is cached like any
  // other, so rendering is not tried again until the entry is dropped.
  if (!ttf || text.empty()) return e;
  std::string s(text);
  SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, s.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return e;
  e.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!e.texture) return e;
  SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
  // A plain pointer for drawing; the entry's own handle keeps the texture alive.
  e.line.texture = e.texture.get();
  e.line.texture_w = surface->w;
  e.line.texture_h = surface->h;
  return e;
}

const TextCache::Line& TextCache::line(eng::FontId font, std::string_view text) {
  if (font < 0 || font >= static_cast<int>(lines_.size())) return empty_;
  Lines& lines = lines_[font];
  // The transparent hash lets a string_view be looked up directly; a std::string key is built only
  // on a miss.
  auto it = lines.find(text);
  if (it == lines.end()) {
    it = lines.emplace(std::string(text), make(font, text)).first;
    bytes_ += bytes_of(it->second);
  }
  it->second.last_used = frame_;
  // Map nodes do not move on a rehash, so the reference outlives later insertions, until the entry
  // is dropped.
  return it->second.line;
}

void TextCache::drop_unused(long idle) {
  for (Lines& lines : lines_)
    std::erase_if(lines, [&](const auto& kv) {
      if (frame_ - kv.second.last_used <= idle) return false;
      bytes_ -= bytes_of(kv.second);
      return true;
    });
}

void TextCache::end_frame() {
  // Advanced first, so lines of the frame just drawn have age 1 and survive even the tightest
  // pass, idle 1. The total can therefore stay over budget when that one frame needs more.
  ++frame_;
  if (bytes_ > kBudget) {
    // Over budget: halve the idle time allowed until under it, never dropping a line of the
    // frame just drawn.
    for (long idle = kEvictFrames / 2; bytes_ > kBudget && idle > 0; idle /= 2) drop_unused(idle);
  }
  if (frame_ % eng::kFrameRate != 0) return;  // a sweep a second is plenty
  drop_unused(kEvictFrames);
}

void TextCache::clear() {
  for (Lines& lines : lines_) lines.clear();
  bytes_ = 0;
}

std::size_t TextCache::size() const {
  std::size_t n = 0;
  for (const Lines& lines : lines_) n += lines.size();
  return n;
}

}  // namespace sdl
