#pragma once
// Owning handles for the SDL objects the bakers use, font opening with the renderer's exact
// settings (normal hinting, kerning requested off) so baked shapes and metrics match drawing,
// and SDL_ttf and SDL_image kept running for as long as a bake needs them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace bakecommon {

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Throws BakeError naming `path` when the face cannot be opened.
FontPtr open_font(const std::string& path, int size, int outline = 0);

// A surface in one known layout (RGBA bytes in memory order), so pixels can be read directly.
// `what` names the thing in a failure message.
SurfacePtr to_rgba32(SDL_Surface* s, const std::string& what);

// SDL_ttf and SDL_image (PNG) from construction to destruction.
class SdlSession {
 public:
  SdlSession();  // throws BakeError when SDL_ttf will not start
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace bakecommon
