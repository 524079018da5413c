#pragma once
// Draws a frame only when it differs from the one on screen. A still screen then costs its
// logic and one comparison per call, not a render and a present 60 times a second.
//
// Calls are compared, as they come, with those of the last presented frame. While they
// match, nothing reaches the next canvas. At the first difference the frame begins there,
// the matching calls are replayed and the rest pass straight on; a frame that ends matching
// every call is neither drawn nor presented. What a call's pixels depend on beyond its own
// values must invalidate: a new capture (an image id may be reused), or the window losing
// what it showed (exposed, resized, restored, targets lost).
#include <cstddef>
#include <variant>
#include <vector>

#include "engine/canvas.h"
#include "engine/recording_canvas.h"

namespace eng {

class FrameSaver final : public Canvas {
 public:
  explicit FrameSaver(Canvas& next) : next_(next) {}

  // Off, every frame is drawn: the same pixels, for comparing.
  void set_enabled(bool on) { enabled_ = on; }
  // The next frame is drawn whatever it holds.
  void invalidate() { stale_ = true; }
  // The last presented frame's calls again, onto `to` (which has begun its frame).
  void replay(Canvas& to) const;

  long frames_drawn() const { return drawn_; }
  long frames_skipped() const { return skipped_; }

  void begin_frame() override;
  void sprite(const SpriteDraw& d) override { take(d); }
  void text(const TextDraw& d) override { take(d); }
  void shape(const ShapeDraw& d) override { take(d); }
  void set_blend(BlendMode mode) override { take(mode); }
  ImageId capture_screen() override;
  void image(ImageId id, double x, double y, double xscale, double yscale, double alpha) override {
    take(ImageDraw{id, x, y, xscale, yscale, alpha});
  }
  void free_image(ImageId id) override { next_.free_image(id); }
  void end_frame() override;

 private:
  using Call = std::variant<SpriteDraw, TextDraw, ShapeDraw, ImageDraw, BlendMode>;

  template <typename T>
  void take(const T& call);
  // Begins the frame on the next canvas with the calls matched so far.
  void go_live();
  static void send(const Call& c, Canvas& to);

  Canvas& next_;
  // Both lists keep their elements past the count, so a settled screen reuses their storage.
  std::vector<Call> shown_, drawing_;
  std::size_t shown_count_ = 0, count_ = 0;
  bool live_ = false;  // the next canvas has begun this frame
  bool stale_ = true;  // what is on screen cannot be trusted
  bool enabled_ = true;
  long drawn_ = 0, skipped_ = 0;
};

template <typename T>
void FrameSaver::take(const T& call) {
  if (!live_) {
    if (count_ < shown_count_) {
      const T* same = std::get_if<T>(&shown_[count_]);
      if (same && *same == call) {
        ++count_;
        return;
      }
    }
    go_live();
  }
  if (count_ < drawing_.size())
    drawing_[count_] = call;
  else
    drawing_.emplace_back(call);
  ++count_;
  send(drawing_[count_ - 1], next_);
}

}  // namespace eng
