/*
 * Keeps the owned count of each hint kind in one save section, under the key hint_info gives. Each
 * read and store comes in two forms, one for an IniFile the caller holds and one for the runtime;
 * granting builds on the first.
 */
#include "shell/hint_kinds.h"

#include "persistence/counts.h"
#include "shell/game_state.h"
#include "shell/save.h"
#include "shell/save_layout.h"

namespace game {

int owned_hints(const store::IniFile& save, HintKind kind) {
  return save.read_count(saves::kHints.name, hint_info(kind).save_key, 0);
}

int owned_hints(eng::Runtime& rt, HintKind kind) {
  return read_count(rt, saves::kHints, hint_info(kind).save_key, 0);
}

void store_owned_hints(store::IniFile& save, HintKind kind, int count) {
  save.write_count(saves::kHints.name, hint_info(kind).save_key, count);
}

void store_owned_hints(eng::Runtime& rt, HintKind kind, int count) {
  write_count(rt, saves::kHints, hint_info(kind).save_key, count);
}

int grant_hint(store::IniFile& save, HintKind kind, int amount) {
  const int owned = store::add_count(owned_hints(save, kind), amount);
  store_owned_hints(save, kind, owned);
  return owned;
}

void reward_hint(GameState& g, store::IniFile& save, HintKind kind, int amount) {
  // The list starts empty, so it needs a slot per kind before indexing; growing it only when short
  // keeps amounts already gathered.
  if (g.get.size() < kHintKinds.size()) g.get.resize(kHintKinds.size(), 0);
  // This gathers what was rewarded, not what is owned: two rewards of 1 add 2 here, whatever the
  // save held.
  g.get[index_of(kind)] += amount;
  grant_hint(save, kind, amount);
}

}  // namespace game
