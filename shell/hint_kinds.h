#pragma once
// The game's four hints, one row each: what the save, the shop, the question boxes and the
// reward display know of a hint. A new hint is a row here plus its own button's behaviour.
#include <array>
#include <string_view>

#include "persistence/ini_store.h"

namespace eng {
class Runtime;
}

namespace game {

struct GameState;

// Also the index of a hint in the gained counts `get` and in the shop's order.
enum class HintKind : int { Normal = 0, Special = 1, FiftyFifty = 2, TimeStopper = 3 };

struct HintInfo {
  HintKind kind;
  std::string_view save_key;     // the owned count, in section "Hints" of game_save.ini
  std::string_view shop_name;    // on the shop's plate and in its question
  std::string_view bar_label;    // before the owned count under its button in play
  int price;                     // in coins
  int full_stock;                // the shop's stock on a new day
  int icon_frame;                // of spr_shop_icon
  std::string_view reward_icon;  // the sprite the reward display shows
};

inline constexpr std::array<HintInfo, 4> kHintKinds{{
    {HintKind::Normal, "Hint1", "NORMAL HINT", "NORMAL HINT:", 2, 3, 0, "spr_letterButton"},
    {HintKind::Special, "Hint2", "SPECIAL HINT", "SPECIAL HINT:", 3, 2, 1, "spr_questButton"},
    {HintKind::FiftyFifty, "Hint3", "50 | 50", "50 | 50:", 2, 3, 2, "spr_50_50"},
    {HintKind::TimeStopper, "Hint4", "TIME STOPPER", "TIME STOPPER:", 3, 2, 3, "spr_time_stopper"},
}};
inline constexpr int kHintKindCount = static_cast<int>(kHintKinds.size());

constexpr int index_of(HintKind kind) { return static_cast<int>(kind); }
constexpr const HintInfo& hint_info(HintKind kind) { return kHintKinds[index_of(kind)]; }

static_assert([] {
  for (int i = 0; i < kHintKindCount; ++i)
    if (index_of(kHintKinds[i].kind) != i) return false;
  return true;
}());

// The count of `kind` owned, as game_save.ini (or an open copy of it) holds it.
int owned_hints(const store::IniFile& save, HintKind kind);
int owned_hints(eng::Runtime& rt, HintKind kind);
// Stores `count` as the owned count of `kind` (a hint used, or bought).
void store_owned_hints(store::IniFile& save, HintKind kind, int count);
void store_owned_hints(eng::Runtime& rt, HintKind kind, int count);
// Adds `amount` gained hints of `kind` to the owned count in an open game_save.ini, kept within
// the stored range; returns the new count.
int grant_hint(store::IniFile& save, HintKind kind, int amount);
// A reward: granted as above and counted in `get` for the reward display that follows.
void reward_hint(GameState& g, store::IniFile& save, HintKind kind, int amount);

}  // namespace game
