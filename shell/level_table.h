#pragma once
// The five Challenge categories and the screen of every level. The level screens of one
// category follow each other in the screen order, in level order, so a category is its
// first screen and its level count.
#include <array>
#include <string_view>

#include "shell/screens.h"

namespace game {

struct CategoryInfo {
  std::string_view key;      // in game state, save keys and titles
  std::string_view display;  // on the category board; padded so the colons after it line up
  int levels;
  int first_screen;  // the screen of level 1
  int fact_row;      // the row of its fun facts
};

// In the order of the buttons on the category board.
inline constexpr std::array<CategoryInfo, 5> kCategories = {{
    {"sport", "Olahraga ", 3, rm_l10, 0},
    {"tech", "Teknologi", 5, rm_l4, 1},
    {"hiburan", "Hiburan  ", 2, rm_l18, 2},
    {"science", "Sains      ", 6, rm_l13, 3},
    {"umum", "Umum     ", 9, rm_l11, 4},
}};

inline constexpr int kLevelTotal = [] {
  int n = 0;
  for (const auto& c : kCategories) n += c.levels;
  return n;
}();

// The level screens, the first to the last, one run in the screen order.
inline constexpr int kFirstLevelScreen = [] {
  int s = kScreenCount;
  for (const auto& c : kCategories) s = c.first_screen < s ? c.first_screen : s;
  return s;
}();
inline constexpr int kLastLevelScreen = kFirstLevelScreen + kLevelTotal - 1;
// The level screens close the screen order.
static_assert(kLastLevelScreen == kScreenCount - 1);

inline constexpr bool is_level_screen(int screen) {
  return screen >= kFirstLevelScreen && screen <= kLastLevelScreen;
}

// The category with that key, or nothing.
inline const CategoryInfo* find_category(std::string_view key) {
  for (const auto& c : kCategories)
    if (c.key == key) return &c;
  return nullptr;
}

// The screen of level `level` (from 1) of `category`; -1 when there is no such level.
inline int level_screen(std::string_view category, int level) {
  const CategoryInfo* c = find_category(category);
  if (!c || level < 1 || level > c->levels) return -1;
  return c->first_screen + level - 1;
}

}  // namespace game
