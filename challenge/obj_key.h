#pragma once
// The on-screen keyboard: four rows of keys, each row with its own key-face strip. Every finger
// that goes down on a key in a frame types it, in finger order.
#include <array>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace game {

class obj_key : public eng::Object {
  KG_OBJECT(obj_key, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  // The keyboard's x that centres its first row on the screen.
  static double left_edge(const eng::Assets& a);
  // The rectangle of key c of row r.
  eng::Rect key_rect(int r, int c) const;

  std::array<std::vector<std::string>, 4> key_char;
  std::array<eng::SpriteId, 4> key_sprite{};
  std::array<double, 4> row_spacing{0, 0, 12, 33};
  int space = 4;
  int enabled = 1;
  int dev = 0;  // the touch point that typed last

 private:
  void press(int r, int c);
};

}  // namespace game
