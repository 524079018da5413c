/*
 * Handles the two hint buttons of a Time Trial question through one shared touch routine, with
 * `owned` and `use` supplied by each kind. A hint acts on release, and only while some answer
 * button takes answers. Using one lowers the box's count and saves it at once, then leaves its
 * effect to the answer buttons, through their removal marks or the box's count_stop.
 */
#include "timetrial/obj_hint.h"

#include <vector>

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/save.h"
#include "shell/sound_priority.h"
#include "timetrial/obj_buttonAnswer2.h"
#include "timetrial/obj_questBox2.h"

namespace game {

bool TimeTrialHint::available() const {
  auto* box = rt().first<obj_questBox2>();
  return box != nullptr && owned(*box) > 0 && enabled == 1 && !spent();
}

void TimeTrialHint::on_update() {
  eng::Runtime& r = rt();
  const auto& in = r.input();
  if (!available()) {
    image_index = 3;
    clicked = 0;
    return;
  }
  if (!answers_taken(r)) {
    // Nothing can be used now; a touch that ends still lets go of the button.
    if (in.released()) clicked = 0;
    if (clicked == 0) image_index = 0;
    return;
  }
  if (pointer_on()) {
    if (in.pressed() || (in.held() && image_index == 2)) {
      if (in.pressed()) play_click();
      image_index = 2;
      clicked = 1;
    } else if (in.released() && clicked == 1) {
      if (auto* box = r.first<obj_questBox2>()) use(*box);
      clicked = 0;
      image_index = 0;
      set_scale(1);
    }
  }
  if (in.released()) {
    image_index = 0;
    clicked = 0;
  }
  // Asked again because `use` may have just taken the last hint or disabled this one, which must
  // show as image 3 in the same frame.
  if (clicked == 0) image_index = available() ? 0 : 3;
}

void obj_hint3::on_create() {
  sprite_index = rt().assets().need_sprite("spr_hint3");
  set_size = 1;
  button_text = "Menghilangkan 2 jawaban yang salah!";
}

int obj_hint3::owned(const obj_questBox2& box) const { return box.hint3; }

void obj_hint3::use(obj_questBox2& box) {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  const int e = g.n[box.urut];
  // Two different wrong answers, each pair equally likely; the right one is known by its text.
  std::vector<int> wrong;
  // These are positions in `jawab`, matched later against each button's `index`. With the right
  // answer at 2, the list is 0, 1, 3.
  for (int k = 0; k < 4; ++k)
    if (g.jawab[e][k] != g.jb_benar[e]) wrong.push_back(k);
  // Leaves before the count is lowered, so a hint that can't act costs nothing.
  if (wrong.size() < 2) return;
  const int first = wrong[r.random().irandom(static_cast<int>(wrong.size()) - 1)];
  std::erase(wrong, first);
  const int second = wrong[r.random().irandom(static_cast<int>(wrong.size()) - 1)];
  --box.hint3;
  write_count(r, store::kSaveFile, "Hints", "Hint3", box.hint3);
  r.each<obj_buttonAnswer2>([&](obj_buttonAnswer2& b) {
    b.del = {first, second};
    b.deleted = 1;
  });
  // The answer buttons set it back to 1 when they next begin taking answers.
  enabled = 0;  // once per question
}

void obj_hint4::on_create() {
  sprite_index = rt().assets().need_sprite("spr_hint4");
  set_size = 1;
  button_text = "Menghentikan waktu selama 3 soal";
}

int obj_hint4::owned(const obj_questBox2& box) const { return box.hint4; }

void obj_hint4::use(obj_questBox2& box) {
  eng::Runtime& r = rt();
  r.sound().play(r.assets().need_sound("snd_scroll"), kPriorityNormal, false);
  box.stop_time = 1;
  // give_answer counts this down by one per answer.
  box.count_stop = 3;
  used = 1;
  --box.hint4;
  write_count(r, store::kSaveFile, "Hints", "Hint4", box.hint4);
}

}  // namespace game
