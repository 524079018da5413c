/*
 * Numbers the screens from 0 and gives each number its name as text. The same value is an index
 * both into the name table and into the list of screen definitions, as place_shop uses it.
 */
#pragma once
// The game's screens in their fixed order; next and previous screen follow it.
#include <array>
#include <string_view>

namespace game {

enum Screen : int {
  rm_splash = 0,
  rm_menu,
  rm_mode,
  rm_category,
  rm_levels,
  rm_credit,
  rm_submode,
  rm_fulltime,
  rm_tutorial,
  rm_stat,
  rm_hint_shop,
  rm_t1_1,
  rm_t1_2,
  rm_t2_1,
  rm_l18,
  rm_l21,
  rm_l10,
  rm_l9,
  rm_l23,
  rm_l4,
  rm_l5,
  rm_l7,
  rm_l15,
  rm_l20,
  rm_l13,
  rm_l14,
  rm_l17,
  rm_l16,
  rm_l24,
  rm_l8,
  rm_l11,
  rm_l25,
  rm_l1,
  rm_l2,
  rm_l6,
  rm_l3,
  rm_l19,
  rm_l22,
  rm_l12,
  kScreenCount
};

// Entry i must name the screen whose value is i, so a new screen goes in at the same place in both
// lists. One name too many does not compile; one too few compiles and leaves the last name empty.
inline constexpr std::array<std::string_view, kScreenCount> kScreenNames = {
    "rm_splash",   "rm_menu",     "rm_mode", "rm_category",  "rm_levels", "rm_credit", "rm_submode",
    "rm_fulltime", "rm_tutorial", "rm_stat", "rm_hint_shop", "rm_t1_1",   "rm_t1_2",   "rm_t2_1",
    "rm_l18",      "rm_l21",      "rm_l10",  "rm_l9",        "rm_l23",    "rm_l4",     "rm_l5",
    "rm_l7",       "rm_l15",      "rm_l20",  "rm_l13",       "rm_l14",    "rm_l17",    "rm_l16",
    "rm_l24",      "rm_l8",       "rm_l11",  "rm_l25",       "rm_l1",     "rm_l2",     "rm_l6",
    "rm_l3",       "rm_l19",      "rm_l22",  "rm_l12"};

}  // namespace game
