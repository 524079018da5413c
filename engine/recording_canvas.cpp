/*
 * Draw calls are stored in current_ while recording is on and forwarded either way. end_frame
 * turns current_ into last_, which the searches read, so they see the finished frame and never the
 * one being drawn.
 */
#include "engine/recording_canvas.h"

namespace eng {

void RecordingCanvas::begin_frame() {
  current_.clear();
  next_.begin_frame();
}

void RecordingCanvas::sprite(const SpriteDraw& d) {
  if (recording_) current_.emplace_back(d);
  next_.sprite(d);
}

void RecordingCanvas::text(const TextDraw& d) {
  if (recording_) current_.emplace_back(d);
  next_.text(d);
}

void RecordingCanvas::shape(const ShapeDraw& d) {
  if (recording_) current_.emplace_back(d);
  next_.shape(d);
}

void RecordingCanvas::image(ImageId id, double x, double y, double xscale, double yscale,
                            double alpha) {
  if (recording_) current_.emplace_back(ImageDraw{id, x, y, xscale, yscale, alpha});
  next_.image(id, x, y, xscale, yscale, alpha);
}

void RecordingCanvas::end_frame() {
  // The swap also hands the old record's storage to the next frame. After a frame with recording
  // off throughout, last_ is empty.
  last_.swap(current_);
  current_.clear();
  next_.end_frame();
}

std::vector<TextDraw> RecordingCanvas::texts() const {
  std::vector<TextDraw> out;
  for (const auto& c : last_)
    if (auto* t = std::get_if<TextDraw>(&c)) out.push_back(*t);
  return out;
}

// Searches in draw order and returns a copy; an empty needle matches the first text.
std::optional<TextDraw> RecordingCanvas::find_text(std::string_view needle) const {
  for (const auto& c : last_)
    if (auto* t = std::get_if<TextDraw>(&c))
      if (t->text.find(needle) != std::string::npos) return *t;
  return std::nullopt;
}

std::vector<SpriteDraw> RecordingCanvas::sprites(SpriteId id) const {
  std::vector<SpriteDraw> out;
  for (const auto& c : last_)
    if (auto* s = std::get_if<SpriteDraw>(&c))
      if (s->sprite == id) out.push_back(*s);
  return out;
}

}  // namespace eng
