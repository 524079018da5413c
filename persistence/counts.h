#pragma once
// The one range of every count the game stores: coins, owned hints, the day's stock and videos,
// runs played. Reads, writes and sums go through here, so no sum can overflow, a damaged or
// huge stored value comes back inside the range, and a count never goes below zero.
#include <cmath>

namespace store {

// Far beyond what play reaches (20 coins a day), and short enough for every label that shows it.
inline constexpr int kMaxCount = 99999;

// `value` brought into 0..kMaxCount, truncated toward zero; NaN counts as none.
constexpr int clamp_count(double value) {
  if (!(value > 0)) return 0;
  if (value >= kMaxCount) return kMaxCount;
  return static_cast<int>(value);
}

// `have` + `amount` (either may be negative), kept in the range.
constexpr int add_count(int have, int amount) {
  return clamp_count(static_cast<double>(clamp_count(have)) + amount);
}

}  // namespace store
