#pragma once
// Everything the game draws goes through Canvas. The SDL canvas renders; the headless
// canvas records each call so tests can search what was drawn.
#include <array>
#include <string>

#include "engine/types.h"

namespace eng {

struct SpriteDraw {
  SpriteId sprite = kNone;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise
  Color tint = kWhite;
  double alpha = 1;
  // Part of the frame, in frame pixels; a width of -1 means the whole frame. The part is
  // placed with its top-left corner at (x, y), ignoring the origin.
  int part_left = 0, part_top = 0, part_width = -1, part_height = -1;
  friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct TextDraw {
  FontId font = kNone;
  std::string text;  // UTF-8, "#" already turned into line breaks by the caller? no: "#" breaks
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  // Corner colours: top-left, top-right, bottom-right, bottom-left.
  std::array<Color, 4> colors{kWhite, kWhite, kWhite, kWhite};
  double alpha = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;
  friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

enum class Shape { Rect, RoundRect, Triangle, Line };

struct ShapeDraw {
  Shape shape = Shape::Rect;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  bool outline = false;
  double radius = 0;  // round rectangles
  double width = 1;   // lines and outlines
  Color color = kWhite;
  double alpha = 1;
  friend bool operator==(const ShapeDraw&, const ShapeDraw&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void begin_frame() = 0;  // clears to black
  virtual void sprite(const SpriteDraw& d) = 0;
  virtual void text(const TextDraw& d) = 0;
  virtual void shape(const ShapeDraw& d) = 0;
  virtual void set_blend(BlendMode mode) = 0;
  // Copies the screen as last presented into an image; kNone when impossible.
  virtual ImageId capture_screen() = 0;
  virtual void image(ImageId id, double x, double y, double xscale, double yscale,
                     double alpha) = 0;
  virtual void free_image(ImageId id) = 0;
  virtual void end_frame() = 0;  // the frame is complete (presented or recorded)
};

}  // namespace eng

namespace eng {

// Takes every call and draws nothing: frames that are run but not shown.
class NullCanvas final : public Canvas {
 public:
  void begin_frame() override {}
  void sprite(const SpriteDraw&) override {}
  void text(const TextDraw&) override {}
  void shape(const ShapeDraw&) override {}
  void set_blend(BlendMode) override {}
  ImageId capture_screen() override { return kNone; }
  void image(ImageId, double, double, double, double, double) override {}
  void free_image(ImageId) override {}
  void end_frame() override {}
};

}  // namespace eng
