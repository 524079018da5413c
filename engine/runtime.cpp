/*
 * Runs the game over two owning lists: objects_, which the phases walk in rank and id order, and
 * pending_, where adopt puts new objects until join_pending merges them. Destroying only marks an
 * object; collect_destroyed frees it between phases, after drawing, so the loops can hold raw
 * pointers. start builds a screen at once, while handlers only request a screen change or the
 * game's end, which step carries out last.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <array>

namespace eng {

// platform_ must stay declared before measure_ and draw_ in the class, as both are built from its
// canvas and assets, which must not be null.
Runtime::Runtime(Platform platform)
    : platform_(std::move(platform)),
      measure_(*platform_.assets),
      draw_(*platform_.canvas, *platform_.assets, measure_) {}

Runtime::~Runtime() = default;

int Runtime::screen_index(std::string_view name) const {
  for (std::size_t i = 0; i < screens_.size(); ++i)
    if (screens_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Runtime::goto_screen(int index) {
  if (index >= 0 && index < screen_count()) next_screen_ = index;
}

void Runtime::adopt(std::unique_ptr<Object> obj, double x, double y) {
  obj->rt_ = this;
  obj->id_ = next_id_++;
  obj->x = obj->xstart = x;
  obj->y = obj->ystart = y;
  // The rank is read once, here, so set_rank must come before the creation of objects it is to
  // order.
  obj->rank_ = rank_of_ ? rank_of_(obj->type_name()) : 0;
  pending_.push_back(std::move(obj));
}

void Runtime::join_pending() {
  if (pending_.empty()) return;
  // Pending objects may create more while joining? No: joining runs no handler.
  for (auto& obj : pending_) {
    obj->joined_ = true;
    // upper_bound keeps objects_ sorted: among ranks 1, 1, 3 a new object of rank 1 goes in after
    // both 1s, its id being higher.
    auto pos =
        std::upper_bound(objects_.begin(), objects_.end(), obj,
                         [](const std::unique_ptr<Object>& a, const std::unique_ptr<Object>& b) {
                           return a->rank_ < b->rank_ || (a->rank_ == b->rank_ && a->id_ < b->id_);
                         });
    objects_.insert(pos, std::move(obj));
  }
  pending_.clear();
}

void Runtime::collect_destroyed() {
  auto dead = [](const std::unique_ptr<Object>& o) { return o->destroyed_; };
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), dead), objects_.end());
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), dead), pending_.end());
}

Object* Runtime::first_named(std::string_view type, int nth) const {
  Object* found = nullptr;
  visit_live([&](Object& o) {
    // nth drops only on a matching type, so nth 2 passes two matches and finds the third.
    if (o.is_a(type) && nth-- == 0) found = &o;
    return found != nullptr;
  });
  return found;
}

int Runtime::count_named(std::string_view type) const {
  int n = 0;
  visit_live([&](Object& o) {
    if (o.is_a(type)) ++n;
    return false;
  });
  return n;
}

// Runs `fn` on every joined, live object in rank and creation order. Objects created by a
// handler wait in pending_ until the phase is over; the list is not touched meanwhile.
template <typename F>
void Runtime::phase(F&& fn, bool frozen_too) {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (!o->destroyed_ && (frozen_too || !o->frozen_)) fn(*o);
  }
  join_pending();
}

void Runtime::change_screen(int index) {
  if (screen_ >= 0) {
    phase([](Object& o) { o.on_screen_end(); }, kFrozenToo);
    for (auto& o : objects_)
      if (!o->persistent) o->destroyed_ = true;
    for (auto& o : pending_)
      if (!o->persistent) o->destroyed_ = true;
    collect_destroyed();
  }
  screen_ = index;
  // Cleared after the end handlers, so a goto_screen made by them is dropped; one made while the
  // new screen is built waits for the end of the next step.
  next_screen_ = -1;
  const ScreenDef& def = screens_.at(index);
  background_ = def.background.empty() ? kNone : assets().need_sprite(def.background);
  for (const auto& place : def.placed) place(*this);
  if (def.start_code) def.start_code(*this);
  // Without this join the objects just created would miss on_screen_start.
  join_pending();
  phase([](Object& o) { o.on_screen_start(); });
}

void Runtime::start(int screen) {
  objects_.clear();
  pending_.clear();
  screen_ = -1;
  ended_ = end_requested_ = false;
  change_screen(screen);
}

void Runtime::step(const InputState& input, bool present) {
  if (ended_) return;
  input_ = input;
  join_pending();
  if (!async_.empty()) {
    std::vector<AsyncEvent> events;
    // Swapped out first, so a notice posted by a handler waits for the next frame.
    events.swap(async_);
    for (const AsyncEvent& e : events) phase([&](Object& o) { o.on_async(e); }, kFrozenToo);
  }
  phase([](Object& o) {
    // Only timers running when the phase began tick: one set by another timer's handler in
    // this frame takes its first tick in the next frame, like any other.
    std::array<bool, kTimerCount> running{};
    for (int i = 0; i < kTimerCount; ++i) running[i] = o.alarm[i] > 0;
    for (int i = 0; i < kTimerCount; ++i) {
      // A timer set to 3 in on_update fires in the third frame after. It already reads -1 when
      // on_timer runs, so the handler can set it again. The second test for > 0 respects a timer
      // cancelled by an earlier one's handler.
      if (running[i] && o.alarm[i] > 0 && --o.alarm[i] == 0) {
        o.alarm[i] = -1;
        o.on_timer(i);
        if (o.destroyed_ || o.frozen_) return;
      }
    }
  });
  phase([](Object& o) { o.on_update(); });
  phase([](Object& o) { o.on_end_update(); });

  NullCanvas sink;
  draw_.set_target(present ? nullptr : &sink);
  draw_.canvas().begin_frame();
  if (background_ != kNone) {
    draw_.reset();
    draw_.sprite(background_, 0, 0, 0);
  }
  std::vector<Object*>& order = draw_order_;
  order.clear();
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->frozen_ && o->visible) order.push_back(o.get());
  std::sort(order.begin(), order.end(), [](const Object* a, const Object* b) {
    if (a->depth != b->depth) return a->depth > b->depth;
    return a->id_ < b->id_;
  });
  // Tested again because an earlier on_draw may have destroyed or frozen an object still in the
  // list.
  for (Object* o : order)
    if (!o->destroyed_ && !o->frozen_) {
      draw_.reset();
      o->on_draw(draw_);
    }
  join_pending();
  draw_.canvas().end_frame();
  // sink is a local, so the target must be cleared before step returns.
  draw_.set_target(nullptr);
  platform_.sound->step_frame();
  ++frame_;

  collect_destroyed();
  // The game's end wins over a pending screen change.
  if (end_requested_) {
    phase([](Object& o) { o.on_game_end(); }, kFrozenToo);
    ended_ = true;
    platform_.services->end_program();
    return;
  }
  if (next_screen_ >= 0) change_screen(next_screen_);
}

// Leaves *x and *y untouched when it returns false.
bool object_centre(const Runtime& rt, std::string_view type, int nth, double* x, double* y) {
  const Object* o = rt.first_named(type, nth);
  if (!o) return false;
  *x = o->x;
  *y = o->y;
  if (o->sprite_index != kNone) {
    const auto& s = rt.assets().sprite_info(o->sprite_index);
    double cx = (s.bbox.left + s.bbox.right + 1) / 2 - s.xorigin;
    double cy = (s.bbox.top + s.bbox.bottom + 1) / 2 - s.yorigin;
    *x += cx * o->image_xscale;
    *y += cy * o->image_yscale;
  }
  return true;
}

}  // namespace eng
