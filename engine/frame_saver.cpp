#include "engine/frame_saver.h"

#include <utility>

namespace eng {

void FrameSaver::send(const Call& c, Canvas& to) {
  if (auto* s = std::get_if<SpriteDraw>(&c))
    to.sprite(*s);
  else if (auto* t = std::get_if<TextDraw>(&c))
    to.text(*t);
  else if (auto* sh = std::get_if<ShapeDraw>(&c))
    to.shape(*sh);
  else if (auto* i = std::get_if<ImageDraw>(&c))
    to.image(i->image, i->x, i->y, i->xscale, i->yscale, i->alpha);
  else if (auto* b = std::get_if<BlendMode>(&c))
    to.set_blend(*b);
}

void FrameSaver::replay(Canvas& to) const {
  for (std::size_t i = 0; i < shown_count_; ++i) send(shown_[i], to);
}

void FrameSaver::begin_frame() {
  count_ = 0;
  live_ = false;
  if (stale_ || !enabled_) {
    stale_ = false;
    go_live();
  }
}

void FrameSaver::go_live() {
  live_ = true;
  next_.begin_frame();
  if (drawing_.size() < count_) drawing_.resize(count_);
  for (std::size_t i = 0; i < count_; ++i) {
    drawing_[i] = shown_[i];
    send(drawing_[i], next_);
  }
}

ImageId FrameSaver::capture_screen() {
  // The new image may take the id of a freed one: a call naming it no longer says its pixels.
  stale_ = true;
  return next_.capture_screen();
}

void FrameSaver::end_frame() {
  if (!live_) {
    if (count_ == shown_count_ && !stale_) {
      ++skipped_;
      return;
    }
    go_live();  // fewer calls than the last frame, or a capture made during this one
  }
  std::swap(shown_, drawing_);
  shown_count_ = count_;
  live_ = false;
  ++drawn_;
  next_.end_frame();
}

}  // namespace eng
