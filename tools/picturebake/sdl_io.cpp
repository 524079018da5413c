/*
 * Converts between SDL surfaces with 8-bit straight alpha and premultiplied float images, and
 * reads and writes PNG files through them. Loading multiplies colour by opacity and saving divides
 * it out again, so the rest of the baker can work on premultiplied values throughout.
 */
#include "tools/picturebake/sdl_io.h"

#include <SDL_image.h>

#include <filesystem>

#include "tools/picturebake/bake_error.h"

namespace picturebake {

Image image_from_surface(SDL_Surface* s, const std::string& what) {
  const SurfacePtr rgba = bakecommon::to_rgba32(s, what);
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < img.h; ++y) {
    // Rows are found through pitch, since SDL may pad them beyond 4 bytes per pixel.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < img.w; ++x) {
      const Uint8* p = row + x * 4;
      const float a = p[3] / 255.f;
      img.at(x, y) = {p[0] / 255.f * a, p[1] / 255.f * a, p[2] / 255.f * a, a};
    }
  }
  SDL_UnlockSurface(rgba.get());
  return img;
}

Image load_png(const std::string& path) {
  SurfacePtr s(IMG_Load(path.c_str()));
  if (!s) throw BakeError(path, std::string("cannot be loaded: ") + IMG_GetError());
  return image_from_surface(s.get(), path);
}

void save_png(const Image& img, const std::string& path) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) throw BakeError(path, std::string("cannot make a surface: ") + SDL_GetError());
  const auto byte = bakecommon::to_byte;
  SDL_LockSurface(s.get());
  for (int y = 0; y < img.h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < img.w; ++x) {
      const Rgba& p = img.at(x, y);
      Uint8* o = row + x * 4;
      const Uint8 a = byte(p.a);
      // Cleared wherever the alpha byte is 0, colour too, as the baked strips always have.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      // Undoes the premultiplication, as PNG stores straight colour; the branch above has already
      // dealt with pixels whose alpha byte is 0.
      o[0] = byte(p.r / p.a), o[1] = byte(p.g / p.a), o[2] = byte(p.b / p.a), o[3] = a;
    }
  }
  SDL_UnlockSurface(s.get());
  const std::string tmp = path + ".tmp";
  if (IMG_SavePNG(s.get(), tmp.c_str()) != 0)
    throw BakeError(path, std::string("cannot be written: ") + IMG_GetError());
  // Reached only after a successful save, so a failed one leaves an earlier strip at this path
  // untouched.
  std::filesystem::rename(tmp, path);
}

}  // namespace picturebake
