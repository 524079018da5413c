#pragma once
// The drawing state the game's draw handlers work with: current font, colour, opacity and
// alignment, as the game's own drawing code expects, over one Canvas.
#include <string_view>

#include "engine/canvas.h"
#include "engine/text.h"

namespace eng {

class Draw {
 public:
  Draw(Canvas& canvas, const Assets& assets, const TextMeasure& measure)
      : canvas_(canvas), target_(&canvas), assets_(assets), measure_(measure) {}

  // Where draw calls go: the real canvas, or a sink while a frame is not presented.
  Canvas& canvas() { return *target_; }
  void set_target(Canvas* target) { target_ = target ? target : &canvas_; }
  const Assets& assets() const { return assets_; }
  const TextMeasure& measure() const { return measure_; }

  // Current state.
  void set_font(FontId f) { font_ = f; }
  void set_color(Color c) { color_ = c; }
  void set_alpha(double a) { alpha_ = a; }
  void set_halign(HAlign h) { halign_ = h; }
  void set_valign(VAlign v) { valign_ = v; }
  void set_align(HAlign h, VAlign v) {
    halign_ = h;
    valign_ = v;
  }
  FontId font() const { return font_; }
  Color color() const { return color_; }
  double alpha() const { return alpha_; }
  // Back to white, opaque, left/top and the default font; every draw handler starts so.
  void reset() {
    font_ = default_font_;
    color_ = kWhite;
    alpha_ = 1;
    halign_ = HAlign::Left;
    valign_ = VAlign::Top;
  }
  void set_default_font(FontId f) { default_font_ = font_ = f; }

  // Sprites.
  void sprite(SpriteId s, double frame, double x, double y) {
    sprite_ext(s, frame, x, y, 1, 1, 0, kWhite, alpha_);
  }
  void sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                  double angle, Color tint, double alpha);
  // A part of a frame with its top-left corner at (x, y); a width of -1 is the whole frame
  // (then drawn by its origin, turned by `angle`).
  void sprite_part(SpriteId s, double frame, int left, int top, int width, int height, double x,
                   double y, double xscale, double yscale, Color tint, double alpha,
                   double angle = 0);

  // Shapes, in the current colour and opacity.
  void rect(double x1, double y1, double x2, double y2, bool outline);
  // An outline is `width` pixels wide, inside the corners given.
  void round_rect(double x1, double y1, double x2, double y2, double radius, bool outline,
                  double width = 1);
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
  void line(double x1, double y1, double x2, double y2, double width = 1);
  void set_blend(BlendMode m) { target_->set_blend(m); }

  // Text in the current font, colour, opacity and alignment.
  void text(double x, double y, std::string_view s);
  void text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                        double angle);
  // Four corner colours: top-left, top-right, bottom-right, bottom-left.
  void text_color(double x, double y, std::string_view s, Color c1, Color c2, Color c3, Color c4,
                  double alpha);
  double text_width(std::string_view s) const { return measure_.width(font_, s); }
  double text_height(std::string_view s) const { return measure_.height(font_, s); }
  std::string wrap(std::string_view s, double width) const {
    return scr_wrap(measure_, font_, s, width);
  }

  // Screen capture.
  ImageId capture() { return canvas_.capture_screen(); }
  void image(ImageId id, double x, double y, double xscale, double yscale, double alpha) {
    target_->image(id, x, y, xscale, yscale, alpha);
  }
  void free_image(ImageId id) {
    if (id != kNone) canvas_.free_image(id);
  }

 private:
  void put_text(double x, double y, std::string_view s, const std::array<Color, 4>& colors,
                double alpha, double xscale, double yscale, double angle);

  Canvas& canvas_;
  Canvas* target_;
  const Assets& assets_;
  const TextMeasure& measure_;
  FontId font_ = kNone;
  FontId default_font_ = kNone;
  Color color_ = kWhite;
  double alpha_ = 1;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
};

}  // namespace eng
