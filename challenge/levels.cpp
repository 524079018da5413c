/*
 * Turns the JSON level list into checked records and answers lookups on them. parse_levels copies
 * each entry into a LevelRecord and gives up at the first faulty record, with a message for the
 * author. level_table runs it once on the bundled file and keeps the result, so the lookups by
 * screen and by category and level scan records whose shape is already checked.
 */
#include "challenge/levels.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/content.h"
#include "shell/level_table.h"
#include "shell/obj_panel.h"
#include "shell/screens.h"

namespace game {

namespace {

constexpr const char* kLevelsFile = "levels.json";
constexpr std::size_t kRecords = kLevelTotal + 2;

int screen_named(std::string_view name) {
  for (int i = 0; i < kScreenCount; ++i)
    if (kScreenNames[i] == name) return i;
  return -1;
}

// The screen a record must name: the level's screen, or the lesson's.
int expected_screen(std::string_view category, int level) {
  // A lesson number other than 1 or 2 gives -1, which parse_levels rejects.
  if (category == kLessonCategory) return level == 1 ? rm_t1_1 : level == 2 ? rm_t1_2 : -1;
  return level_screen(category, level);
}

// Typed and given characters are told apart byte by byte, so answers are plain ASCII.
bool plain_ascii(const std::string& s) {
  // The accepted range runs from the space (0x20) to the tilde (0x7e); the bytes of an accented
  // UTF-8 letter lie above it and fail.
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

// Messages for content authors.
std::nullopt_t bad_table(std::string* why, std::string text) {
  *why = std::move(text);
  return std::nullopt;
}
// The index counts from 0 in the order of the list, so "record 2" is the third entry.
std::nullopt_t bad_record(std::string* why, std::size_t i, const std::string& text) {
  return bad_table(why, "record " + std::to_string(i) + ": " + text);
}

// A text field; empty, with the fault noted, when it is missing.
std::string read_text(const nlohmann::json& e, const char* key, std::string* fault) {
  auto it = e.find(key);
  if (it == e.end() || !it->is_string()) {
    // Each bad field overwrites the fault of the one before, so the message names the last bad
    // text field of the record.
    bad_table(fault, "needs the text \"" + std::string(key) + "\"");
    return {};
  }
  return it->get<std::string>();
}

}  // namespace

std::optional<std::vector<LevelRecord>> parse_levels(std::string_view text, std::string* why) {
  using nlohmann::json;
  // With exceptions off, a syntax error yields a discarded value. That is not an object, so broken
  // JSON ends in the same message as a missing list.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array())
    return bad_table(why, "no list \"levels\"");
  const json& list = doc["levels"];
  if (list.size() != kRecords)
    return bad_table(why, "needs " + std::to_string(kRecords) + " records (two lessons and " +
                              std::to_string(kLevelTotal) + " levels), not " +
                              std::to_string(list.size()));
  std::vector<LevelRecord> out;
  std::array<bool, kScreenCount> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    std::string fault;
    if (!e.is_object()) return bad_record(why, i, "not an object");
    LevelRecord r;
    const std::string screen = read_text(e, "screen", &fault);
    r.category = read_text(e, "category", &fault);
    r.sentence = read_text(e, "sentence", &fault);
    r.answer = read_text(e, "answer", &fault);
    r.strip = read_text(e, "strip", &fault);
    r.fun_fact = read_text(e, "fun_fact", &fault);
    if (!fault.empty()) return bad_record(why, i, fault);
    r.screen = screen_named(screen);
    // value() gives null for an absent key, so a missing level and one of the wrong type fail the
    // same test.
    if (!e.value("level", json()).is_number_integer())
      return bad_record(why, i, "needs the number \"level\"");
    r.level = e["level"].get<int>();
    // An unknown screen name and a bad lesson number both come out as -1. The test for a negative
    // screen stops those two from matching each other, and keeps -1 from being used as an index
    // into seen.
    if (r.screen < 0 || r.screen != expected_screen(r.category, r.level))
      return bad_record(why, i,
                        "screen \"" + screen + "\" is not the screen of " + r.category + " level " +
                            std::to_string(r.level));
    // Together with the exact record count this also catches gaps: a screen can only be left out
    // if another one comes twice.
    if (seen[r.screen]) return bad_record(why, i, "screen \"" + screen + "\" comes twice");
    seen[r.screen] = true;
    const json& options = e.value("options", json());
    if (!options.is_array() || options.size() != 4)
      return bad_record(why, i, "needs exactly four \"options\"");
    for (int k = 0; k < 4; ++k) {
      if (!options[k].is_string()) return bad_record(why, i, "an option is not a text");
      r.options[k] = options[k].get<std::string>();
    }
    const json& type = e.value("box_type", json());
    if (!type.is_number_integer() || (type.get<int>() != 1 && type.get<int>() != 2))
      return bad_record(why, i, "\"box_type\" must be 1 or 2");
    r.box_type = type.get<int>();
    if (!e.value("special", json()).is_boolean())
      return bad_record(why, i, "needs the flag \"special\"");
    r.special = e["special"].get<bool>();
    if (r.answer.empty() || !plain_ascii(r.answer))
      return bad_record(why, i,
                        "the answer must be a non-empty text of plain letters, digits and signs");
    out.push_back(std::move(r));
  }
  return out;
}

const std::vector<LevelRecord>& level_table() {
  // Initialised by the first call only. The lambda either returns a full table or ends the
  // process, so callers need no failure path.
  static const std::vector<LevelRecord> table = [] {
    auto bytes = content::file(kLevelsFile);
    std::string why;
    std::optional<std::vector<LevelRecord>> parsed =
        bytes ? parse_levels(*bytes, &why) : bad_table(&why, "missing from the build");
    if (!parsed) {
      std::fprintf(stderr, "kuis-gambar: content/%s: %s\n", kLevelsFile, why.c_str());
      std::exit(2);
    }
    return std::move(*parsed);
  }();
  return table;
}

const LevelRecord* level_of_screen(int screen) {
  // Tested before the table is touched, so asking about another screen, such as a menu, does not
  // load the file.
  if (screen != rm_t1_1 && screen != rm_t1_2 && !is_level_screen(screen)) return nullptr;
  for (const auto& r : level_table())
    if (r.screen == screen) return &r;
  return nullptr;
}

void scr_funfact(eng::Runtime& rt, std::string_view category, int level) {
  auto* panel = rt.first<obj_panel>();
  if (panel == nullptr) return;
  const bool known = category == kLessonCategory || find_category(category) != nullptr;
  // An unknown category keeps its level number: level 4 of an unknown key reads level 4 of the
  // first category.
  const std::string_view row = known ? category : kCategories[0].key;
  // Cleared first, so that a level without a record does not leave an earlier fact standing.
  panel->text.clear();
  for (const auto& r : level_table())
    if (r.category == row && r.level == level) panel->text = r.fun_fact;
}

}  // namespace game
