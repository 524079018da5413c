#pragma once
// A small asset folder made on the spot: PNG strips drawn with SDL surfaces, one typeface
// copied from the system with its advances measured here, a sprite font, a short WAV, and
// the JSON table that names them. Shared by the SDL tests and the canvas benchmark.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdlib.h>
#include <webp/encode.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdl::testing {

inline constexpr const char* kSystemFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline constexpr int kFontSize = 32;

// The colours the fixture sprites are made of.
inline constexpr SDL_Color kBlockColor{200, 100, 50, 255};
inline constexpr SDL_Color kPartLeft{255, 0, 0, 255};
inline constexpr SDL_Color kPartRight{0, 0, 255, 255};
inline constexpr SDL_Color kBackTop{0, 160, 0, 255};
inline constexpr SDL_Color kBackBottom{0, 0, 160, 255};

class TempFolder {
 public:
  explicit TempFolder(const char* prefix = "kg-sdl") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

struct Fill {
  SDL_Rect rect;
  SDL_Color color;
};

// `opaque`: an RGB file with no alpha channel, as baked backgrounds are.
inline void write_png(const std::string& path, int w, int h, const std::vector<Fill>& fills,
                      bool opaque = false) {
  SDL_Surface* s = opaque ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24)
                          : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  for (const Fill& f : fills)
    SDL_FillRect(s, &f.rect, SDL_MapRGBA(s->format, f.color.r, f.color.g, f.color.b, f.color.a));
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error(IMG_GetError());
}

// The same as a lossless WebP, as the game's strips ship.
inline void write_webp(const std::string& path, int w, int h, const std::vector<Fill>& fills) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  for (const Fill& f : fills)
    SDL_FillRect(s, &f.rect, SDL_MapRGBA(s->format, f.color.r, f.color.g, f.color.b, f.color.a));
  std::uint8_t* out = nullptr;
  const std::size_t n =
      WebPEncodeLosslessRGBA(static_cast<const std::uint8_t*>(s->pixels), w, h, s->pitch, &out);
  SDL_FreeSurface(s);
  if (n == 0) throw std::runtime_error(path + ": WebP encoding failed");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out), n);
  WebPFree(out);
}

// One second of a quiet 440 Hz tone, 16-bit mono.
inline void write_wav(const std::string& path) {
  const std::uint32_t rate = 44100, n = rate;
  std::vector<std::int16_t> samples(n);
  for (std::uint32_t i = 0; i < n; ++i)
    samples[i] = static_cast<std::int16_t>((i / 50 % 2) ? 800 : -800);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4), u32(36 + n * 2), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
  u32(rate), u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(n * 2);
  out.write(reinterpret_cast<const char*>(samples.data()), n * 2);
}

// Writes the folder's files and its table. Sprites: spr_block (40x20, origin 5,15; frame 0
// the block colour, frame 1 white), spr_opaque (spr_block's frame 0 without alpha), spr_part
// (40x20, left half red, right half blue; a WebP), spr_digits (glyphs "1" and "2", 10x16: "1"
// fills only its left 8 columns), spr_backdrop (the layout's size, its upper half kBackTop, its
// lower half kBackBottom, opaque as a background). Fonts: fnt_body (Noto Sans at 32 px) and
// fnt_digits (a sprite font). Sounds: snd_tone (60 frames) and snd_gone, whose file is missing;
// snd_loop and snd_loop2 are music.
inline void make_fixture(const std::string& dir) {
  write_png(dir + "/spr_block.png", 80, 20,
            {{{0, 0, 40, 20}, kBlockColor}, {{40, 0, 40, 20}, {255, 255, 255, 255}}});
  write_png(dir + "/spr_opaque.png", 40, 20, {{{0, 0, 40, 20}, kBlockColor}}, true);
  write_webp(dir + "/spr_part.webp", 40, 20,
             {{{0, 0, 20, 20}, kPartLeft}, {{20, 0, 20, 20}, kPartRight}});
  write_png(dir + "/spr_digits.png", 20, 16,
            {{{0, 0, 8, 16}, {255, 255, 255, 255}}, {{10, 0, 10, 16}, {255, 255, 255, 255}}});
  write_png(dir + "/spr_backdrop.png", 720, 1280,
            {{{0, 0, 720, 640}, kBackTop}, {{0, 640, 720, 640}, kBackBottom}}, true);
  std::filesystem::copy_file(kSystemFont, dir + "/body.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  write_wav(dir + "/tone.wav");

  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(kSystemFont, kFontSize);
  if (!font) throw std::runtime_error(TTF_GetError());
  TTF_SetFontKerning(font, 0);
  TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
  nlohmann::json advances = nlohmann::json::array();
  for (Uint32 c = 32; c < 127; ++c) {
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0)
      advances.push_back({c, advance});
  }
  nlohmann::json body = {{"name", "fnt_body"},
                         {"file", "body.ttf"},
                         {"size", kFontSize},
                         {"ascent", TTF_FontAscent(font)},
                         {"height", TTF_FontHeight(font)},
                         {"line_height", TTF_FontLineSkip(font)},
                         {"advances", advances}};
  TTF_CloseFont(font);
  TTF_Quit();

  nlohmann::json table = {
      {"sprites",
       {{{"name", "spr_block"},
         {"file", "spr_block.png"},
         {"frames", 2},
         {"width", 40},
         {"height", 20},
         {"xorigin", 5},
         {"yorigin", 15}},
        {{"name", "spr_opaque"},
         {"file", "spr_opaque.png"},
         {"frames", 1},
         {"width", 40},
         {"height", 20},
         {"xorigin", 5},
         {"yorigin", 15}},
        {{"name", "spr_part"},
         {"file", "spr_part.webp"},
         {"frames", 1},
         {"width", 40},
         {"height", 20}},
        {{"name", "spr_digits"},
         {"file", "spr_digits.png"},
         {"frames", 2},
         {"width", 10},
         {"height", 16}},
        {{"name", "spr_backdrop"},
         {"file", "spr_backdrop.png"},
         {"frames", 1},
         {"width", 720},
         {"height", 1280}}}},
      {"fonts",
       {body,
        {{"name", "fnt_digits"},
         {"kind", "sprite"},
         {"glyphs", "spr_digits"},
         {"map", "12"},
         {"widths", {8, 10}},
         {"spacing", 2},
         {"space_width", 6}}}},
      {"sounds",
       {{{"name", "snd_tone"}, {"file", "tone.wav"}, {"frames", 60}},
        {{"name", "snd_gone"}, {"file", "gone.ogg"}, {"frames", 30}},
        {{"name", "snd_loop"}, {"file", "tone.wav"}, {"frames", 60}, {"music", true}},
        {{"name", "snd_loop2"}, {"file", "tone.wav"}, {"frames", 60}, {"music", true}}}}};
  std::ofstream(dir + "/fixture.json") << table.dump(1);
}

}  // namespace sdl::testing
