#pragma once
// Small value types shared by the runtime and both backends.
#include <cmath>
#include <cstdint>

namespace eng {

// One logic step per frame, always; every time given in seconds converts through this.
constexpr int kFrameRate = 60;
// The portrait layout every screen is designed in; backends scale it to the display.
constexpr int kLayoutWidth = 720;
constexpr int kLayoutHeight = 1280;

// Animation steps add 0.1 or 0.05 to reals and compare with targets; this is the one tolerance.
constexpr double kEpsilon = 0.00001;
inline bool approx_eq(double a, double b) { return std::fabs(a - b) < kEpsilon; }
inline bool approx_le(double a, double b) { return a < b || approx_eq(a, b); }
inline bool approx_ge(double a, double b) { return a > b || approx_eq(a, b); }

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Color&, const Color&) = default;
};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class BlendMode { Normal, Add, Subtract };

// Resource handles are indexes into the asset tables; -1 is "none".
using SpriteId = int;
using FontId = int;
using SoundId = int;
using ImageId = int;
constexpr int kNone = -1;

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace eng
