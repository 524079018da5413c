#pragma once
// WebP strips decoded with libwebp itself: straight into the renderer's pixel format, and, where
// asked, at the size the window shows them, so a large picture is never held or copied at full
// size first.
#include <string>

#include "platform/sdl/handles.h"

namespace sdl {

bool is_webp_file(const std::string& path);

struct DecodedImage {
  SurfacePtr pixels;          // ARGB8888, at the size asked for
  int width = 0, height = 0;  // the image's own size
  bool opaque = false;        // no alpha channel
};

// Decodes `path` at `scale` of its own size (at most 1; a smaller size is the image averaged
// down). On failure `pixels` is null and `error` says why, naming the file.
DecodedImage decode_webp(const std::string& path, double scale, std::string* error);

}  // namespace sdl
