/*
 * Grows the question box from a small start to full size, then sets out the controls around it.
 * Creation reads the hint counts and starts the timer for the music; each update enlarges the box
 * until it is full size, and only then are the answer controls and hint buttons made. That step is
 * reached again in every later update, so existence checks keep a second set from being made. The
 * end of an update moves the clue box and the falling alph, which the drawing then reads.
 */
#include "challenge/obj_questBox.h"

#include <algorithm>

#include "challenge/obj_buttonAnswer.h"
#include "challenge/obj_check.h"
#include "challenge/obj_clear.h"
#include "challenge/obj_hint.h"
#include "challenge/obj_hint2.h"
#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_key.h"
#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_backtomenu.h"
#include "shell/obj_panel.h"
#include "shell/save.h"
#include "shell/sound_priority.h"

namespace game {

namespace {
constexpr int kMusicDelay = 10;
constexpr double kRowGap = 12;
// Near the right end of the bar, far enough from the centre that the two hint labels under the
// buttons stay apart.
constexpr double kNormalHintInset =
    110;  // between the box, the answer row and the buttons below it

eng::SoundId play_music(eng::Runtime& rt) { return rt.assets().need_sound("snd_bgm_play"); }
}  // namespace

double hint_row_y(eng::Runtime& rt) {
  const auto& a = rt.assets();
  return eng::kLayoutHeight - a.sprite_info(a.need_sprite("spr_line")).height / 2.0 - 20;
}

std::string clue_text(std::string_view sentence) {
  const std::u32string s = eng::to_u32(sentence);
  std::u32string out;
  bool past_first = false;
  for (char32_t c : s) {
    if (!past_first && c == U' ') {
      // The length is tested only at the first space, when out holds just the first word. "Kuda
      // makan" has 10 characters and gives "Kuda _____"; from 24 on, the note follows the first
      // word instead.
      if (s.size() >= 24) return eng::to_utf8(out) + " (3 Kata atau +)";
      past_first = true;
    }
    out.push_back(past_first && c != U' ' ? U'_' : c);
  }
  return eng::to_utf8(out);
}

void obj_questBox::on_create() {
  eng::Runtime& r = rt();
  sprite_index = r.assets().need_sprite("spr_questBox");
  {
    store::IniFile save(save_file(r, store::kSaveFile));
    hint1 = save.read_count("Hints", "Hint1", 0);
    hint2 = save.read_count("Hints", "Hint2", 0);
  }
  image_xscale = image_yscale = 0.1;
  if (auto* back = r.first<obj_backtomenu>()) back->y = back->ystart = hint_row_y(r);
  alarm[0] = kMusicDelay;
}

bool obj_questBox::full_size() const { return eng::approx_ge(image_xscale, 1); }

void obj_questBox::on_update() {
  eng::Runtime& r = rt();
  // From 0.1 the box takes nine updates to reach 1. The snap to exactly 1 clears the rounding left
  // by adding 0.1, and the test below then creates the controls in that same update.
  if (!full_size()) {
    image_xscale = image_yscale = std::min(1.0, image_xscale + 0.1);
    if (eng::approx_eq(image_xscale, 1)) image_xscale = image_yscale = 1;
  }
  if (full_size()) {
    create_controls();
    // obj_hint stands for both hint buttons here, since they are made together.
    if (!r.exists<obj_hint>()) create_hint_buttons();
  }
  r.each<obj_panel>([&](obj_panel& p) {
    if (p.ends_play()) r.sound().stop(play_music(r));
  });
}

void obj_questBox::on_end_update() {
  if (quest_show == 1) {
    box_show = std::min(1.0, box_show + 0.1);
    if (eng::approx_ge(box_show, 1)) box_show = 1;
  }
  if (rt().exists<obj_check>()) {
    // From 2, alph takes ten updates to fall to 1 and ten more to reach 0, and it falls only while
    // an obj_check exists.
    if (alph > 0) alph = std::max(0.0, alph - 0.1);
    if (eng::approx_le(alph, 0)) alph = 0;
  }
}

void obj_questBox::create_controls() {
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  if (type == 1) {
    if (!r.exists<obj_buttonAnswer>()) create_answer_buttons(r, jb);
    return;
  }
  if (r.exists<obj_inputBoxes>()) return;
  const auto& box = a.sprite_info(sprite_index);
  const auto& cell = a.sprite_info(a.need_sprite("spr_boxTex"));
  const auto& button = a.sprite_info(a.need_sprite("spr_check"));
  // row_y is the row's origin, not its top edge: with y 200, box height 100 and yorigin 50, the
  // box ends at 250, the row's top is at 262, and cell.yorigin is added to that.
  const double row_y = y + box.height - box.yorigin + kRowGap + cell.yorigin;
  r.create<obj_inputBoxes>(x, row_y);
  const double button_y = row_y - cell.yorigin + cell.height + kRowGap + button.height * 0.8 / 2;
  auto* check = r.create<obj_check>(eng::kLayoutWidth / 4.0, button_y);
  auto* clear = r.create<obj_clear>(eng::kLayoutWidth * 3 / 4.0, button_y);
  const double keys_top = button_y + button.height * 0.8 / 2 + kRowGap;
  auto* keys = r.create<obj_key>(obj_key::left_edge(a), keys_top);
  if (tutorial == 1) check->enabled = clear->enabled = keys->enabled = 0;
}

void obj_questBox::create_hint_buttons() {
  eng::Runtime& r = rt();
  const double row = hint_row_y(r);
  auto* normal = r.create<obj_hint>(eng::kLayoutWidth - kNormalHintInset, row);
  auto* special = r.create<obj_hint2>(eng::kLayoutWidth / 2.0, row);
  h1 = normal;
  h2 = special;
  if (tutorial == 1) normal->enabled = special->enabled = 0;
}

void obj_questBox::on_timer(int i) {
  if (i != 0) return;
  eng::Runtime& r = rt();
  // Music that is already playing is left alone, so it is not started twice.
  if (gs(r).mscOn == 1 && !r.sound().is_playing(play_music(r)))
    r.sound().play(play_music(r), kPriorityNormal, true);
}

void obj_questBox::on_screen_end() { rt().sound().stop(play_music(rt())); }

}  // namespace game
