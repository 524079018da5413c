/*
 * Connects the subsystems to the runtime. Installing hands over the screens, the type order and
 * the default font; starting builds fresh shared state with its hooks and launches a screen.
 * Installing has to come first, because starting picks one of the screens it registered.
 */
#include "game/game.h"

#include "challenge/places.h"
#include "game/ranks.h"
#include "persistence/ini_store.h"
#include "selection/places.h"
#include "shell/game_state.h"
#include "shell/places.h"
#include "shell/screens.h"
#include "shop/places.h"
#include "shop/purchase_record.h"
#include "stats/places.h"
#include "timetrial/places.h"
#include "tutorial/places.h"

namespace game {

void install(eng::Runtime& rt) {
  std::vector<eng::ScreenDef> screens(kScreenCount);
  for (int i = 0; i < kScreenCount; ++i) screens[i].name = std::string(kScreenNames[i]);
  // The shell first: its controller is the first object created on every screen.
  place_shell(screens);
  place_selection(screens);
  place_challenge(screens);
  place_timetrial(screens);
  place_tutorial(screens);
  place_stats(screens);
  place_shop(screens);
  rt.set_screens(std::move(screens));
  rt.set_rank(type_rank);
  rt.draw().set_default_font(rt.assets().need_font("fnt_message"));
}

void start(eng::Runtime& rt, int screen) {
  auto state = std::make_unique<GameState>();
  hook_selection(state->hooks);
  hook_timetrial(state->hooks);
  hook_scoring(state->hooks);
  state->troubles_before = store::trouble_count();
  // The move leaves state null, so the hooks and the trouble count must be filled in before it.
  rt.set_context(std::move(state));
  complete_purchase(rt);
  rt.start(screen);
}

}  // namespace game
