#pragma once
// Owning handles for the SDL objects the baker uses, and the way between SDL surfaces and
// the baker's own images.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "tools/picturebake/image.h"

namespace picturebake {

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Opens with the renderer's settings (normal hinting, no kerning) so shapes match the game's.
FontPtr open_font(const std::string& path, int size, int outline = 0);
// `what` names the thing in a failure message.
Image image_from_surface(SDL_Surface* s, const std::string& what);
Image load_png(const std::string& path);
// Writes through a temporary file, so a failed bake leaves no half-written strip.
void save_png(const Image& img, const std::string& path);

}  // namespace picturebake
