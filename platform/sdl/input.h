#pragma once
// SDL events to the runtime's input: fingers to touch points 0-4, the mouse to point 0, a
// quick second press to the secondary press, keys to the game's codes. Pure: no SDL call,
// so tests feed it hand-made events.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "engine/input.h"
#include "platform/sdl/viewport.h"

namespace sdl {

// The game's code for an SDL key, or -1 when the game has no use for it.
int key_code(SDL_Keycode key);

class InputTranslator {
 public:
  // A second press this soon and this near the first is a double tap.
  static constexpr std::uint64_t kDoubleTapMs = 300;
  static constexpr double kDoubleTapDistance = 40;  // layout pixels

  void translate(const SDL_Event& e, const Viewport& vp, std::uint64_t now_ms,
                 eng::InputQueue& queue);
  // The touch point a finger holds, or -1.
  int slot_of(SDL_TouchID touch, SDL_FingerID finger) const;
  // Whether a mouse button holds point 0. The window captures the mouse meanwhile, so that a
  // drag ending outside it still brings its release.
  bool mouse_held() const { return mouse_down_; }

 private:
  struct Finger {
    bool used = false;
    SDL_TouchID touch = 0;
    SDL_FingerID id = 0;
  };
  void press(int point, double x, double y, std::uint64_t now_ms, bool double_click,
             eng::InputQueue& queue);
  void release_all(eng::InputQueue& queue);

  std::array<Finger, eng::kTouchPoints> fingers_{};
  bool mouse_down_ = false;
  bool have_last_press_ = false;
  std::uint64_t last_press_ms_ = 0;
  double last_x_ = 0, last_y_ = 0;
};

}  // namespace sdl
