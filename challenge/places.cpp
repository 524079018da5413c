/*
 * Registers start_level with both lesson screens and with the level screens, first and last
 * included; screens must already hold those indices.
 */
#include "challenge/places.h"

#include "challenge/level_start.h"
#include "shell/level_table.h"
#include "shell/screens.h"

namespace game {

void place_challenge(std::vector<eng::ScreenDef>& screens) {
  add_start(screens[rm_t1_1], start_level);
  add_start(screens[rm_t1_2], start_level);
  for (int s = kFirstLevelScreen; s <= kLastLevelScreen; ++s) add_start(screens[s], start_level);
}

}  // namespace game
