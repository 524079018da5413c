/*
 * Turns the JSON font list into a checked SourceList, stopping at the first problem. Small readers
 * at the top fetch one value each and throw EntryError without knowing where they are; typeface
 * and sprite_font build one entry from them. entries walks a list and supplies the file path and
 * entry label for the error. parse_source_list then checks what no single entry can show, such as
 * names used twice, and last copies shared glyph maps, which needs the whole list read and its
 * names known to be unique.
 */
#include "tools/fontbake/source_list.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/bakecommon/files.h"
#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/glyph_map.h"

namespace fontbake {
namespace {

using bakecommon::EntryError;
using nlohmann::json;

// The bounds are inclusive. A missing key makes at() throw, so a field read this way is required
// unless the caller first tests contains().
template <typename T>
T value_in(const json& j, const char* key, T lo, T hi) {
  const T v = j.at(key).get<T>();
  if (v < lo || v > hi)
    throw EntryError(std::string(key) + " is " + std::to_string(v) + ", not in " +
                     std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

int int_in(const json& j, const char* key, int lo, int hi) { return value_in(j, key, lo, hi); }
// Fixes T as double. With bounds written as -16 and 16, calling value_in directly would deduce int
// and cut a spacing of 0.5 to 0.
double number_in(const json& j, const char* key, double lo, double hi) {
  return value_in(j, key, lo, hi);
}

Rgb colour(const json& j, const char* key) {
  const auto& c = j.at(key);
  if (!c.is_array() || c.size() != 3)
    throw EntryError(std::string(key) + " must be [red, green, blue]");
  Rgb out;
  std::uint8_t* parts[3] = {&out.r, &out.g, &out.b};
  for (std::size_t i = 0; i < 3; ++i) {
    // Read as int and tested before narrowing; 256 stored straight into a byte would wrap to 0 and
    // pass unnoticed.
    const int v = c.at(i).get<int>();
    if (v < 0 || v > 255) throw EntryError(std::string(key) + " has a part outside 0..255");
    *parts[i] = static_cast<std::uint8_t>(v);
  }
  return out;
}

// The match must be at position 0, and something must follow it: with the prefix "fnt_", "fnt_a"
// is accepted and a bare "fnt_" is refused.
std::string name_with_prefix(const json& j, const char* key, const std::string& prefix) {
  std::string v = j.at(key).get<std::string>();
  if (v.rfind(prefix, 0) != 0 || v.size() == prefix.size())
    throw EntryError(std::string(key) + " '" + v + "' must start with " + prefix);
  return v;
}

std::string ttf_file(const json& j) {
  std::string v = j.at("file").get<std::string>();
  const bool plain = v.find('/') == std::string::npos && v.find('\\') == std::string::npos;
  // The length test has to come before substr: for a three-letter name size() - 4 would wrap round
  // and substr would throw its own exception. Five is the shortest length that leaves a letter
  // before the extension, as in "a.ttf". The comparison is case-sensitive.
  if (!plain || v.size() < 5 || v.substr(v.size() - 4) != ".ttf")
    throw EntryError("file '" + v + "' must be a .ttf file name of the Noto folder");
  return v;
}

TypefaceSource typeface(const json& j) {
  return {name_with_prefix(j, "name", "fnt_"), ttf_file(j), int_in(j, "size", 6, 200)};
}

SpriteFontSource sprite_font(const json& j) {
  SpriteFontSource s;
  s.name = name_with_prefix(j, "name", "fnt_");
  s.glyphs = name_with_prefix(j, "glyphs", "spr_");
  s.file = ttf_file(j);
  s.size = int_in(j, "size", 6, 200);
  // An entry gives either its own map or the name of a font to share one with. In the second case
  // s.map stays empty here and is filled by parse_source_list, since the other font may come later
  // in the list.
  if (j.contains("map_from")) {
    if (j.contains("map")) throw EntryError("has both map and map_from");
    s.map_from = j.at("map_from").get<std::string>();
  } else {
    try {
      s.map = parse_glyph_map(j.at("map").get<std::string>());
    } catch (const std::invalid_argument& e) {
      // Rethrown as EntryError so that a bad map is reported like any other bad field of the
      // entry.
      throw EntryError(e.what());
    }
  }
  s.spacing = number_in(j, "spacing", -16, 16);
  s.tracking = j.contains("tracking") ? int_in(j, "tracking", -16, 16) : 0;
  const json& fill = j.at("fill");
  s.fill.top = colour(fill, "top");
  s.fill.bottom = colour(fill, "bottom");
  // Left unset when absent, which is what selects the smooth gradient; a split of 0 is a real
  // value and not the same as none.
  if (fill.contains("split")) s.fill.split = number_in(fill, "split", 0, 1);
  const json& outline = j.at("outline");
  s.outline.width = int_in(outline, "width", 0, 8);
  s.outline.colour = colour(outline, "colour");
  if (j.contains("shadow")) {
    const json& sh = j.at("shadow");
    s.shadow =
        ShadowStyle{int_in(sh, "dx", -8, 8), int_in(sh, "dy", -8, 8), int_in(sh, "blur", 0, 8),
                    colour(sh, "colour"), number_in(sh, "opacity", 0, 1)};
  }
  s.sample = j.value("sample", std::string());
  return s;
}

// Reads one list in file order. T appears only in the result, so callers must name it; Parse is
// deduced from the function passed.
template <typename T, typename Parse>
std::vector<T> entries(const json& doc, const char* list, const std::string& path, Parse parse) {
  std::vector<T> out;
  const json& items = doc.at(list);
  if (!items.is_array()) throw BakeError(path, std::string(list) + " must be a list");
  for (std::size_t i = 0; i < items.size(); ++i) {
    const json& item = items[i];
    // Gives a label such as "sprite_fonts[2] (fnt_x)". The name is used only after checking that
    // it is a string, so a malformed entry still gets a label by its index.
    const std::string where = std::string(list) + "[" + std::to_string(i) + "]" +
                              (item.is_object() && item.contains("name") && item["name"].is_string()
                                   ? " (" + item["name"].get<std::string>() + ")"
                                   : "");
    out.push_back(bakecommon::read_entry(path, where, [&] { return parse(item); }));
  }
  return out;
}

}  // namespace

std::set<std::string> SourceList::files() const {
  std::set<std::string> out;
  for (const auto& t : typefaces) out.insert(t.file);
  for (const auto& s : sprite_fonts) out.insert(s.file);
  return out;
}

SourceList parse_source_list(const json& doc, const std::string& path) {
  if (!doc.is_object()) throw BakeError(path, "not a JSON object");
  // Checked first because entries uses at(), which would otherwise answer a missing list with the
  // JSON library's exception instead of a BakeError.
  for (const char* list : {"typefaces", "sprite_fonts"})
    if (!doc.contains(list)) throw BakeError(path, std::string("no ") + list + " list");
  SourceList out;
  out.typefaces = entries<TypefaceSource>(doc, "typefaces", path, typeface);
  out.sprite_fonts = entries<SpriteFontSource>(doc, "sprite_fonts", path, sprite_font);
  // Font names must be unique across both lists together. Strip names are compared among sprite
  // fonts only, as each becomes the name of a sprite entry when baked.
  std::set<std::string> names, strips;
  for (const auto& t : out.typefaces)
    if (!names.insert(t.name).second) throw BakeError(path, "font " + t.name + " appears twice");
  for (const auto& s : out.sprite_fonts) {
    if (!names.insert(s.name).second) throw BakeError(path, "font " + s.name + " appears twice");
    if (!strips.insert(s.glyphs).second)
      throw BakeError(path, "glyph strip " + s.glyphs + " is named by two fonts");
  }
  for (auto& s : out.sprite_fonts) {
    if (s.map_from.empty()) continue;
    const SpriteFontSource* from = nullptr;
    // Only a font without a map_from of its own qualifies, which rules out chains and a font
    // naming itself. It also makes the order of this loop irrelevant: a map copied from was
    // complete before the loop began.
    for (const auto& other : out.sprite_fonts)
      if (other.name == s.map_from && other.map_from.empty()) from = &other;
    if (!from)
      throw BakeError(path, s.name + ": map_from '" + s.map_from +
                                "' is not a sprite font with a map of its own");
    s.map = from->map;
  }
  return out;
}

SourceList read_source_list(const std::string& path) {
  return parse_source_list(bakecommon::read_json(path), path);
}

}  // namespace fontbake
