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
  if (category == kLessonCategory) return level == 1 ? rm_t1_1 : level == 2 ? rm_t1_2 : -1;
  return level_screen(category, level);
}

// Typed and given characters are told apart byte by byte, so answers are plain ASCII.
bool plain_ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

std::string text_field(const nlohmann::json& e, const char* key, std::string* why) {
  auto it = e.find(key);
  if (it == e.end() || !it->is_string()) {
    *why = std::string("needs the text \"") + key + "\"";
    return {};
  }
  return it->get<std::string>();
}

}  // namespace

std::optional<std::vector<LevelRecord>> parse_levels(std::string_view text, std::string* why) {
  using nlohmann::json;
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
    *why = "no list \"levels\"";
    return std::nullopt;
  }
  const json& list = doc["levels"];
  if (list.size() != kRecords) {
    *why = "needs " + std::to_string(kRecords) + " records (two lessons and " +
           std::to_string(kLevelTotal) + " levels), not " + std::to_string(list.size());
    return std::nullopt;
  }
  std::vector<LevelRecord> out;
  std::array<bool, kScreenCount> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    std::string fault;
    auto fail = [&](const std::string& what) {
      *why = "record " + std::to_string(i) + ": " + what;
      return std::nullopt;
    };
    if (!e.is_object()) return fail("not an object");
    LevelRecord r;
    const std::string screen = text_field(e, "screen", &fault);
    r.category = text_field(e, "category", &fault);
    r.sentence = text_field(e, "sentence", &fault);
    r.answer = text_field(e, "answer", &fault);
    r.strip = text_field(e, "strip", &fault);
    r.fun_fact = text_field(e, "fun_fact", &fault);
    if (!fault.empty()) return fail(fault);
    r.screen = screen_named(screen);
    if (!e.value("level", json()).is_number_integer()) return fail("needs the number \"level\"");
    r.level = e["level"].get<int>();
    if (r.screen < 0 || r.screen != expected_screen(r.category, r.level))
      return fail("screen \"" + screen + "\" is not the screen of " + r.category + " level " +
                  std::to_string(r.level));
    if (seen[r.screen]) return fail("screen \"" + screen + "\" comes twice");
    seen[r.screen] = true;
    const json& options = e.value("options", json());
    if (!options.is_array() || options.size() != 4) return fail("needs exactly four \"options\"");
    for (int k = 0; k < 4; ++k) {
      if (!options[k].is_string()) return fail("an option is not a text");
      r.options[k] = options[k].get<std::string>();
    }
    const json& type = e.value("box_type", json());
    if (!type.is_number_integer() || (type.get<int>() != 1 && type.get<int>() != 2))
      return fail("\"box_type\" must be 1 or 2");
    r.box_type = type.get<int>();
    if (!e.value("special", json()).is_boolean()) return fail("needs the flag \"special\"");
    r.special = e["special"].get<bool>();
    if (r.answer.empty() || !plain_ascii(r.answer))
      return fail("the answer must be a non-empty text of plain letters, digits and signs");
    out.push_back(std::move(r));
  }
  return out;
}

const std::vector<LevelRecord>& level_table() {
  static const std::vector<LevelRecord> table = [] {
    auto bytes = content::file(kLevelsFile);
    // A build without the level content has level screens without questions; content that
    // is there but damaged must never reach a player.
    if (!bytes) return std::vector<LevelRecord>{};
    std::string why;
    std::optional<std::vector<LevelRecord>> parsed = parse_levels(*bytes, &why);
    if (!parsed) {
      std::fprintf(stderr, "kuis-gambar: content/%s: %s\n", kLevelsFile, why.c_str());
      std::exit(2);
    }
    return std::move(*parsed);
  }();
  return table;
}

const LevelRecord* level_of_screen(int screen) {
  if (screen != rm_t1_1 && screen != rm_t1_2 && screen < rm_l18) return nullptr;
  for (const auto& r : level_table())
    if (r.screen == screen) return &r;
  return nullptr;
}

void scr_funfact(eng::Runtime& rt, std::string_view category, int level) {
  auto* panel = rt.first<obj_panel>();
  if (panel == nullptr) return;
  const bool known = category == kLessonCategory || find_category(category) != nullptr;
  const std::string_view row = known ? category : kCategories[0].key;
  panel->text.clear();
  for (const auto& r : level_table())
    if (r.category == row && r.level == level) panel->text = r.fun_fact;
}

}  // namespace game
