/*
 * Runs one answer button from growing in to being judged, with the question box holding the state
 * that all the buttons share. A fully grown button either starts the run through the box or begins
 * taking answers and enables the hints. A tap is judged, switches every answer button off and sets
 * a timer on the tapped one, which moves the box on. The 50:50 hint only marks buttons; they
 * remove themselves here.
 */
#include "timetrial/obj_buttonAnswer2.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_ctrlPause.h"
#include "shell/obj_panel.h"
#include "shell/palette.h"
#include "timetrial/obj_hint.h"
#include "timetrial/obj_questBox2.h"

namespace game {

namespace {
const eng::SpriteInfo& button_info(const eng::Assets& a) {
  return a.sprite_info(a.need_sprite("spr_button"));
}
}  // namespace

double answer_grid_x(const eng::Assets& a, int i) {
  const double bw = button_info(a).width;
  // The centres lie equally far from the middle: a button 200 wide puts them 146 to the left and
  // 146 to the right.
  return eng::kLayoutWidth / 2.0 - (bw / 2 + 46) + (i % 2) * (bw + 92);
}

double answer_grid_y(const eng::Assets& a, int i) {
  const double bh = button_info(a).height;
  return eng::kLayoutHeight / 2.0 + (i / 2) * (bh + 48);
}

bool answers_taken(eng::Runtime& rt) {
  bool any = false;
  rt.each<obj_buttonAnswer2>([&](obj_buttonAnswer2& b) { any = any || b.takes_answers(); });
  return any;
}

void obj_buttonAnswer2::on_create() {
  sprite_index = rt().assets().need_sprite("spr_button");
  enabled = 0;
  set_size = 0.9;
  big_size = 1;
  set_scale(0.5);
  image_index = 0;
  image_angle = 0;
}

void obj_buttonAnswer2::switch_off() {
  enabled = 0;
  // Without this, update_off would turn the button on again in the next frame after a wrong
  // answer.
  taken_ = true;
}

void obj_buttonAnswer2::on_update() {
  auto* box = rt().first<obj_questBox2>();
  if (box == nullptr) return;
  if (enabled == 1)
    update_on(*box);
  else
    update_off(*box);
  step_removal();
}

void obj_buttonAnswer2::update_off(obj_questBox2& box) {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  if (scale() < set_size && !eng::approx_eq(scale(), set_size)) {
    set_scale(std::min(set_size, scale() + 0.05));
    if (eng::approx_eq(scale(), set_size)) set_scale(set_size);
    return;
  }
  // In a tutorial the button never gets past this line, so it stays off and a touch on it answers
  // nothing.
  if (image_index != 0 || box.ans_show != 0 || box.tutorial != 0 || taken_) return;
  if (box.count_stop < 0 && box.stop_time == 1 && g.message_shown == 0) {
    // Only one instruction panel opens, whichever button gets here first.
    if (r.exists<obj_panel>()) return;
    if (auto* c = r.first<obj_ctrlPause>()) c->capture();
    message_box(r, "", PanelType::Instructions, PanelAction::None, PanelAction::None, "", g.mode);
  } else if (box.count_stop < 0) {
    // A negative count_stop means the run has not started. Setting it to 0 sends the next button,
    // even in this same frame, to the last branch; this one follows a frame later.
    box.count_stop = 0;
    box.stop_time = 0;
    box.alarm[1] = 1;
  } else {
    enabled = 1;
    taken_ = true;
    box.quest_show = 1;
    r.each<TimeTrialHint>([](TimeTrialHint& h) { h.enabled = 1; });
  }
}

void obj_buttonAnswer2::update_on(obj_questBox2& box) {
  const auto& in = rt().input();
  if (pointer_on()) {
    if (in.pressed() && clicked == 0) {
      play_click();
      set_scale(big_size);
      clicked = 1;
    } else if (in.released() && clicked == 1) {
      give_answer(box);
    }
  }
  // A release anywhere ends the touch, so an answer needs both press and release on the button.
  if (in.released() && clicked == 1) clicked = 0;
  if (clicked == 0 && scale() > set_size && !eng::approx_eq(scale(), set_size))
    set_scale(std::max(set_size, scale() - 0.05));
}

void obj_buttonAnswer2::give_answer(obj_questBox2& box) {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  auto& snd = r.sound();
  // Judged by the text: two wrong answers of one question may be equal, the right one never is.
  if (button_name == box.correct_answer) {
    image_index = 1;
    ++g.Score;
    box.ans_show = 1;
    box.quest_show = 0;
    snd.play(r.assets().need_sound("snd_correct"), 10, false);
  } else {
    image_index = 2;
    snd.play(r.assets().need_sound("snd_buzzer"), 10, false);
  }
  snd.stop(r.assets().need_sound("snd_timer"));
  // Right or wrong, an answer uses up one question of the time-stop hint: 3 becomes 2, then 1,
  // then 0.
  if (box.count_stop > 0) --box.count_stop;
  if (box.stop_time == 0) box.stop_time = 1;
  // Only the tapped button gets the timer, so the box moves on once per answer.
  alarm[0] = 10;
  r.each<obj_buttonAnswer2>([](obj_buttonAnswer2& b) { b.switch_off(); });
  clicked = 0;
}

void obj_buttonAnswer2::on_timer(int i) {
  if (i != 0) return;
  eng::Runtime& r = rt();
  auto* box = r.first<obj_questBox2>();
  if (box == nullptr) return;
  // With jml at 5, urut 3 loads the last question and urut 4 ends the run.
  if (box->urut < gs(r).jml - 1)
    box->next_question();
  else
    box->end_run(true);
}

void obj_buttonAnswer2::step_removal() {
  if (deleted != 1) return;
  if (enabled == 1) {
    // The hint marks every button; those not in `del` clear the mark and carry on.
    if (index == del[0] || index == del[1])
      enabled = 0;
    else
      deleted = 0;
    return;
  }
  if (scale() > 0 && !eng::approx_eq(scale(), 0)) {
    // update_off adds 0.05 back to a shrinking button each frame, so after the first step the net
    // loss is 0.1: 0.9, 0.75, 0.65 and so on.
    set_scale(scale() - 0.15);
    image_angle += 54;
  }
  if (scale() <= 0 || eng::approx_eq(scale(), 0)) destroy();
}

void obj_buttonAnswer2::on_draw(eng::Draw& d) {
  d.sprite_ext(sprite_index, image_index, x, y, scale(), scale(), image_angle, eng::kWhite, 1);
  if (spr == eng::kNone || !eng::approx_ge(scale(), set_size)) return;
  const auto& s = rt().assets().sprite_info(spr);
  const eng::Color tint = image_index == 1 ? kGreen : image_index == 2 ? kRed : eng::kWhite;
  // Centred on the button whatever the strip's origin.
  const double px = x + (s.xorigin - s.width / 2.0) * scale();
  const double py = y + (s.yorigin - s.height / 2.0) * scale();
  d.sprite_ext(spr, index, px, py, scale(), scale(), 0, tint, 0.9);
}

}  // namespace game
