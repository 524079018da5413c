#pragma once
// The base of every game object: position, sprite, drawing fields, twelve countdown timers
// and the handlers the runtime calls in its fixed frame order.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/services.h"
#include "engine/types.h"

namespace eng {

class Runtime;
class Draw;

constexpr int kTimerCount = 12;

class Object {
 public:
  virtual ~Object() = default;
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Type identity by the game's names; is_a covers base types too (see KG_OBJECT).
  virtual std::string_view type_name() const { return "object"; }
  virtual bool is_a(std::string_view name) const { return name == "object"; }
  // Whether the object keeps running while a panel holds the screen (see KG_RUNS_WHILE_PAUSED);
  // derived types inherit it.
  virtual bool runs_while_paused() const { return false; }

  // Handlers, in the order of a frame (see Runtime::step).
  virtual void on_create() {}
  virtual void on_async(const AsyncEvent&) {}
  virtual void on_timer(int index) {}
  virtual void on_update() {}
  virtual void on_end_update() {}
  virtual void on_draw(Draw& d);  // default: draw the sprite as placed
  virtual void on_screen_start() {}
  virtual void on_screen_end() {}
  virtual void on_game_end() {}

  // Placement and drawing fields.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  SpriteId sprite_index = kNone;
  double image_index = 0;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  Color image_blend = kWhite;
  double image_alpha = 1;
  int depth = 0;  // larger is deeper: drawn earlier
  bool visible = true;
  bool persistent = false;  // survives a screen change
  std::array<int, kTimerCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  Runtime& rt() const { return *rt_; }
  void destroy();
  bool destroyed() const { return destroyed_; }
  bool frozen() const { return frozen_; }
  std::uint64_t id() const { return id_; }
  int sprite_width() const;  // one frame at scale 1
  int sprite_height() const;
  // Whether a layout point lies on the sprite as drawn: its hit box, scaled and rotated.
  bool contains(double px, double py) const;

 private:
  friend class Runtime;
  Runtime* rt_ = nullptr;
  std::uint64_t id_ = 0;
  int rank_ = 0;
  bool destroyed_ = false;
  bool frozen_ = false;
  bool joined_ = false;  // takes part in handler phases (from the phase after its creation)
};

}  // namespace eng

// Declares an object type's name and its base, so queries by type include derived types.
#define KG_OBJECT(NAME, BASE)                                       \
 public:                                                            \
  static constexpr std::string_view kTypeName = #NAME;              \
  std::string_view type_name() const override { return kTypeName; } \
  bool is_a(std::string_view n) const override { return n == kTypeName || BASE::is_a(n); }

// Inside a type's declaration: it and its derived types run while a panel holds the screen.
#define KG_RUNS_WHILE_PAUSED \
 public:                     \
  bool runs_while_paused() const override { return true; }
