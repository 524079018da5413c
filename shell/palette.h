#pragma once
// The game's colours, one name each: every screen draws with these.
#include "engine/types.h"

namespace game {
inline constexpr eng::Color kBrown{130, 56, 21};       // body text
inline constexpr eng::Color kBrownLow{152, 66, 24};    // the lower stop of a brown gradient
inline constexpr eng::Color kDarkBrown{101, 53, 10};   // accents on parchment
inline constexpr eng::Color kRed{255, 0, 0};           // headings, a wrong answer
inline constexpr eng::Color kDarkRed{128, 0, 0};       // accents, the lower stop of red
inline constexpr eng::Color kOrange{255, 160, 64};     // the upper stop of a warm gradient
inline constexpr eng::Color kGreen{0, 128, 0};         // a right answer
inline constexpr eng::Color kBlue{27, 72, 99};         // the Time Trial clock and hint counts
inline constexpr eng::Color kGrey{128, 128, 128};      // what is locked
inline constexpr eng::Color kSilver{192, 192, 192};    // the credits' headings
inline constexpr eng::Color kGiven{181, 181, 181};     // letters the answer row gives
inline constexpr eng::Color kRevealed{159, 255, 128};  // letters a hint revealed
inline constexpr eng::Color kNoteBack{60, 24, 8};      // behind the note that saving failed
}  // namespace game
