/*
 * Runs the carousel card and its two kinds, the mode card and the submode card. The base class
 * handles growing in, the press, the slide to another card and the blinking hint, and calls
 * on_press, choose and on_slide_end where the kinds differ. The mode card opens a screen, while
 * the submode card opens the run-length panel. Both remember the chosen card in the save file, and
 * last_card brings it back at the next creation.
 */
#include "selection/obj_mode.h"

#include <algorithm>
#include <string>

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "selection/obj_select.h"
#include "selection/obj_swipe.h"
#include "shell/game_state.h"
#include "shell/obj_ctrlPause.h"
#include "shell/obj_panel.h"
#include "shell/palette.h"
#include "shell/save.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"

namespace game {

namespace {
constexpr int kBlinkFrames = 15;
constexpr double kSlideStep = 10;  // pixels per frame
}  // namespace

// The fallback is 1, so a card with no stored key counts as locked.
int mode_locked(eng::Runtime& rt, int card) {
  if (card == 0) return 0;  // the Tutorial is never locked
  return read_flag(rt, store::kSaveFile, "Mode", store::key("Locked ", card), 1);
}

int last_card(eng::Runtime& rt, std::string_view key, int cards) {
  int v = read_save(rt, store::kSaveFile, "Last Mode", key, 0);
  // A stored number outside the carousel becomes card 0, since the result is used as an index into
  // the card tables.
  return v >= 0 && v < cards ? v : 0;
}

void CarouselCard::on_create() {
  sprite_index = rt().assets().need_sprite("spr_modeCard");
  set_scale(0);
  image_alpha = 1;
  // The swipe hint goes away after eight seconds, or sooner if a slide begins.
  alarm[0] = 8 * eng::kFrameRate;
  alarm[1] = kBlinkFrames;
}

void CarouselCard::on_timer(int i) {
  eng::Runtime& r = rt();
  if (i == 0) instruction = 0;
  if (i != 1) return;
  // The alarm is set again on each tick, which keeps the hint blinking and makes this a regular
  // check that the arrows exist. They first appear 15 frames after the card.
  alarm[1] = kBlinkFrames;
  alpha = alpha ? 0 : 1;
  if (!r.exists<obj_select>()) {
    const auto& arrow = r.assets().sprite_info(r.assets().need_sprite("spr_rightButton"));
    const double ay = ystart - arrow.height / 2.0;
    r.create<obj_select>(eng::kLayoutWidth * 7 / 8.0, ay);
    r.create<obj_select>(eng::kLayoutWidth / 8.0, ay)->image_xscale = -1;
  }
}

void CarouselCard::on_update() {
  eng::Runtime& r = rt();
  const auto& in = r.input();
  // Fading by 0.05 a frame from 1, the card reaches 0.3 after 14 frames, having moved 140 pixels.
  // The next update ends the slide here: the card jumps back to its start, opaque, and grows to
  // its resting size again.
  if (sliding() && eng::approx_le(image_alpha, 0.3)) {
    on_slide_end();
    x = xstart;
    y = ystart;
    image_alpha = 1;
    swipeLeft = swipeRight = 0;
    // One continuous drag may move on over several cards.
    if (in.held() && !r.exists<obj_swipe>()) r.create<obj_swipe>(in.touch_x(), in.touch_y());
  }
  if (sliding()) {
    image_alpha -= 0.05;
    set_scale(scale() - 0.01);
    x += swipeLeft ? -kSlideStep : kSlideStep;
    instruction = 0;
  } else {
    if (scale() < set_size && !eng::approx_eq(scale(), set_size))
      set_scale(std::min(scale() + 0.1, set_size));
    if (contains(in.touch_x(), in.touch_y()) && !locked) {
      if (in.pressed()) {
        image_index = 1;
        clicked = 1;
        on_press();
        r.sound().play(r.assets().need_sound("snd_click"), kPriorityClick, false);
      } else if (in.released() && clicked) {
        // Needs clicked from an earlier press on this card, so a finger that comes in from outside
        // and lifts here chooses nothing.
        choose();
        image_index = 0;
        set_scale(set_size);
        clicked = 0;
      } else if (in.held() && clicked) {
        set_scale(std::min(scale() + 0.1, 1.0));
        image_index = 1;
      }
    }
  }
  // Runs after the choice above, which still reads clicked. A release off the card cancels the
  // press, and the card shrinks back over the following frames.
  if (in.released()) {
    image_index = 0;
    clicked = 0;
  } else if (!clicked && scale() > set_size && !eng::approx_eq(scale(), set_size)) {
    set_scale(std::max(scale() - 0.1, set_size));
  }
}

void CarouselCard::draw_hint(eng::Draw& d) {
  if (!instruction || !alpha) return;
  if (!(eng::approx_ge(scale(), 0.7) || sliding())) return;
  d.set_font(rt().assets().need_font("fnt_message2"));
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  // One card height (as it rests) above the card's centre.
  const double hy = y - sprite_height() * set_size;
  d.text_color(x, hy, "Geser layar atau klik tombol disamping#untuk mengganti mode!", kDarkRed,
               kDarkRed, kRed, kRed, 1);
  d.reset();
}

// ---- obj_mode

void obj_mode::on_create() {
  CarouselCard::on_create();
  mode = last_card(rt(), "Mode", cards());
}

// The lock belongs to the card now shown, so it is read anew after each slide.
void obj_mode::on_slide_end() { locked = mode_locked(rt(), mode); }

void obj_mode::choose() {
  eng::Runtime& r = rt();
  // Indexed by card, so the order must stay that of the carousel: Tutorial, Challenge, Time Trial.
  static constexpr int kTargets[] = {rm_tutorial, rm_category, rm_submode};
  r.goto_screen(kTargets[mode]);
  write_save(r, store::kSaveFile, "Last Mode", "Mode", mode);
}

void obj_mode::on_draw(eng::Draw& d) {
  const auto& a = rt().assets();
  if (locked) {
    // A locked card shows its own frame in grey, without the mode's picture on it.
    d.sprite_ext(sprite_index, 3, x, y, image_xscale, image_yscale, 0, kGrey, image_alpha);
  } else {
    d.sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, eng::kWhite,
                 image_alpha);
    // The pictures come in pairs per card, at rest and pressed: the pair at index 1 is frames 2
    // and 3.
    d.sprite_ext(a.need_sprite("spr_mode"), image_index + 2 * shown(), x, y, image_xscale,
                 image_yscale, 0, eng::kWhite, image_alpha);
  }
  draw_hint(d);
}

// ---- obj_submode

void obj_submode::on_create() {
  CarouselCard::on_create();
  mode = last_card(rt(), "Submode", cards());
}

void obj_submode::on_timer(int i) {
  // The base acts only on alarms 0 and 1, which leaves 2 and 3 free for the captures.
  CarouselCard::on_timer(i);
  // The backdrop of the run-length panel shows the card once it has grown back, and again
  // once the info board has unrolled under it.
  if (i == 2 || i == 3)
    if (auto* c = rt().first<obj_ctrlPause>()) c->capture();
}

void obj_submode::on_slide_end() {
  // A slide takes 0.14 off the scale, which two growing steps of 0.1 restore. The box needs ten
  // such steps, so the second capture waits longer.
  alarm[2] = 2;
  alarm[3] = 12;
}

// Stored at the press, before choose opens the panel on release.
void obj_submode::on_press() { gs(rt()).mode = mode; }

void obj_submode::choose() {
  eng::Runtime& r = rt();
  // The screen stays the same here; the panel receives the card's number and takes over from
  // there.
  message_box(r, "Pilih Jumlah Soal!", PanelType::RunLength, PanelAction::None, PanelAction::None,
              "", mode);
  write_save(r, store::kSaveFile, "Last Mode", "Submode", mode);
}

void obj_submode::on_draw(eng::Draw& d) {
  d.sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, eng::kWhite,
               image_alpha);
  d.sprite_ext(rt().assets().need_sprite("spr_submode"), shown(), x, y, image_xscale, image_yscale,
               0, eng::kWhite, image_alpha);
  draw_hint(d);
}

}  // namespace game
