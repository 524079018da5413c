#pragma once
// Owning handles for the SDL objects the baker uses, and font opening with the renderer's
// exact settings (normal hinting, kerning requested off), so baked metrics match drawing.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "tools/fontbake/bake_error.h"

namespace fontbake {

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

inline FontPtr open_font(const std::string& path, int size, int outline = 0) {
  FontPtr font(TTF_OpenFont(path.c_str(), size));
  if (!font) throw BakeError(path, std::string("cannot be opened: ") + TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
  TTF_SetFontKerning(font.get(), 0);
  TTF_SetFontOutline(font.get(), outline);
  return font;
}

// A surface in one known layout (RGBA bytes in memory order), so pixels can be read directly.
inline SurfacePtr to_rgba32(SDL_Surface* s, const std::string& what) {
  SurfacePtr out(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  if (!out) throw BakeError(what, std::string("cannot convert a surface: ") + SDL_GetError());
  return out;
}

}  // namespace fontbake
