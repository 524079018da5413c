/*
 * Gives every screen its background, pause controller and, where there is a target, back button,
 * chooses its music, and fills the splash, menu and credits screens. place_shell() only stores
 * functions in the screen definitions; the objects are created when those are run with a runtime.
 * Start-up code is chained in the order it is added, so the loop's music comes before the credits'
 * own objects.
 */
#include "shell/places.h"

#include "engine/runtime.h"
#include "shell/credits.h"
#include "shell/game_state.h"
#include "shell/level_table.h"
#include "shell/menu.h"
#include "shell/music.h"
#include "shell/obj_backtomenu.h"
#include "shell/obj_ctrlPause.h"
#include "shell/screens.h"

namespace game {

namespace {

double bar_height(eng::Runtime& rt) {
  return rt.assets().sprite_info(rt.assets().need_sprite("spr_line")).height;
}

// Back targets of the screens that have a back button.
int back_target(int s) {
  // -1 means no back button. The lessons are named before the default, so they lead to the lesson
  // board whatever is_level_screen() says of them.
  switch (s) {
    case rm_mode:
      return rm_menu;
    case rm_category:
      return rm_mode;
    case rm_levels:
      return rm_category;
    case rm_submode:
      return rm_mode;
    case rm_fulltime:
      return rm_submode;
    case rm_tutorial:
      return rm_mode;
    case rm_stat:
      return rm_submode;
    case rm_hint_shop:
      return rm_menu;
    case rm_t1_1:
    case rm_t1_2:
    case rm_t2_1:
      return rm_tutorial;
    default:
      return is_level_screen(s) ? rm_levels : -1;
  }
}

bool is_menu_screen(int s) {
  // rm_menu is not listed because menu_start() starts the music itself, passing false where these
  // screens pass true.
  return s == rm_mode || s == rm_category || s == rm_levels || s == rm_credit || s == rm_submode ||
         s == rm_tutorial || s == rm_stat || s == rm_hint_shop;
}

void menu_start(eng::Runtime& rt) {
  start_menu_music(rt, false);
  const double W = eng::kLayoutWidth, H = eng::kLayoutHeight, bar = bar_height(rt);
  rt.create<obj_play>(W / 2, H * 2 / 3);
  // H - bar / 2 is the middle of a bar along the bottom edge: 50 above it for a bar 100 high.
  rt.create<obj_info>(90, H - bar / 2);
  rt.create<obj_exit>(W - 90, H - bar / 2);
  // The top row: how to play and the two outside pages on the left, the music on the right.
  // Low enough that a tooltip bubble above a button still fits on the screen.
  const double row = 124;
  rt.create<obj_help>(80, row);
  rt.create<obj_sendQuest>(200, row);
  rt.create<obj_fb_button>(320, row);
  rt.create<obj_music>(W - 80, row);
}

}  // namespace

void place_shell(std::vector<eng::ScreenDef>& screens) {
  for (int s = 0; s < static_cast<int>(screens.size()); ++s) {
    auto& def = screens[s];
    def.background = "spr_background";
    def.placed.push_back([](eng::Runtime& rt) { rt.create<obj_ctrlPause>(0, 0); });
    if (int target = back_target(s); target >= 0) {
      // The target is captured by value because the function runs after this loop has ended.
      def.placed.push_back([target](eng::Runtime& rt) {
        auto* b = rt.create<obj_backtomenu>(70, eng::kLayoutHeight - bar_height(rt) / 2);
        b->rm = target;
      });
    }
    // The second test depends on the numbering: a screen numbered from rm_t1_1 up stops the menu
    // music unless it is listed as a menu screen. A screen matching neither test gets no music
    // code here.
    if (is_menu_screen(s))
      add_start(def, [](eng::Runtime& rt) { start_menu_music(rt, true); });
    else if (s == rm_fulltime || s >= rm_t1_1)
      add_start(def, stop_menu_music);
  }
  add_start(screens[rm_splash], [](eng::Runtime& rt) {
    rt.create<obj_logo>(eng::kLayoutWidth / 2.0, eng::kLayoutHeight / 2.0);
  });
  add_start(screens[rm_menu], menu_start);
  add_start(screens[rm_credit], [](eng::Runtime& rt) {
    rt.create<obj_scrolling_credit>(eng::kLayoutWidth / 2.0, eng::kLayoutHeight);
  });
}

}  // namespace game
