/*
 * Turns the level table's JSON into a checked list of strips and works out how large their frames
 * are. plan_level_strips walks the records in order, has parse_record validate each one, and stops
 * at the first problem. The errors gain context on the way out: the picture index inside a record,
 * then the record and the file.
 */
#include "tools/picturebake/level_plan.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/bakecommon/files.h"
#include "tools/picturebake/bake_error.h"

namespace picturebake {
namespace {

using bakecommon::EntryError;
using nlohmann::json;

constexpr int kRowWidth = 680;
constexpr int kMaxSide = 200;

// A missing key, a value of another type and an empty string all end in the same error.
std::string text_field(const json& r, const char* key) {
  if (!r.contains(key) || !r[key].is_string() || r[key].get<std::string>().empty())
    throw EntryError(std::string("needs a text \"") + key + "\"");
  return r[key].get<std::string>();
}

LevelStrip parse_record(const json& r) {
  if (!r.is_object()) throw EntryError("must be an object");
  LevelStrip s;
  s.screen = text_field(r, "screen");
  s.name = text_field(r, "strip");
  if (!is_strip_name(s.name))
    throw EntryError("strip \"" + s.name + "\" must be spr_ followed by letters, digits or _");
  if (!r.contains("pictures") || !r["pictures"].is_array() || r["pictures"].empty() ||
      r["pictures"].size() > kMaxLevelPictures)
    throw EntryError("\"pictures\" must list 1 to 5 pictures");
  const json& pictures = r["pictures"];
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    try {
      s.pictures.push_back(parse_picture(pictures[k], {.text = true}));
    } catch (const EntryError& e) {
      throw EntryError("picture " + std::to_string(k) + ": " + e.what());
    }
  }
  return s;
}

}  // namespace

// Three pictures would get 226 and are capped at 200, four get 170 and five 136. The inner max
// keeps a count of 0 from dividing by zero.
int level_frame_side(int pictures) { return std::min(kMaxSide, kRowWidth / std::max(1, pictures)); }

int level_frame_side(const LevelStrip& strip) {
  // A scene that shares its strip with other pictures falls through to the row formula.
  if (strip.pictures.size() == 1 && strip.pictures[0].kind == PictureSpec::Kind::scene)
    return kSceneSide;
  return level_frame_side(static_cast<int>(strip.pictures.size()));
}

std::vector<LevelStrip> plan_level_strips(const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
    throw BakeError(file, "needs {\"levels\": [...]}");
  const json& levels = doc["levels"];
  std::vector<LevelStrip> strips;
  std::set<std::string> names;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Built before the record is validated, hence the type checks: a broken record must still be
    // nameable in the message.
    std::string where = "record " + std::to_string(i);
    if (levels[i].is_object() && levels[i].contains("screen") && levels[i]["screen"].is_string())
      where += " (" + levels[i]["screen"].get<std::string>() + ")";
    LevelStrip s = bakecommon::read_entry(file, where, [&] { return parse_record(levels[i]); });
    // The name becomes the PNG's file name, so a repeat would overwrite the earlier strip.
    if (!names.insert(s.name).second)
      throw BakeError(file, where + ": strip " + s.name + " is already another record's");
    strips.push_back(std::move(s));
  }
  if (strips.empty()) throw BakeError(file, "lists no levels");
  return strips;
}

std::vector<LevelStrip> read_level_plan(const std::string& path) {
  return plan_level_strips(bakecommon::read_json(path), path);
}

}  // namespace picturebake
