#pragma once
// Records what each frame draws, then passes it on to another canvas. Tests and the
// scenario tool search the record ("was TIME STOPPED:3 drawn, where, in which colour").
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/canvas.h"

namespace eng {

struct ImageDraw {
  ImageId image = kNone;
  double x = 0, y = 0, xscale = 1, yscale = 1, alpha = 1;
  friend bool operator==(const ImageDraw&, const ImageDraw&) = default;
};

using DrawCall = std::variant<SpriteDraw, TextDraw, ShapeDraw, ImageDraw>;

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(Canvas& next) : next_(next) {}
  // Off, calls only pass through: interactive play keeps no record.
  void set_recording(bool on) { recording_ = on; }

  void begin_frame() override;
  void sprite(const SpriteDraw& d) override;
  void text(const TextDraw& d) override;
  void shape(const ShapeDraw& d) override;
  void set_blend(BlendMode mode) override { next_.set_blend(mode); }
  ImageId capture_screen() override { return next_.capture_screen(); }
  void image(ImageId id, double x, double y, double xscale, double yscale, double alpha) override;
  void free_image(ImageId id) override { next_.free_image(id); }
  void end_frame() override;

  // The last completed frame.
  const std::vector<DrawCall>& last_frame() const { return last_; }
  std::vector<TextDraw> texts() const;
  // The first text drawn in the last frame that contains `needle`.
  std::optional<TextDraw> find_text(std::string_view needle) const;
  std::vector<SpriteDraw> sprites(SpriteId id) const;

 private:
  Canvas& next_;
  bool recording_ = true;
  std::vector<DrawCall> current_, last_;
};

}  // namespace eng
