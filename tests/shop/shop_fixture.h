#pragma once
// Opening the shop headless and waiting for it, and answering its panels.
#include <fstream>
#include <string>

#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "shell/obj_panel.h"
#include "shop/obj_hint_shop.h"
#include "shop/obj_item.h"
#include "shop/obj_play_video.h"
#include "tests/support/harness.h"

namespace shop_test {

using test::Harness;
inline constexpr const char* kDat = "dat.sav";
inline constexpr const char* kSave = "game_save.ini";

// Starts the shop and steps until its buttons have grown and take touches.
inline game::obj_hint_shop* open_shop(Harness& h) {
  h.start("rm_hint_shop");
  for (int i = 0; i < 40; ++i) {
    auto* v = h.first<game::obj_play_video>();
    if (v && v->enabled) break;
    h.step();
  }
  h.step();
  return h.first<game::obj_hint_shop>();
}

// Steps until a panel has opened fully and made its buttons; false if none did.
inline bool wait_panel(Harness& h) {
  for (int i = 0; i < 20; ++i) {
    if (h.count("obj_checklist") + h.count("obj_cross") > 0) return true;
    h.step();
  }
  return false;
}

// Steps until no panel is left.
inline void wait_closed(Harness& h) {
  for (int i = 0; i < 30 && h.count("obj_panel") > 0; ++i) h.step();
  h.step();
}

// Taps Yes (or No, or a close button) of the open panel and waits for it to close.
inline void answer(Harness& h, bool yes) {
  ASSERT_TRUE(wait_panel(h));
  ASSERT_TRUE(h.tap(yes && h.count("obj_checklist") ? "obj_checklist" : "obj_cross"));
  wait_closed(h);
}

// The text of the open panel, or "" when none.
inline std::string panel_text(Harness& h) {
  auto* p = h.find("obj_panel");
  return p ? static_cast<game::obj_panel*>(p)->text : "";
}

// Writes dat.sav as it stands on disk, for values no write of the game makes.
inline void write_dat(Harness& h, const std::string& text) {
  std::ofstream(store::save_path(h.save_dir(), kDat)) << text;
}

}  // namespace shop_test
