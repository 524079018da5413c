#pragma once
// The way between SDL surfaces and the baker's own images, with the shared SDL handles.
#include <SDL.h>

#include <string>

#include "tools/bakecommon/sdl_handles.h"
#include "tools/picturebake/image.h"

namespace picturebake {

using bakecommon::FontPtr;
using bakecommon::open_font;
using bakecommon::SurfacePtr;

// `what` names the thing in a failure message.
Image image_from_surface(SDL_Surface* s, const std::string& what);
Image load_png(const std::string& path);
// Writes through a temporary file, so a failed bake leaves no half-written strip.
void save_png(const Image& img, const std::string& path);

}  // namespace picturebake
