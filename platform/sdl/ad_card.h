#pragma once
// The desktop's stand-in for a rewarded video: a full-screen card over the frozen game
// with a five-second countdown and a close control. Closed early it reports a skip, after
// the countdown a completed video, as an ad network would. No SDL here: it reads one
// frame of input and draws through the game's own Draw.
#include <cstdint>
#include <optional>

#include "engine/draw.h"
#include "engine/input.h"
#include "engine/services.h"

namespace sdl {

class AdCard {
 public:
  static constexpr std::uint64_t kCountdownMs = 5000;
  // The close control, in layout pixels: big enough for a thumb.
  static constexpr double kCloseX = 640, kCloseY = 90, kCloseHalf = 48;

  void open(std::uint64_t now_ms);
  bool showing() const { return showing_; }
  // Takes the card away without an outcome of its own (the game is ending).
  void close() { showing_ = false; }
  int seconds_left(std::uint64_t now_ms) const;
  // One frame of the player's input while the card shows; the outcome once it closes.
  std::optional<eng::AsyncKind> update(const eng::InputState& in, std::uint64_t now_ms);
  // Draws the card over whatever is on the canvas (the frozen game picture).
  void draw(eng::Draw& d, eng::FontId font, std::uint64_t now_ms) const;

 private:
  bool showing_ = false;
  std::uint64_t opened_ms_ = 0;
};

}  // namespace sdl
