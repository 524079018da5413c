/*
 * Checks the running game against rules on its shared state, its live objects and its save files,
 * and describes the first one broken as text, with an empty string meaning all is well. A baseline
 * taken at the start records the files' keys, numbers and damaged lines together with the current
 * controller. Later checks compare with that record and move parts of it forward, so the baseline
 * has to be taken before the first check.
 */
#include "invariants/invariants.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include "persistence/ini_document.h"
#include "persistence/save_files.h"
#include "shell/game_state.h"
#include "shell/hint_kinds.h"
#include "shell/level_table.h"
#include "shell/menu.h"
#include "shell/obj_saveNote.h"
#include "shell/save_layout.h"
#include "shell/screens.h"

namespace game {

namespace {

bool in(SaveSection s, std::string_view file, std::string_view section) {
  return file == s.file && section == s.name;
}

// Counts the game owns and may never store below 0, by file and section.
bool never_negative(std::string_view file, std::string_view section, std::string_view key) {
  // No key of the hints section may go negative; in the shop section the day alone is exempt.
  if (in(saves::kHints, file, section)) return true;
  // The shop's day is a day with an offset, not a count.
  return in(saves::kShop, file, section) && key != saves::kShopDay;
}

std::uint64_t stamp_of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  // Inode and nanoseconds are mixed in so that a rewrite of the same size within one second still
  // shows as a change.
  return (static_cast<std::uint64_t>(st.st_ino) * 1000003u) ^
         (static_cast<std::uint64_t>(st.st_size) << 20) ^
         static_cast<std::uint64_t>(st.st_mtim.tv_nsec) ^
         (static_cast<std::uint64_t>(st.st_mtim.tv_sec) << 32);
}

// A line the game itself writes: a section header, or a key with a plain number.
bool well_formed(std::string_view line) {
  if (line.empty()) return true;
  // A lone "[" fails here, since its last character is not "]".
  if (line.front() == '[') return line.back() == ']';
  auto eq = line.find('=');
  return eq != std::string_view::npos && store::parse_number(line.substr(eq + 1)).has_value();
}

std::string flag(const char* name, int v) {
  return (v == 0 || v == 1) ? std::string() : std::string(name) + " = " + std::to_string(v);
}

}  // namespace

Invariants::Invariants(std::string save_dir) : save_dir_(std::move(save_dir)) {
  // files_ has three slots, so a longer kSaveFiles needs a larger array too.
  for (std::size_t i = 0; i < store::kSaveFiles.size(); ++i) files_[i].name = store::kSaveFiles[i];
}

void Invariants::begin(const eng::Runtime& rt) {
  for (File& f : files_) {
    f.stamp = 0;
    f.keys.clear();
    f.first.clear();
    f.kept_junk.clear();
    // A baseline pass only records and returns an empty string, so there is no result to look at.
    check_file(f, true);
  }
  // Zero makes the next call take the present controller as it is, without looking for objects
  // left from an earlier screen.
  controller_id_ = 0;
  check_objects(rt);
}

std::string Invariants::check_file(File& f, bool baseline) {
  const std::string path = store::save_path(save_dir_, f.name);
  const std::uint64_t stamp = stamp_of(path);
  if (!baseline && stamp == f.stamp) return {};
  // Stored before the checks below, so a broken file is reported once and not again until it
  // changes.
  f.stamp = stamp;
  std::set<Key> keys;
  std::map<Key, double> values;
  // A missing file leaves keys empty, so after the baseline a deleted file shows up as the loss of
  // its first known key.
  if (stamp != 0) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const store::IniDocument doc = store::IniDocument::parse(all);
    if (baseline) {
      // Uses the serialized text, not the raw file, because later passes compare with lines as the
      // store has rewritten them.
      std::istringstream lines(doc.serialize());
      for (std::string line; std::getline(lines, line);)
        if (!well_formed(line)) f.kept_junk.insert(line);
    } else {
      std::istringstream lines(all);
      for (std::string line; std::getline(lines, line);)
        if (!well_formed(line) && !f.kept_junk.count(line))
          return f.name + " holds a line the game did not write: " + line;
    }
    doc.visit([&](const std::string& s, const std::string& k, const std::string& v) {
      // Keys count whatever their value, but only numeric values go on to the check for negatives.
      keys.insert({s, k});
      if (auto n = store::parse_number(v)) values[{s, k}] = *n;
    });
  }
  if (!baseline) {
    for (const Key& k : f.keys)
      if (!keys.count(k)) return f.name + " lost [" + k.first + "] " + k.second;
    for (const auto& [k, v] : values) {
      if (v >= 0 || !never_negative(f.name, k.first, k.second)) continue;
      auto was = f.first.find(k);
      // A damaged value the game found is not its own doing; one it wrote is.
      if (was == f.first.end() || was->second != v)
        return f.name + " [" + k.first + "] " + k.second + " stored below 0: " + std::to_string(v);
    }
  } else {
    f.first = values;
  }
  // Keys added since the last pass become part of the set that may not shrink.
  f.keys = std::move(keys);
  return {};
}

std::string Invariants::check_state(const eng::Runtime& rt) const {
  if (rt.screen() < 0 || rt.screen() >= game::kScreenCount)
    return "screen " + std::to_string(rt.screen()) + " is not one of the game's";
  // Gives null both for a missing context and for one of another type, so g can be used freely
  // below.
  const auto* g = dynamic_cast<const game::GameState*>(rt.context());
  if (!g) return "no game state";
  for (const std::string& s :
       {flag("paused", g->paused), flag("Y", g->Y), flag("N", g->N), flag("special", g->special),
        flag("answered", g->answered), flag("message_shown", g->message_shown),
        flag("mscOn", g->mscOn), flag("mode", g->mode)})
    if (!s.empty()) return s;
  if (!g->category.empty() && !game::find_category(g->category))
    return "category \"" + g->category + "\"";
  // Both bounds are inclusive, and an empty result means the value is in range.
  auto out = [](const char* name, long v, long lo, long hi) {
    return v < lo || v > hi ? std::string(name) + " = " + std::to_string(v) : std::string();
  };
  // Score may not exceed jml: with jml = 10, a Score of 11 is reported. A negative jml makes that
  // limit 0, but jml comes earlier in the list and so is the one named.
  for (const std::string& s :
       {out("pilihan", g->pilihan, 0, 2), out("level", g->level, 0, 9),
        out("levels", g->levels, 0, 12), out("complete", g->complete, 0, game::kLevelTotal),
        out("jml", g->jml, 0, 55), out("Score", g->Score, 0, std::max(g->jml, 0)),
        out("last_time", g->last_time, 0, 135), out("coin", g->coin, 0, 1L << 40),
        out("play", g->play, 0, 1L << 40), out("total_mode", g->total_mode, 0, 3)})
    if (!s.empty()) return s;
  for (int v : g->get)
    if (v < 0) return "a gained-hint count below 0";
  if (!g->get.empty() && g->get.size() != kHintKinds.size()) return "gained-hint counts not four";
  return {};
}

std::string Invariants::check_objects(const eng::Runtime& rt) {
  int panels = 0;
  std::uint64_t controller = 0;
  rt.visit_all([&](const eng::Object& o) {
    if (o.type_name() == "obj_panel") ++panels;
    if (o.type_name() == "obj_ctrlPause") controller = o.id();
  });
  std::string why;
  if (panels > 1) why = std::to_string(panels) + " message panels at once";
  // A changed id marks a new screen. With the controller going from 40 to 120, an object with id
  // 75 is a leftover and one with id 121 is not. This relies on ids rising in creation order and
  // on the shell being placed first.
  if (controller_id_ != 0 && controller != controller_id_) {
    // A new screen started. Its controller is the first object made on it, so everything
    // older belongs to the screen left; only what outlives screens (the fade from the splash,
    // the note that the game cannot save) may go on.
    rt.visit_all([&](const eng::Object& o) {
      const bool outlives =
          o.type_name() == obj_fade::kTypeName || o.type_name() == obj_saveNote::kTypeName;
      if (why.empty() && !outlives && o.id() < controller)
        why = std::string(o.type_name()) + " of the screen left is alive on " + rt.screen_name();
    });
  }
  controller_id_ = controller;
  return why;
}

// The first failure ends the search, so later checks are skipped for that frame and their records
// stay as they were; the next call compares against those older records.
std::string Invariants::check(const eng::Runtime& rt) {
  if (rt.ended()) return {};
  std::string why = check_state(rt);
  if (why.empty()) why = check_objects(rt);
  for (File& f : files_)
    if (why.empty()) why = check_file(f, false);
  return why;
}

}  // namespace game
