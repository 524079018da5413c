/*
 * Registers the statistics screen's object and its button as callbacks; nothing is created until
 * they run. `screens` must already hold both entries, since indexing does not add them.
 */
#include "stats/places.h"

#include "engine/runtime.h"
#include "shell/screens.h"
#include "stats/obj_stat.h"
#include "stats/obj_stat_button.h"

namespace game {
void place_stats(std::vector<eng::ScreenDef>& screens) {
  screens[rm_stat].placed.push_back([](eng::Runtime& rt) { rt.create<obj_stat>(0, 0); });
  // On the bottom bar, across from the back button.
  screens[rm_submode].placed.push_back([](eng::Runtime& rt) {
    const auto& bar = rt.assets().sprite_info(rt.assets().need_sprite("spr_line"));
    // Half the bar's height above the layout's bottom.
    rt.create<obj_stat_button>(eng::kLayoutWidth - 70, eng::kLayoutHeight - bar.height / 2.0);
  });
}
}  // namespace game
