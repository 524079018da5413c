#pragma once
// The Challenge level table: one record for each level screen and each Challenge lesson, from
// content/levels.json, and the fun-fact lookup of the level-end panel.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"

namespace game {

struct LevelRecord {
  int screen = -1;
  std::string category;  // a category key; "Challenge" for the two lessons
  int level = 0;         // from 1 within the category (the lesson number for lessons)
  std::string sentence;  // the question the pictures stand for; only the special hint shows it
  std::array<std::string, 4> options;  // shown by the multiple-choice form only
  std::string answer;
  int box_type = 2;      // 1 multiple choice, 2 typed answer
  bool special = false;  // solving it grants a special hint
  std::string strip;     // the picture strip's sprite
  std::string fun_fact;
};

// The category key of the two Challenge lessons, and their fun-fact row.
inline constexpr std::string_view kLessonCategory = "Challenge";

// Reads a level table. Nothing, with the reason in `why`, when it lacks the shape the game
// relies on: every level screen and lesson once, category and level matching the screen order.
std::optional<std::vector<LevelRecord>> parse_levels(std::string_view json, std::string* why);

// The game's table, parsed on first use; a missing or damaged file stops the game with a
// message naming it.
const std::vector<LevelRecord>& level_table();

// The record of a level or lesson screen; nothing for other screens.
const LevelRecord* level_of_screen(int screen);

// Puts the fun fact of `level` of `category` into the open panel. Any key other than a
// category key or "Challenge" reads the "sport" row; a level the row lacks gives no text.
void scr_funfact(eng::Runtime& rt, std::string_view category, int level);

}  // namespace game
