#pragma once
#include <array>
#include <bitset>

namespace eng {

constexpr int kTouchPoints = 5;
// The game's key codes.
constexpr int kKeyBack = 8;
constexpr int kKeyCtrl = 17;
constexpr int kKeyDelete = 46;
constexpr int kKeyCount = 256;

struct TouchPoint {
  bool pressed = false;   // went down this frame
  bool held = false;      // down now
  bool released = false;  // went up this frame
  double x = 0, y = 0;    // latest position, layout pixels
};

// The input of one frame, as the game reads it.
struct InputState {
  std::array<TouchPoint, kTouchPoints> touch{};
  bool secondary_pressed = false;  // a double tap
  std::bitset<kKeyCount> key_pressed, key_held, key_released;

  // Single-touch controls read point 0.
  double touch_x() const { return touch[0].x; }
  double touch_y() const { return touch[0].y; }
  bool pressed() const { return touch[0].pressed; }
  bool held() const { return touch[0].held; }
  bool released() const { return touch[0].released; }
  bool key_down(int code) const { return code >= 0 && code < kKeyCount && key_pressed[code]; }
  bool key_is_held(int code) const { return code >= 0 && code < kKeyCount && key_held[code]; }
};

// Raw events from a backend or a script, turned into frame states. Each touch point shows at
// most one edge a frame, so a press and release inside one frame still shows as pressed in
// that frame and released in the next, and a quick second press is not lost.
class InputQueue {
 public:
  void touch_down(int point, double x, double y);
  void touch_move(int point, double x, double y);
  void touch_up(int point, double x, double y);
  void secondary();
  void key_down(int code);
  void key_up(int code);
  // Builds the state for the next frame and clears the edges.
  const InputState& next_frame();
  const InputState& state() const { return state_; }

 private:
  // Edges waiting for their frame, oldest first: true a press, false a release.
  struct Pending {
    std::array<bool, 8> edges{};
    int count = 0;
    void push(bool down);
    bool pop();
  };
  std::array<Pending, kTouchPoints> pending_{};
  std::bitset<kKeyCount> keys_down_, keys_up_, keys_up_deferred_;
  bool secondary_ = false;
  InputState state_;
};

}  // namespace eng
