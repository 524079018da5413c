/*
 * Runs a press through three checks in turn: connection, a video ready to show, and the day's
 * allowance. Only then does it ask the question whose Yes carries ShowVideo. The coin is not paid
 * here but in the shop's on_async, once the video is completed.
 */
#include "shop/obj_play_video.h"

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shop/obj_hint_shop.h"

namespace game {

void obj_play_video::on_create() {
  BlinkButton::on_create();
  sprite_index = rt().assets().need_sprite("spr_play_video");
  button_text = "Putar Video untuk mendapatkan koin!";
  grow_in();
}

void obj_play_video::on_click() {
  eng::Runtime& r = rt();
  if (!r.services().is_online()) {
    message_box(r, "PASTIKAN INTERNET TERSAMBUNG!", PanelType::Message, PanelAction::None,
                PanelAction::None, "", 0);
    return;
  }
  // No video to show: the press does nothing, as the ad network gives no reason to tell.
  if (!r.services().ads_can_show()) return;
  // The shop loads this count before it makes the button and lowers it only when a video
  // completes, so declining costs nothing.
  if (gs(r).play > 0)
    message_box(r,
                "APAKAH ANDA INGIN MEMUTAR VIDEO?#ANDA AKAN DIBERIKAN 1 BUAH COIN JIKA "
                "MENYELESAIKAN VIDEO.",
                PanelType::Question, PanelAction::ShowVideo, PanelAction::None, "", 0);
  else
    message_box(r, "VIDEO TIDAK TERSEDIA! SILAHKAN COBA LAGI BESOK!", PanelType::Message,
                PanelAction::None, PanelAction::None, "", 0);
}

}  // namespace game
