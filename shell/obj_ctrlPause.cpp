#include "shell/obj_ctrlPause.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/hint_kinds.h"
#include "shell/obj_panel.h"
#include "shell/obj_saveNote.h"
#include "shell/panel_buttons.h"
#include "shell/purchase.h"
#include "shell/save.h"
#include "shell/screens.h"

namespace game {

obj_ctrlPause::~obj_ctrlPause() { rt().draw().free_image(spr); }

void obj_ctrlPause::on_create() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  depth = kDepthController;
  g.message_shown = g.Score = g.last_time = g.special = 0;
  // The item buttons of an earlier screen are gone. The shop's own controller is created
  // after this one, so it cannot be looked for here; no other screen reads `item`.
  g.item = nullptr;
  if (g.get.size() < kHintKinds.size()) g.get.assign(kHintKinds.size(), 0);
  g.get[index_of(HintKind::TimeStopper)] = 0;
  g.mscOn = read_flag(r, saves::kMusic, saves::kMusicOn, 1);
  g.answered = 0;
  view_x = view_y = 0;
  view_w = eng::kLayoutWidth;
  view_h = eng::kLayoutHeight;
  g.paused = 0;
  g.fnt_white = r.assets().need_font("fnt_white");
  g.fnt_title = r.assets().need_font("fnt_title");
  set = set2 = act = PanelAction::None;
  g.Y = g.N = 0;
  a = 0;
  spr = eng::kNone;
  alarm[0] = 16;
  first_frame_ = r.frame();
  const int s = r.screen();
  if (s == rm_submode || s == rm_fulltime || s == rm_t2_1) {
    g.jmlh = {{{10, 20, 25}, {10, 20, 25}}};
    g.wkt = {{{60, 110, 135}, {7, 7, 7}}};
  }
  if (s == rm_splash) {
    g.mode = g.pilihan = g.complete = 0;
  } else {
    show_unlock_notices();
  }
}

void obj_ctrlPause::show_unlock_notices() {
  struct Notice {
    std::string done;        // the lesson key that marks the mode's tutorial finished
    std::string_view shown;  // set once the notice has been shown
    int card;                // the mode card it unlocks
    const char* text;
    int picture;  // the opened mode's picture (a frame of spr_mode)
  };
  const Notice notices[] = {
      {saves::challenge_lessons_done(), saves::kChallengeNoticeShown, 1,
       "MODE CHALLENGE TERBUKA!#KEMBALI KE MENU PILIHAN UNTUK MEMAINKAN!", 2},
      {saves::time_trial_lesson_done(), saves::kTimeTrialNoticeShown, 2,
       "MODE TIME TRIAL TERBUKA!#KEMBALI KE MENU PILIHAN UNTUK MEMAINKAN!", 4},
  };
  eng::Runtime& r = rt();
  const std::string_view tutorial = saves::kTutorial.name;
  store::IniFile save(save_file(r, saves::kTutorial.file));
  for (const Notice& n : notices) {
    if (save.read_int(tutorial, n.done, 0) != 1 || save.read_int(tutorial, n.shown, 0) != 0)
      continue;
    if (notice_.empty()) {  // one panel: a second notice is dropped
      notice_ = n.text;
      notice_picture_ = n.picture;
    }
    save.write(tutorial, n.shown, 1);
    save.write(saves::kMode.name, saves::mode_locked(n.card), 0);
  }
  save.close();
}

void obj_ctrlPause::capture() {
  eng::Draw& d = rt().draw();
  eng::ImageId fresh = d.capture();
  if (fresh == eng::kNone) return;
  d.free_image(spr);
  spr = fresh;
}

void obj_ctrlPause::on_timer(int i) {
  if (i == 0) capture();
}

void obj_ctrlPause::on_screen_start() { capture(); }

void obj_ctrlPause::follow_pause() {
  eng::Runtime& r = rt();
  eng::SoundId unroll = r.assets().need_sound("snd_unroll");
  if (gs(r).paused == 1 && !holding_) {
    // The backdrop is the screen as it stood a moment ago, not as it was in its first frames
    // (an info board still unrolling). A panel of the screen's start has nothing newer.
    if (r.frame() > first_frame_) capture();
    holding_ = true;
  } else if (gs(r).paused == 0) {
    holding_ = false;
  }
  if (gs(r).paused == 1) {
    r.visit_all([&](eng::Object& o) {
      if (&o == this) return;
      // The fade belongs to the change of screen, not to the screen: a notice opening as the
      // menu fades in must not stop it half-way.
      if (o.runs_while_paused())
        r.unfreeze(o);
      else
        r.freeze(o);
    });
    if (r.sound().is_playing(unroll) && !r.sound().is_paused(unroll)) r.sound().pause(unroll);
  } else {
    if (r.sound().is_paused(unroll)) r.sound().resume(unroll);
    r.visit_all([&](eng::Object& o) { r.unfreeze(o); });
  }
}

void obj_ctrlPause::on_update() {
  eng::Runtime& r = rt();
  if (!notice_.empty() && drawn_) {
    if (obj_panel* p = message_box(r, notice_, PanelType::Message, PanelAction::None,
                                   PanelAction::None, "", 0))
      p->show_picture(notice_picture_);
    notice_.clear();
  }
  follow_pause();
  obj_saveNote::show_if_needed(r);
  if (gs(r).paused == 0 && spr == eng::kNone) capture();
  if (act != PanelAction::None) {
    const PanelAction action = act;
    act = PanelAction::None;  // carried out once
    carry_out(action);
  }
  if (!r.exists<obj_panel>()) {
    act = PanelAction::None;
    remove_panel_buttons(r);
  }
}

// What could not be saved during play gets one more try, in case the storage works again.
void obj_ctrlPause::on_game_end() { store::write_out_held(); }

void obj_ctrlPause::carry_out(PanelAction action) {
  eng::Runtime& r = rt();
  switch (action) {
    case PanelAction::None:
      break;
    case PanelAction::EndGame:
      r.end_game();
      break;
    case PanelAction::ToSubmode:
      r.sound().stop(r.assets().need_sound("snd_timer"));
      r.goto_screen(rm_submode);
      break;
    case PanelAction::ToTutorial:
      r.goto_screen(rm_tutorial);
      break;
    case PanelAction::ShowVideo:
      if (r.services().ads_can_show()) {
        if (auto* shop = r.first<ShopActions>()) shop->video_started();
        r.services().ads_show();
      }
      break;
    case PanelAction::BuyItem:
      // Bought before the panel opens: the panel freezes the shop the moment it appears.
      if (auto* shop = r.first<ShopActions>()) shop->purchase();
      message_box(r, "KAMU MENDAPATKAN 1 BUAH ITEM!", PanelType::Message, PanelAction::None,
                  PanelAction::None, "", 0);
      break;
  }
}

// The menu title grows after the frame's updates.
void obj_ctrlPause::on_end_update() {
  if (a < 1 && !eng::approx_eq(a, 1)) a = std::min(1.0, a + 0.1);
}

void obj_ctrlPause::on_draw(eng::Draw& d) {
  eng::Runtime& r = rt();
  const auto& assets = r.assets();
  if (r.screen() == rm_menu) {
    double angle = eng::approx_ge(a, 1) ? 0 : std::fmod(a * 360, 360);
    d.sprite_ext(assets.need_sprite("spr_tittle"), 0, eng::kLayoutWidth / 2.0,
                 eng::kLayoutHeight / 4.0, a, a, angle, eng::kWhite, 1);
  }
  if (gs(r).paused == 1) {
    if (spr != eng::kNone) d.image(spr, 0, 0, 1, 1, 0.3);
    d.set_color(eng::kBlack);
    d.set_alpha(0.3);
    d.rect(view_x, view_y, view_x + view_w, view_y + view_h, false);
    d.reset();
  } else if (r.screen() != rm_splash) {
    eng::SpriteId line = assets.need_sprite("spr_line");
    const auto& li = assets.sprite_info(line);
    d.sprite(line, 0, li.xorigin, eng::kLayoutHeight - li.height + li.yorigin);
  }
  drawn_ = true;
}

}  // namespace game
