#include "selection/obj_swipe.h"

#include <cmath>

#include "engine/runtime.h"
#include "selection/obj_mode.h"
#include "shell/game_state.h"
#include "shell/sound_priority.h"

namespace game {

namespace {
constexpr double kMinDrag = 32;       // a shorter drag is a touch, not a swipe
constexpr double kMaxFromCard = 600;  // a drag this far from the card is not meant for it
}  // namespace

int swipe_step(double dx, double dy) {
  // Compared on the components, so the diagonals stay exactly outside both directions.
  if (dx > 0 && std::fabs(dy) < dx) return -1;
  if (dx < 0 && std::fabs(dy) < -dx) return 1;
  return 0;
}

void obj_swipe::on_create() { alarm[0] = 3; }

void obj_swipe::on_timer(int i) {
  if (i == 0) allow = 1;
}

void obj_swipe::on_end_update() {
  eng::Runtime& r = rt();
  const auto& in = r.input();
  if (!in.held() || in.released()) {
    destroy();
    return;
  }
  x = in.touch_x();
  y = in.touch_y();
  CarouselCard* card = r.first<CarouselCard>();
  if (!allow || !card) return;
  const double dx = x - xstart, dy = y - ystart;
  if (std::hypot(dx, dy) <= kMinDrag) return;
  if (std::hypot(x - card->x, y - card->y) >= kMaxFromCard) return;
  const int step = swipe_step(dx, dy);
  if (step == 0) return;
  // The tracker is done with its drag whether or not the card could move.
  destroy();
  const int next = card->mode + step;
  if (card->sliding() || next < 0 || next > gs(r).total_mode - 1) return;
  card->mode = next;
  (step > 0 ? card->swipeLeft : card->swipeRight) = 1;
  r.sound().play(r.assets().need_sound("snd_swipe"), kPriorityClick, false);
}

}  // namespace game
