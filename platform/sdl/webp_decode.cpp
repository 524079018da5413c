/*
 * Reads a whole WebP file into memory, checks its header, then has libwebp decode and scale it in
 * one pass straight into an SDL surface. The image's own size and opacity are filled in as soon as
 * the header is read, so they can be set even when decoding fails; only non-null pixels mean
 * success.
 */
#include "platform/sdl/webp_decode.h"

#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace sdl {
namespace {

// A file that cannot be opened gives an empty vector, which the decoder reports as not being a
// WebP image.
std::vector<std::uint8_t> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Goes by the name alone: case matters, and a bare ".webp" does not count.
bool is_webp_file(const std::string& path) {
  return path.size() > 5 && path.compare(path.size() - 5, 5, ".webp") == 0;
}

DecodedImage decode_webp(const std::string& path, double scale, std::string* error) {
  DecodedImage img;
  const std::vector<std::uint8_t> bytes = read_all(path);
  WebPDecoderConfig config;
  if (bytes.empty() || !WebPInitDecoderConfig(&config) ||
      WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
    if (error) *error = path + ": not a WebP image";
    return img;
  }
  img.width = config.input.width;
  img.height = config.input.height;
  img.opaque = !config.input.has_alpha;
  int out_w = img.width, out_h = img.height;
  if (scale < 1) {
    // Rounding could reach zero on a thin strip: 1000x3 at 0.1 gives 100 by 0.3, which is kept at
    // 100x1.
    out_w = std::max(1, static_cast<int>(std::lround(img.width * scale)));
    out_h = std::max(1, static_cast<int>(std::lround(img.height * scale)));
  }
  if (out_w != img.width || out_h != img.height) {
    config.options.use_scaling = 1;
    config.options.scaled_width = out_w;
    config.options.scaled_height = out_h;
  }
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) {
    if (error) *error = path + ": " + SDL_GetError();
    return img;
  }
  // ARGB8888 is one 32-bit word per pixel: B, G, R, A in memory on a little-endian machine.
  config.output.colorspace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_BGRA : MODE_ARGB;
  // libwebp writes into the surface's own memory, so the surface must outlive the decode, and
  // freeing the output buffer afterwards leaves the pixels alone.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = static_cast<std::uint8_t*>(s->pixels);
  // SDL may pad its rows, so the stride is the surface's pitch rather than four times the width.
  config.output.u.RGBA.stride = s->pitch;
  config.output.u.RGBA.size = static_cast<std::size_t>(s->pitch) * out_h;
  const VP8StatusCode rc = WebPDecode(bytes.data(), bytes.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (rc != VP8_STATUS_OK) {
    if (error)
      *error = path + ": the WebP image cannot be decoded (libwebp status " +
               std::to_string(static_cast<int>(rc)) + ")";
    return img;
  }
  img.pixels = std::move(s);
  return img;
}

}  // namespace sdl
