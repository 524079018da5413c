/*
 * Leads from the splash logo to the main menu and handles the menu's buttons. The logo fades in,
 * waits on its alarm and calls room_go, whose fade object outlives the change of screen and
 * destroys itself once clear again. Buttons act in on_click, either changing screen or opening a
 * panel through message_box. The music button shares the mscOn flag with the menu music code.
 */
#include "shell/menu.h"

#include <algorithm>

#include "engine/runtime.h"
#include "shell/config.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/obj_panel.h"
#include "shell/palette.h"
#include "shell/save.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"

namespace game {

void room_go(eng::Runtime& rt, int screen) {
  // The sweep comes before the fade is created, so the fade is not frozen with the old screen.
  rt.visit_all([&](eng::Object& o) { rt.freeze(o); });
  rt.create<obj_fade>(0, 0)->rm = screen;
}

void obj_fade::on_create() {
  persistent = true;
  depth = kDepthFade;
}

void obj_fade::on_end_update() {
  // At 0.05 a frame each half of the fade takes 20 frames. Turning the direction in the same step
  // as goto_screen makes the change of screen happen once.
  alpha = std::clamp(alpha + 0.05 * direction, 0.0, 1.0);
  if (direction == 1 && eng::approx_ge(alpha, 1)) {
    alpha = 1;
    rt().goto_screen(rm);
    direction = -1;
  } else if (direction == -1 && eng::approx_le(alpha, 0)) {
    alpha = 0;
    destroy();
  }
}

void obj_fade::on_draw(eng::Draw& d) {
  d.set_color(eng::kBlack);
  d.set_alpha(alpha);
  d.rect(0, 0, eng::kLayoutWidth, eng::kLayoutHeight, false);
}

void obj_logo::on_create() {
  sprite_index = rt().assets().need_sprite("spr_logo");
  image_alpha = 0;
}

void obj_logo::on_update() {
  if (image_alpha < 1 && !eng::approx_eq(image_alpha, 1)) {
    image_alpha = std::min(1.0, image_alpha + 0.01);
    // Compared with a tolerance, since ninety steps of 0.01 need not add up to exactly 0.9. The
    // alarm starts here, while the last tenth of the fade-in is still running.
    if (eng::approx_eq(image_alpha, 0.9)) alarm[0] = eng::kFrameRate;
  }
}

void obj_logo::on_timer(int i) {
  if (i == 0) room_go(rt(), rm_menu);
}

void obj_logo::on_draw(eng::Draw& d) {
  eng::Object::on_draw(d);
  const auto& s = rt().assets().sprite_info(sprite_index);
  d.set_font(rt().assets().need_font("fnt_message"));
  d.set_color(kBrown);
  d.set_alpha(image_alpha);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  // Subtracting the origin gives the logo's top edge, so the notice starts 8 below its bottom
  // edge.
  d.text(x, y - s.yorigin + s.height + 8, credits().notice);
}

void obj_play::on_create() {
  sprite_index = rt().assets().need_sprite("spr_play");
  set_size = 0.8;
  grow_limit = 1;
  image_xscale = image_yscale = 0.8;
}

void obj_play::on_click() {
  rt().goto_screen(rm_mode);
  image_index = 0;
  set_scale(set_size);
}

void obj_info::on_create() {
  sprite_index = rt().assets().need_sprite("spr_info");
  grow_limit = set_size = 1;
}

void obj_info::on_click() { rt().goto_screen(rm_credit); }

void GuardedButton::on_create() {
  grow_limit = set_size = 1;
  enabled = 0;
  image_index = 3;
  alarm[0] = 15;
}

void GuardedButton::on_timer(int i) {
  if (i == 0) {
    enabled = 1;
    image_index = 0;
  }
}

void obj_help::on_create() {
  GuardedButton::on_create();
  sprite_index = rt().assets().need_sprite("spr_help");
}

void obj_help::on_click() {
  // message_box returns null while another panel is open; the tap then does nothing.
  if (obj_panel* p = message_box(rt(), "Cara Main?", PanelType::Message, PanelAction::None,
                                 PanelAction::None, "", 0))
    p->show_detail(help_text());
}

void obj_exit::on_create() {
  GuardedButton::on_create();
  sprite_index = rt().assets().need_sprite("spr_exit");
  style = PressStyle::Highlight;
}

void obj_exit::on_update() {
  GuardedButton::on_update();
  // Testing `enabled` here makes the guard time cover the back key as well as touches.
  if (enabled && rt().input().key_down(eng::kKeyBack)) on_click();
}

bool obj_exit::idle_when_off() const { return !rt().input().held() || !enabled; }

void obj_exit::on_click() {
  message_box(rt(), "YAKIN INGIN KELUAR?", PanelType::Question, PanelAction::EndGame,
              PanelAction::None, "", 0);
}

void obj_music::on_create() {
  sprite_index = rt().assets().need_sprite("spr_music");
  grow_limit = set_size = 1;
  idle_frame = gs(rt()).mscOn ? 0 : 3;
  image_index = idle_frame;
}

void obj_music::on_update() {
  idle_frame = gs(rt()).mscOn ? 0 : 3;
  obj_buttonMenu::on_update();
  // Only the two idle frames are swapped; any other frame the base update has set stays.
  if (image_index == 0 || image_index == 3) image_index = idle_frame;
}

void obj_music::on_click() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  g.mscOn = g.mscOn ? 0 : 1;
  write_save(r, store::kSettingFile, "Music", "Enabled", g.mscOn);
  eng::SoundId bgm = r.assets().need_sound("snd_bgm");
  if (g.mscOn) {
    // Asking first keeps a second copy of the loop from starting over one already playing.
    if (!r.sound().is_playing(bgm)) r.sound().play(bgm, kPriorityNormal, true);
  } else {
    r.sound().stop(bgm);
  }
  idle_frame = g.mscOn ? 0 : 3;
  image_index = idle_frame;
  set_scale(set_size);
}

}  // namespace game
