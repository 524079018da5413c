#pragma once
// The runtime: screens, objects, the frame loop and the services the game reaches.
//
// One frame (step): deliver input and queued async notices -> countdown timers -> update ->
// end-of-frame update -> draw (deeper first) -> present -> apply destroy requests and the
// screen change. Within a phase objects run by the rank of their type, then by creation
// order. Frozen objects sit out the timers, updates and drawing, but the async notices, the
// screen's end and the game's end reach them. Objects created during a phase join from the next
// phase; queries see them at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/sound.h"
#include "engine/text.h"

namespace eng {

// What a backend hands the runtime.
struct Platform {
  Canvas* canvas = nullptr;
  SoundSystem* sound = nullptr;
  Services* services = nullptr;
  const Assets* assets = nullptr;
  std::string save_dir;
};

// The game's own shared state hangs here, so no global is needed.
class Context {
 public:
  virtual ~Context() = default;
};

struct ScreenDef {
  std::string name;
  // Objects placed on the screen, created in this order when it starts.
  std::vector<std::function<void(class Runtime&)>> placed;
  // Runs after the placed objects' creation handlers, before the screen-start handlers.
  std::function<void(class Runtime&)> start_code;
  // Drawn under every object, also while they are frozen (a sprite name; empty for none).
  std::string background;
};

class Runtime {
 public:
  explicit Runtime(Platform platform);
  ~Runtime();

  // Setup by the game.
  void set_screens(std::vector<ScreenDef> screens) { screens_ = std::move(screens); }
  void set_rank(std::function<int(std::string_view)> rank) { rank_of_ = std::move(rank); }
  void set_context(std::unique_ptr<Context> c) { context_ = std::move(c); }
  Context* context() const { return context_.get(); }

  // Starts the game on `screen` (its first screen, or any screen for tests).
  void start(int screen);
  // Runs one frame with the given input. `present` false runs every handler, draw included,
  // but the canvas discards the frame (the SDL loop uses it when it falls behind).
  void step(const InputState& input, bool present = true);

  // Screens.
  int screen() const { return screen_; }
  // The current screen's background sprite; kNone when it has none.
  SpriteId background() const { return background_; }
  int screen_count() const { return static_cast<int>(screens_.size()); }
  const std::string& screen_name(int index) const { return screens_.at(index).name; }
  const std::string& screen_name() const { return screen_name(screen_); }
  int screen_index(std::string_view name) const;  // -1 when unknown
  void goto_screen(int index);                    // at the end of this frame; last wins
  void restart_screen() { goto_screen(screen_); }
  int pending_screen() const { return next_screen_; }

  // The game ends at the end of this frame.
  void end_game() { end_requested_ = true; }
  bool end_requested() const { return end_requested_; }
  bool ended() const { return ended_; }

  // Objects. create() runs the creation handler at once and returns the object so the
  // caller can fill its fields.
  template <typename T, typename... Args>
  T* create(double x, double y, Args&&... args) {
    auto obj = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = obj.get();
    adopt(std::move(obj), x, y);
    raw->on_create();
    return raw;
  }
  template <typename T>
  T* first() const {
    T* found = nullptr;
    visit_live([&](Object& o) {
      found = dynamic_cast<T*>(&o);
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  int count() const {
    int n = 0;
    visit_live([&](Object& o) {
      if (dynamic_cast<T*>(&o)) ++n;
      return false;
    });
    return n;
  }
  template <typename T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  template <typename T, typename F>
  void each(F&& fn) const {
    visit_live([&](Object& o) {
      if (auto* t = dynamic_cast<T*>(&o)) fn(*t);
      return false;
    });
  }
  template <typename T>
  void destroy_all() const {
    each<T>([](T& t) { t.destroy(); });
  }
  // By the game's type name (derived types included), for tools and tests.
  Object* first_named(std::string_view type, int nth = 0) const;
  int count_named(std::string_view type) const;

  // Calls `fn` on each live object (not destroyed, not frozen: frozen objects are out of play),
  // joined ones first, until it returns true. Allocates nothing.
  template <typename F>
  void visit_live(F&& fn) const {
    for (const auto* list : {&objects_, &pending_})
      for (std::size_t i = 0; i < list->size(); ++i) {
        Object* o = (*list)[i].get();
        if (!o->destroyed_ && !o->frozen_ && fn(*o)) return;
      }
  }

  // The same over every object not destroyed, frozen ones included.
  template <typename F>
  void visit_all(F&& fn) const {
    for (const auto* list : {&objects_, &pending_})
      for (std::size_t i = 0; i < list->size(); ++i) {
        Object* o = (*list)[i].get();
        if (!o->destroyed_) fn(*o);
      }
  }

  void freeze(Object& o) { o.frozen_ = true; }
  void unfreeze(Object& o) { o.frozen_ = false; }

  // Services.
  const InputState& input() const { return input_; }
  SoundSystem& sound() { return *platform_.sound; }
  Services& services() { return *platform_.services; }
  const Assets& assets() const { return *platform_.assets; }
  const TextMeasure& measure() const { return measure_; }
  Draw& draw() { return draw_; }
  Random& random() { return random_; }
  const std::string& save_dir() const { return platform_.save_dir; }
  void post_async(AsyncEvent e) { async_.push_back(e); }
  long frame() const { return frame_; }

 private:
  void adopt(std::unique_ptr<Object> obj, double x, double y);
  void join_pending();
  void collect_destroyed();
  void change_screen(int index);
  // Freezing holds an object out of play, not out of the game: what ends it (the screen's end,
  // the game's end) and what the outside tells it (a service's notice, which arrives whenever
  // the outside likes) still reach it.
  static constexpr bool kFrozenToo = true;
  template <typename F>
  void phase(F&& fn, bool frozen_too = false);

  Platform platform_;
  TextMeasure measure_;
  Draw draw_;
  Random random_;
  std::unique_ptr<Context> context_;
  std::vector<ScreenDef> screens_;
  std::function<int(std::string_view)> rank_of_;
  std::vector<std::unique_ptr<Object>> objects_;  // joined, sorted by (rank, id)
  std::vector<std::unique_ptr<Object>> pending_;  // created, joining at the next phase
  std::vector<AsyncEvent> async_;
  std::vector<Object*> draw_order_;  // reused every frame
  InputState input_;
  std::uint64_t next_id_ = 1;
  int screen_ = -1;
  SpriteId background_ = kNone;
  int next_screen_ = -1;
  bool end_requested_ = false;
  bool ended_ = false;
  long frame_ = 0;
};

// Where a tap on the nth live object of `type` lands: the centre of its drawn sprite box, which
// differs from its x, y when the sprite's origin is off-centre. False when there is none.
bool object_centre(const Runtime& rt, std::string_view type, int nth, double* x, double* y);

}  // namespace eng
