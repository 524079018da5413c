/*
 * Opens fonts, converts surfaces and brackets the use of the SDL add-on libraries, returning
 * owning pointers so that a later throw still releases the objects.
 */
#include "tools/bakecommon/sdl_handles.h"

#include <SDL_image.h>

#include "tools/bakecommon/bake_error.h"

namespace bakecommon {

FontPtr open_font(const std::string& path, int size, int outline) {
  FontPtr font(TTF_OpenFont(path.c_str(), size));
  if (!font) throw BakeError(path, std::string("cannot be opened: ") + TTF_GetError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NORMAL);
  TTF_SetFontKerning(font.get(), 0);
  TTF_SetFontOutline(font.get(), outline);
  return font;
}

// The result is a separate surface; s stays with the caller, who still has to free it.
SurfacePtr to_rgba32(SDL_Surface* s, const std::string& what) {
  SurfacePtr out(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  if (!out) throw BakeError(what, std::string("cannot convert a surface: ") + SDL_GetError());
  return out;
}

SdlSession::SdlSession() {
  if (TTF_Init() != 0) throw BakeError("SDL_ttf", TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
}

// Fonts must be closed before this runs, because TTF_CloseFont is not valid after TTF_Quit.
SdlSession::~SdlSession() {
  IMG_Quit();
  TTF_Quit();
}

}  // namespace bakecommon
