#pragma once
// Each subsystem puts its objects and start-up code on the screens it owns (its own places.h
// says how); the shell goes first, and this is its part.
#include <functional>
#include <vector>

#include "engine/runtime.h"

namespace game {
void place_shell(std::vector<eng::ScreenDef>& screens);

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
}  // namespace game
