/*
 * Takes the player back from a screen by touch or back key, with both paths meeting in go_back.
 * Where progress would be lost it opens a question, and the controller changes screen after a Yes;
 * elsewhere it goes straight to `rm`.
 */
#include "shell/obj_backtomenu.h"

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/screens.h"
#include "shell/text_util.h"

namespace game {

void obj_backtomenu::on_create() {
  sprite_index = rt().assets().need_sprite("spr_backtomenu");
  set_size = grow_limit = 0.8;
  image_xscale = image_yscale = 0.8;
  // Cleared on creation, since a leftover 1 would make on_update ignore touches.
  gs(rt()).answered = 0;
}

void obj_backtomenu::on_update() {
  eng::Runtime& r = rt();
  // A touch acts only while the question is not answered; the key always.
  if (gs(r).answered == 0) obj_buttonMenu::on_update();
  if (r.input().key_down(eng::kKeyBack)) go_back(true);
}

void obj_backtomenu::on_click() { go_back(false); }

void obj_backtomenu::go_back(bool by_key) {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  const int s = r.screen();
  if (s == rm_fulltime) {
    if (g.hooks.run_question_shown && g.hooks.run_question_shown(r)) {
      eng::SoundId tick = r.assets().need_sound("snd_timer");
      // Paused rather than stopped: the controller stops it when ToSubmode is carried out.
      if (r.sound().is_playing(tick)) r.sound().pause(tick);
      message_box(r, upper("Yakin ingin kembali ke menu pilihan? Progress tidak akan disimpan!"),
                  PanelType::Question, PanelAction::ToSubmode, PanelAction::None, "", 0);
    } else if (!by_key) {
      // With no question shown only a touch leaves from here; the key does nothing in this method.
      r.goto_screen(rm);
    }
    return;
  }
  if (s == rm_t1_1 || s == rm_t1_2 || s == rm_t2_1) {
    message_box(r,
                upper("Yakin ingin kembali ke menu pilihan? Progress tutorial tidak akan "
                      "disimpan dan diulang!"),
                PanelType::Question, PanelAction::ToTutorial, PanelAction::None, "", 0);
    return;
  }
  r.goto_screen(rm);
}

}  // namespace game
