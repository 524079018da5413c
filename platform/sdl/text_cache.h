#pragma once
// Rendered text lines, kept as textures keyed by font and line and dropped when a few
// seconds unused, so a settled screen renders nothing and allocates nothing per frame.
// Lines are rendered white; colour and opacity come from the vertices that draw them.
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/text.h"
#include "platform/sdl/handles.h"

namespace sdl {

class TextCache {
 public:
  // Lines unused this many presented frames are dropped.
  static constexpr long kEvictFrames = 3 * eng::kFrameRate;
  // Past this many bytes of rendered lines, the longest unused go sooner (a screen full of
  // changing text must not fill memory in its three seconds).
  static constexpr std::size_t kBudget = 4u << 20;

  struct Glyph {
    int frame = 0;
    float x = 0;  // left edge, from the line's start
  };
  struct Line {
    double width = 0;                // the baked measurement, as the layout uses it
    SDL_Texture* texture = nullptr;  // typeface fonts; null for an empty line
    int texture_w = 0, texture_h = 0;
    std::vector<Glyph> glyphs;  // sprite fonts
  };

  TextCache(SDL_Renderer* renderer, const eng::Assets& assets);
  // Opens every typeface font at its baked size. False with the font file named.
  bool load(std::string* error);

  // One line (no "#") in `font`, rendered on first use.
  const Line& line(eng::FontId font, std::string_view text);
  // Ages the lines; called once per presented frame.
  void end_frame();
  void clear();
  std::size_t size() const;
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Line line;
    TexturePtr texture;
    long last_used = 0;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Lines = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

  Entry make(eng::FontId font, std::string_view text);
  static std::size_t bytes_of(const Entry& e) {
    return static_cast<std::size_t>(e.line.texture_w) * e.line.texture_h * 4;
  }
  // Drops lines unused for longer than `idle` frames.
  void drop_unused(long idle);

  SDL_Renderer* renderer_;
  const eng::Assets& assets_;
  eng::TextMeasure measure_;
  std::vector<FontPtr> fonts_;  // by font id; empty for sprite fonts
  std::vector<Lines> lines_;    // by font id
  Line empty_;
  long frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace sdl
