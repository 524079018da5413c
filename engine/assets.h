#pragma once
// The baked asset tables: sprites, fonts and sounds, as the build writes them
// (sprites.json, fonts.json, sounds.json in the asset folder). Both backends load the
// same tables, so sizes, origins, hit boxes, text metrics and sound lengths agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/types.h"

namespace eng {

struct SpriteInfo {
  std::string name;
  std::string file;  // PNG strip, frames side by side, relative to the asset folder
  int frames = 1;
  int width = 0, height = 0;        // one frame
  double xorigin = 0, yorigin = 0;  // drawing origin inside a frame
  Rect bbox;                        // hit box in frame pixels (right and bottom inclusive)
};

struct FontInfo {
  std::string name;
  bool sprite_font = false;
  // Typeface fonts.
  std::string file;
  int size = 0;
  int ascent = 0;
  int height = 0;       // one line, as the renderer draws it
  int line_height = 0;  // distance between lines
  std::unordered_map<char32_t, int> advances;
  // Pair adjustments the renderer's shaping applies, keyed by (first << 32 | second).
  std::unordered_map<std::uint64_t, double> kerning;
  int fallback_advance = 0;  // for characters the table lacks
  // Sprite fonts: frame i of `glyphs` draws map[i].
  SpriteId glyphs = kNone;
  std::u32string map;
  std::vector<int> glyph_widths;
  double spacing = 0;
  int space_width = 0;
};

struct SoundInfo {
  std::string name;
  std::string file;
  int length_frames = 0;
  bool music = false;
};

// Lets a name be looked up as a string_view, without making a string each time.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameMap = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

class Assets {
 public:
  // Loads the three tables from `dir`. Returns false and fills `error` (naming the file)
  // when a table is missing or malformed.
  bool load(const std::string& dir, std::string* error);
  const std::string& dir() const { return dir_; }

  SpriteId sprite(std::string_view name) const;  // kNone when unknown
  FontId font(std::string_view name) const;
  SoundId sound(std::string_view name) const;
  // The same, but a missing name stops the program with a clear message: game code asks
  // for its own assets by name, and a typo must not pass silently.
  SpriteId need_sprite(std::string_view name) const;
  FontId need_font(std::string_view name) const;
  SoundId need_sound(std::string_view name) const;

  const SpriteInfo& sprite_info(SpriteId id) const { return sprites_[id]; }
  const FontInfo& font_info(FontId id) const { return fonts_[id]; }
  const SoundInfo& sound_info(SoundId id) const { return sounds_[id]; }
  int sprite_count() const { return static_cast<int>(sprites_.size()); }
  int font_count() const { return static_cast<int>(fonts_.size()); }
  int sound_count() const { return static_cast<int>(sounds_.size()); }

  // For tests that run without baked files.
  SpriteId add_sprite(SpriteInfo info);
  FontId add_font(FontInfo info);
  SoundId add_sound(SoundInfo info);

 private:
  std::string dir_;
  std::vector<SpriteInfo> sprites_;
  std::vector<FontInfo> fonts_;
  std::vector<SoundInfo> sounds_;
  NameMap sprite_ids_, font_ids_, sound_ids_;
};

}  // namespace eng
