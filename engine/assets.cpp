/*
 * Reads the JSON tables of a folder into lists of sprites, fonts and sounds, and finds entries by
 * name. An id is an index into its list, given out in the order names are first added, and a map
 * leads from name to id. Loading parses all the tables first, then takes sprites and sounds, then
 * fonts, since a sprite font needs the id and height of its glyph sprite. A plain lookup gives
 * kNone for an unknown name, while the need_ versions end the program.
 */
#include "engine/assets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/text.h"

namespace eng {
namespace {

using nlohmann::json;

// Adds info under a new id, or replaces the entry of the same name and keeps its id, so ids
// already given out still fit. The new id is the list's size before the push, which is the index
// the entry then gets. Growing the list can move its entries, so a reference from sprite_info or
// its like must not be kept across an add.
template <typename T>
int add_named(std::vector<T>& list, NameMap& ids, T info) {
  auto [it, inserted] = ids.emplace(info.name, static_cast<int>(list.size()));
  if (!inserted) {
    list[it->second] = std::move(info);
    return it->second;
  }
  list.push_back(std::move(info));
  return it->second;
}

int lookup(const NameMap& ids, std::string_view name) {
  auto it = ids.find(name);
  return it == ids.end() ? kNone : it->second;
}

[[noreturn]] void missing(const char* kind, std::string_view name) {
  std::fprintf(stderr, "kuis-gambar: no %s named '%.*s' in the baked assets\n", kind,
               static_cast<int>(name.size()), name.data());
  std::exit(2);
}

}  // namespace

// Entries added before a failure stay in the lists, so a false return does not mean they are
// empty. error may be null.
bool Assets::load(const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  dir_ = dir;
  std::error_code ec;
  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") tables.push_back(entry.path());
  if (ec || tables.empty()) {
    if (error) *error = "no asset tables (*.json) in " + dir;
    return false;
  }
  // Directory order is unspecified. Sorting makes the ids repeatable and, where two tables define
  // the same name, lets the later path win.
  std::sort(tables.begin(), tables.end());
  // Fonts name their glyph sprites, so sprites of every table come first.
  std::vector<std::pair<std::string, json>> docs;
  for (const auto& path : tables) {
    std::ifstream in(path);
    // With exceptions turned off, bad JSON comes back as a discarded value; a file that cannot be
    // opened ends up the same way.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      if (error) *error = path.string() + ": not a JSON object";
      return false;
    }
    docs.emplace_back(path.string(), std::move(doc));
  }
  // A missing required field or a value of the wrong type throws, and the catch below turns that
  // into a false return.
  try {
    for (auto& [name, doc] : docs) {
      for (const auto& s : doc.value("sprites", json::array())) {
        SpriteInfo info;
        info.name = s.at("name").get<std::string>();
        info.file = s.at("file").get<std::string>();
        info.frames = s.value("frames", 1);
        info.width = s.at("width").get<int>();
        info.height = s.at("height").get<int>();
        info.xorigin = s.value("xorigin", 0.0);
        info.yorigin = s.value("yorigin", 0.0);
        if (s.contains("bbox")) {
          const auto& b = s.at("bbox");
          info.bbox = {b.at(0).get<double>(), b.at(1).get<double>(), b.at(2).get<double>(),
                       b.at(3).get<double>()};
        } else {
          // Right and bottom are inclusive, so a frame 64 wide gets a right edge of 63.
          info.bbox = {0, 0, info.width - 1.0, info.height - 1.0};
        }
        add_sprite(std::move(info));
      }
      for (const auto& s : doc.value("sounds", json::array())) {
        SoundInfo info;
        info.name = s.at("name").get<std::string>();
        info.file = s.at("file").get<std::string>();
        info.length_frames = s.at("frames").get<int>();
        info.music = s.value("music", false);
        add_sound(std::move(info));
      }
    }
    for (auto& [name, doc] : docs) {
      for (const auto& f : doc.value("fonts", json::array())) {
        FontInfo info;
        info.name = f.at("name").get<std::string>();
        if (f.value("kind", std::string("ttf")) == "sprite") {
          info.sprite_font = true;
          std::string glyphs = f.at("glyphs").get<std::string>();
          info.glyphs = sprite(glyphs);
          if (info.glyphs == kNone) {
            if (error) *error = name + ": font " + info.name + " names unknown sprite " + glyphs;
            return false;
          }
          info.map = to_u32(f.at("map").get<std::string>());
          info.glyph_widths = f.at("widths").get<std::vector<int>>();
          info.spacing = f.value("spacing", 0.0);
          info.space_width = f.value("space_width", 0);
          info.height = sprite_info(info.glyphs).height;
          info.line_height = info.height;
          // The map is counted in characters, not bytes: "é" takes two bytes in UTF-8 but needs
          // one width.
          if (info.glyph_widths.size() != info.map.size()) {
            if (error)
              *error = name + ": font " + info.name + " has " +
                       std::to_string(info.glyph_widths.size()) + " widths for " +
                       std::to_string(info.map.size()) + " characters";
            return false;
          }
        } else {
          info.file = f.at("file").get<std::string>();
          info.size = f.at("size").get<int>();
          info.ascent = f.value("ascent", 0);
          info.height = f.at("height").get<int>();
          info.line_height = f.value("line_height", info.height);
          // Integer division: a size of 25 without its own value gives 12.
          info.fallback_advance = f.value("fallback_advance", info.size / 2);
          for (const auto& pair : f.value("advances", json::array()))
            info.advances[pair.at(0).get<char32_t>()] = pair.at(1).get<int>();
          // The first character fills the upper 32 bits, so A (65) before V (86) has the key 65 *
          // 2^32 + 86, and V before A has a different one.
          for (const auto& k : f.value("kerning", json::array()))
            info.kerning[(std::uint64_t{k.at(0).get<char32_t>()} << 32) | k.at(1).get<char32_t>()] =
                k.at(2).get<double>();
        }
        add_font(std::move(info));
      }
    }
  } catch (const json::exception& e) {
    if (error) *error = std::string("asset table in ") + dir + ": " + e.what();
    return false;
  }
  return true;
}

SpriteId Assets::sprite(std::string_view name) const { return lookup(sprite_ids_, name); }
FontId Assets::font(std::string_view name) const { return lookup(font_ids_, name); }
SoundId Assets::sound(std::string_view name) const { return lookup(sound_ids_, name); }

SpriteId Assets::need_sprite(std::string_view name) const {
  SpriteId id = sprite(name);
  if (id == kNone) missing("sprite", name);
  return id;
}
FontId Assets::need_font(std::string_view name) const {
  FontId id = font(name);
  if (id == kNone) missing("font", name);
  return id;
}
SoundId Assets::need_sound(std::string_view name) const {
  SoundId id = sound(name);
  if (id == kNone) missing("sound", name);
  return id;
}

SpriteId Assets::add_sprite(SpriteInfo info) {
  return add_named(sprites_, sprite_ids_, std::move(info));
}
FontId Assets::add_font(FontInfo info) { return add_named(fonts_, font_ids_, std::move(info)); }
SoundId Assets::add_sound(SoundInfo info) {
  return add_named(sounds_, sound_ids_, std::move(info));
}

}  // namespace eng
