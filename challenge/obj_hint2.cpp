/*
 * Trades one special hint for the opened clue box. Setting quest_show to 1 also makes usable()
 * false, so a second use is refused while it stays set, and the lowered stock is saved in the same
 * call.
 */
#include "challenge/obj_hint2.h"

#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/save.h"
#include "shell/sound_priority.h"

namespace game {

bool obj_hint2::usable(const obj_questBox& box) const {
  return box.hint2 > 0 && box.quest_show == 0;
}

void obj_hint2::on_create() {
  look("spr_hint2", "Menampilkan 1 kalimat soal dan bocoran kalimat selanjutnya");
}

bool obj_hint2::use_hint() {
  eng::Runtime& r = rt();
  auto* box = r.first<obj_questBox>();
  if (box == nullptr || !usable(*box)) return false;
  r.sound().play(r.assets().need_sound("snd_scroll"), kPriorityNormal, false);
  --box->hint2;
  box->quest_show = 1;
  write_count(r, store::kSaveFile, "Hints", "Hint2", box->hint2);
  return true;
}

}  // namespace game
