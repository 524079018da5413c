#pragma once
// Each subsystem puts its objects and start-up code on the screens it owns, and fills in the
// hooks through which the shell reaches its objects.
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "shell/game_state.h"

namespace game {
void place_shell(std::vector<eng::ScreenDef>& screens);
void place_selection(std::vector<eng::ScreenDef>& screens);
void place_challenge(std::vector<eng::ScreenDef>& screens);
void place_timetrial(std::vector<eng::ScreenDef>& screens);
void place_tutorial(std::vector<eng::ScreenDef>& screens);
void place_stats(std::vector<eng::ScreenDef>& screens);
void place_shop(std::vector<eng::ScreenDef>& screens);

void hook_selection(Hooks& hooks);
void hook_timetrial(Hooks& hooks);
void hook_scoring(Hooks& hooks);

// Appends to a screen's start-up code (the shell's part, such as the music, runs first).
inline void add_start(eng::ScreenDef& def, std::function<void(eng::Runtime&)> code) {
  if (!def.start_code) {
    def.start_code = std::move(code);
    return;
  }
  def.start_code = [first = std::move(def.start_code), next = std::move(code)](eng::Runtime& rt) {
    first(rt);
    next(rt);
  };
}

// The fixed order in which object types run within a frame phase.
int type_rank(std::string_view type);
}  // namespace game
