/*
 * Keeps only a showing flag and an opening time, and works the rest out from the time the caller
 * passes in. Opening starts the countdown, update turns the back key or a touch on the close
 * control into an outcome and hides the card, and draw paints the same state without changing it.
 * All of them must be given the same clock.
 */
#include "platform/sdl/ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sdl {
namespace {
// The stand-in card's own look, a video player's rather than the game's.
constexpr eng::Color kCardPaper{250, 240, 215};
constexpr eng::Color kCardText{130, 56, 21};
constexpr eng::Color kCardScreen{60, 44, 36};
constexpr eng::Color kCardProgress{200, 40, 30};
}  // namespace

void AdCard::open(std::uint64_t now_ms) {
  showing_ = true;
  opened_ms_ = now_ms;
}

int AdCard::seconds_left(std::uint64_t now_ms) const {
  // Unsigned, so a time before the opening would wrap to a huge value and read as finished.
  std::uint64_t elapsed = now_ms - opened_ms_;
  if (elapsed >= kCountdownMs) return 0;
  // Rounded up, so 0 appears only once the reward is earned: at 4001 ms, (999 + 999) / 1000 gives
  // 1.
  return static_cast<int>((kCountdownMs - elapsed + 999) / 1000);
}

std::optional<eng::AsyncKind> AdCard::update(const eng::InputState& in, std::uint64_t now_ms) {
  if (!showing_) return std::nullopt;
  bool close = in.key_down(eng::kKeyBack);
  for (const eng::TouchPoint& t : in.touch)
    if (t.pressed && std::abs(t.x - kCloseX) <= kCloseHalf && std::abs(t.y - kCloseY) <= kCloseHalf)
      close = true;
  if (!close) return std::nullopt;
  showing_ = false;
  return seconds_left(now_ms) > 0 ? eng::AsyncKind::VideoSkipped : eng::AsyncKind::VideoCompleted;
}

void AdCard::draw(eng::Draw& d, eng::FontId font, std::uint64_t now_ms) const {
  if (!showing_) return;
  const int left = seconds_left(now_ms);
  // At 2500 ms this is 0.5 and the bar ends at 100 + 519 * 0.5 = 359.5; past the countdown it
  // stays full.
  const double done = std::clamp(static_cast<double>(now_ms - opened_ms_) / kCountdownMs, 0.0, 1.0);
  d.reset();
  d.set_color(eng::kBlack);
  d.set_alpha(0.85);
  d.rect(0, 0, eng::kLayoutWidth - 1, eng::kLayoutHeight - 1, false);
  d.set_alpha(1);
  d.set_color(kCardPaper);
  d.round_rect(60, 330, 659, 949, 28, false);
  d.set_color(kCardText);
  d.round_rect(60, 330, 659, 949, 28, true);
  d.set_color(kCardScreen);
  d.rect(100, 470, 619, 789, false);
  d.set_color(kCardProgress);
  d.rect(100, 800, 100 + 519 * done, 815, false);
  // The close control: faint while closing forfeits the reward.
  d.set_alpha(left > 0 ? 0.45 : 1);
  d.set_color(kCardText);
  d.round_rect(kCloseX - kCloseHalf, kCloseY - kCloseHalf, kCloseX + kCloseHalf - 1,
               kCloseY + kCloseHalf - 1, 20, false);
  d.set_color(eng::kWhite);
  d.line(kCloseX - 18, kCloseY - 18, kCloseX + 18, kCloseY + 18, 6);
  d.line(kCloseX - 18, kCloseY + 18, kCloseX + 18, kCloseY - 18, 6);
  d.set_alpha(1);
  // With no font the card still shows its bar and close control, only without words.
  if (font == eng::kNone) return;
  d.set_font(font);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.set_color(kCardText);
  d.text(360, 400, "Video iklan");
  d.set_color(eng::kWhite);
  d.text_transformed(360, 630, left > 0 ? std::to_string(left) : "Selesai", left > 0 ? 3 : 1.5,
                     left > 0 ? 3 : 1.5, 0);
  d.set_color(kCardText);
  d.text(360, 880, left > 0 ? "Tutup sekarang: tanpa hadiah" : "Hadiah didapat! Tutup video");
}

}  // namespace sdl
