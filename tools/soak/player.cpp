/*
 * Turns random numbers into script lines, one per call of next. next first moves or lifts the
 * fingers already down, may then start a gesture aimed at an object, and last lets keys press or
 * release a key, each adding its words to the same line. Fingers and the held key are remembered
 * between calls, so a press in one frame gets its release in a later one. The draws share one
 * generator, so adding or reordering a draw changes what a seed plays.
 */
#include "tools/soak/player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/services.h"
#include "engine/types.h"
#include "tools/scenario/scenario.h"

namespace soak {

namespace {

// Script positions are whole numbers, but fingers keep their fractions: from x 10 with a step of
// 0.4 the moves print 10, then 11.
std::string num(double v) { return std::to_string(static_cast<int>(std::lround(v))); }

// What the device's videos do; the desktop card needs a window the soak does not have.
constexpr std::array<eng::FakeVideo, 3> kAds = {eng::FakeVideo::Ready, eng::FakeVideo::None,
                                                eng::FakeVideo::Skip};

}  // namespace

void RandomPlayer::aim(const eng::Runtime& rt, double* x, double* y) {
  if (chance(0.8)) {
    std::vector<const eng::Object*> targets;
    rt.visit_live([&](const eng::Object& o) {
      if (o.visible && o.sprite_index != eng::kNone) targets.push_back(&o);
      return false;
    });
    if (!targets.empty()) {
      const eng::Object& o = *targets[pick(static_cast<int>(targets.size()))];
      // With a box 100 wide, a factor from -0.2 to 1.2 lands between 20 before its left edge and
      // 20 past its right, before scaling.
      const auto& s = rt.assets().sprite_info(o.sprite_index);
      // Anywhere on the drawn box and a little around it, where near misses happen.
      double fx = std::uniform_real_distribution<double>(-0.2, 1.2)(rng_);
      double fy = std::uniform_real_distribution<double>(-0.2, 1.2)(rng_);
      *x = o.x + (s.bbox.left + fx * (s.bbox.right - s.bbox.left) - s.xorigin) * o.image_xscale;
      *y = o.y + (s.bbox.top + fy * (s.bbox.bottom - s.bbox.top) - s.yorigin) * o.image_yscale;
      return;
    }
  }
  *x = std::uniform_real_distribution<double>(0, eng::kLayoutWidth)(rng_);
  *y = std::uniform_real_distribution<double>(0, eng::kLayoutHeight)(rng_);
}

void RandomPlayer::gesture(const eng::Runtime& rt, std::string* line) {
  const int kind = pick(100);
  auto down = [&](int f, int hold) {
    Finger& g = fingers_[f];
    aim(rt, &g.x, &g.y);
    g.down = true;
    // next counts this down from the following frame on, so a hold of 1 lifts in the very next
    // one.
    g.release_in = hold;
    g.dx = g.dy = 0;
    *line += " down " + std::to_string(f) + " " + num(g.x) + " " + num(g.y);
  };
  if (kind < 55) {
    down(0, 1 + pick(3));  // a tap
  } else if (kind < 65) {
    down(0, 10 + pick(40));  // a long press
  } else if (kind < 82) {
    down(0, 5 + pick(20));  // a drag or swipe
    Finger& g = fingers_[0];
    g.dx = std::uniform_real_distribution<double>(-60, 60)(rng_);
    g.dy = std::uniform_real_distribution<double>(-20, 20)(rng_);
  } else if (kind < 88) {
    down(0, 1);
    *line += " double";
  } else {
    // Several fingers at once, as on the keyboard.
    const int n = 2 + pick(4);
    // n is 2 to 5, which the five entries of fingers_ just cover.
    for (int f = 0; f < n; ++f)
      if (!fingers_[f].down) down(f, 1 + pick(6));
  }
}

void RandomPlayer::keys(std::string* line) {
  // One key at a time: while one is held no other is chosen, not even in the frame that releases
  // it.
  if (key_held_ >= 0) {
    if (--key_release_in_ <= 0) {
      *line += " keyup " + std::to_string(key_held_);
      key_held_ = -1;
    }
    return;
  }
  int code = -1;
  const int r = pick(1000);
  if (r < 4)
    code = eng::kKeyBack;
  else if (r < 14)
    code = eng::kKeyDelete;
  else if (r < 17)
    code = eng::kKeyCtrl;
  else if (r < 40)
    code = 'A' + pick(26);
  else if (r < 47)
    code = '0' + pick(10);
  // r from 47 up, about 95 frames in 100, presses nothing.
  if (code < 0) return;
  key_held_ = code;
  // Mostly a press, sometimes held past the repeat delay.
  key_release_in_ = chance(0.1) ? 15 + pick(30) : 1 + pick(2);
  *line += " key " + std::to_string(code);
}

std::string RandomPlayer::next(const eng::Runtime& rt) {
  // Returns before the countdowns below, because a device change takes no frame and must not
  // shorten a hold.
  if (chance(0.001)) {
    switch (pick(3)) {
      case 0:
        return "day " + std::to_string(1 + pick(31));
      case 1:
        return std::string("online ") + (chance(0.8) ? "1" : "0");
      default:
        return "ads " + std::string(scenario::fake_video_word(kAds[pick(3)]));
    }
  }
  std::string line = "frame";
  bool any_down = false;
  for (int f = 0; f < static_cast<int>(fingers_.size()); ++f) {
    Finger& g = fingers_[f];
    if (!g.down) continue;
    if (--g.release_in <= 0) {
      g.down = false;
      line += " up " + std::to_string(f);
    } else if (g.dx != 0 || g.dy != 0) {
      g.x += g.dx;
      g.y += g.dy;
      line += " move " + std::to_string(f) + " " + num(g.x) + " " + num(g.y);
    }
    any_down = any_down || g.down;
  }
  // A finger lifted just above no longer counts, so one line can hold both its up and the next
  // down.
  if (!any_down && !fingers_[0].down && chance(0.07)) gesture(rt, &line);
  keys(&line);
  return line;
}

std::string RandomPlayer::restart_line(const eng::Runtime& rt) {
  // The new start gets no up or keyup for what was held, so the player has to forget it here.
  for (auto& g : fingers_) g.down = false;
  key_held_ = -1;
  return "start " + rt.screen_name(pick(rt.screen_count()));
}

}  // namespace soak
