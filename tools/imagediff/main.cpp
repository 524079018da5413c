// kg_imagediff: how far two images, or two folders of images, are apart. For each pair it
// prints the largest difference of any channel (0-255) and how many pixels differ at all;
// pixels transparent in both count only by their alpha, as nothing of them is seen. A folder
// pair compares the files of the same name (any extension SDL_image reads, so a PNG can face
// its WebP), then prints the largest difference of them all.
//
//   kg_imagediff A B [--max N]     exit 1 when a difference is above N (default: never),
//                                  2 when an image cannot be read or the sizes differ
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tools/bakecommon/sdl_handles.h"

namespace fs = std::filesystem;

namespace {

struct Difference {
  int largest = 0;
  long pixels = 0;
};

bakecommon::SurfacePtr load(const fs::path& path) {
  bakecommon::SurfacePtr s(IMG_Load(path.c_str()));
  if (!s) {
    std::fprintf(stderr, "kg_imagediff: %s: %s\n", path.c_str(), IMG_GetError());
    std::exit(2);
  }
  return bakecommon::to_rgba32(s.get(), path.string());
}

Difference compare(const fs::path& a_path, const fs::path& b_path) {
  bakecommon::SurfacePtr a = load(a_path), b = load(b_path);
  if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "kg_imagediff: %s is %dx%d, %s is %dx%d\n", a_path.c_str(), a->w, a->h,
                 b_path.c_str(), b->w, b->h);
    std::exit(2);
  }
  Difference d;
  for (int y = 0; y < a->h; ++y) {
    auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x, pa += 4, pb += 4) {
      const bool unseen = pa[3] == 0 && pb[3] == 0;
      int most = 0;
      for (int c = unseen ? 3 : 0; c < 4; ++c) most = std::max(most, std::abs(pa[c] - pb[c]));
      d.largest = std::max(d.largest, most);
      d.pixels += most > 0;
    }
  }
  return d;
}

// The files of a folder by name without extension.
std::map<std::string, fs::path> images_in(const fs::path& dir) {
  std::map<std::string, fs::path> found;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) found[e.path().stem().string()] = e.path();
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--max")) {
    std::fprintf(stderr, "usage: kg_imagediff A B [--max N]   (two images or two folders)\n");
    return 2;
  }
  const int max = argc == 5 ? std::atoi(argv[4]) : 255;
  bakecommon::SdlSession session;
  const fs::path a = argv[1], b = argv[2];
  int largest = 0;
  if (fs::is_directory(a) && fs::is_directory(b)) {
    const auto in_b = images_in(b);
    int pairs = 0;
    for (const auto& [name, path] : images_in(a)) {
      auto other = in_b.find(name);
      if (other == in_b.end()) continue;
      const Difference d = compare(path, other->second);
      std::printf("%-40s largest %3d, %ld pixels differ\n", name.c_str(), d.largest, d.pixels);
      largest = std::max(largest, d.largest);
      ++pairs;
    }
    std::printf("%d pairs, largest channel difference %d\n", pairs, largest);
  } else {
    const Difference d = compare(a, b);
    largest = d.largest;
    std::printf("largest channel difference %d, %ld pixels differ\n", d.largest, d.pixels);
  }
  return largest > max ? 1 : 0;
}
