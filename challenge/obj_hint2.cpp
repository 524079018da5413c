#include "challenge/obj_hint2.h"

#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/save.h"

namespace game {

void obj_hint2::on_create() {
  sprite_index = rt().assets().need_sprite("spr_hint2");
  set_size = grow_limit = 1;
  button_text = "Menampilkan 1 kalimat soal dan bocoran kalimat selanjutnya";
}

void obj_hint2::on_update() {
  auto* box = rt().first<obj_questBox>();
  if (box == nullptr || box->hint2 <= 0 || box->quest_show == 1) {
    image_index = 3;
    clicked = 0;
    return;
  }
  obj_buttonInfo::on_update();
}

bool obj_hint2::use_hint() {
  eng::Runtime& r = rt();
  auto* box = r.first<obj_questBox>();
  if (box == nullptr || box->hint2 <= 0 || box->quest_show == 1) return false;
  r.sound().play(r.assets().need_sound("snd_scroll"), 10, false);
  --box->hint2;
  box->quest_show = 1;
  write_save(r, store::kSaveFile, "Hints", "Hint2", box->hint2);
  return true;
}

}  // namespace game
