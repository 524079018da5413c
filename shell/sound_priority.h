#pragma once
// The priorities the game plays its sounds at: a voice of higher priority wins a channel.
namespace game {
inline constexpr int kPriorityNormal = 10;   // music, scrolls, keys, the buzzer
inline constexpr int kPriorityClick = 12;    // button clicks and swipes
inline constexpr int kPriorityUnroll = 17;   // a board unrolling
inline constexpr int kPriorityCorrect = 20;  // a right answer counted
inline constexpr int kPriorityWin = 30;      // a level or a run won
}  // namespace game
