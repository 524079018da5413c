/*
 * Steps the carousel from an arrow by polling the touch and writing into the first CarouselCard
 * found. A timer that restarts itself flips index, which the update shows as the picture unless
 * the arrow is off or pressed.
 */
#include "selection/obj_select.h"

#include "engine/runtime.h"
#include "selection/obj_mode.h"
#include "shell/sound_priority.h"

namespace game {

namespace {
constexpr int kBlinkFrames = 15;
}

void obj_select::on_create() {
  sprite_index = rt().assets().need_sprite("spr_rightButton");
  alarm[0] = kBlinkFrames;
}

void obj_select::on_timer(int i) {
  if (i != 0) return;
  index = index ? 0 : 1;
  alarm[0] = kBlinkFrames;
}

void obj_select::on_update() {
  eng::Runtime& r = rt();
  CarouselCard* card = r.first<CarouselCard>();
  if (!card) return;
  // With three cards the right arrow is off at mode 2 and the left one at mode 0, so the steps
  // below can't leave the range name() accepts.
  const bool off = card->sliding() || (right() && card->mode >= card->cards() - 1) ||
                   (!right() && card->mode <= 0);
  image_index = off ? 2 : index;
  if (off) return;
  const auto& in = r.input();
  if (!contains(in.touch_x(), in.touch_y())) return;
  if (in.pressed()) clicked = 1;
  if (in.held() && clicked) image_index = 3;
  // A press that slid off leaves the arrow armed: the next release on it moves the card.
  if (in.released() && clicked) {
    if (right()) {
      card->mode += 1;
      // The flag names the way the card moves: stepping from 0 to 1 sets swipeLeft, and shown()
      // gives 0 until it clears.
      card->swipeLeft = 1;
    } else {
      card->mode -= 1;
      card->swipeRight = 1;
    }
    clicked = 0;
    image_index = index;
    eng::SoundId swipe = r.assets().need_sound("snd_swipe");
    if (!r.sound().is_playing(swipe)) r.sound().play(swipe, kPriorityClick, false);
  }
}

}  // namespace game
