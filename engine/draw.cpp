/*
 * Turns draw calls into sprite, shape and text records and passes them to the current target.
 * Sprites go through sprite_part and text through put_text, so the checks that drop a call stand
 * in one place for each. Shapes take the current colour and opacity, and text takes the current
 * font and alignment. That state lasts from call to call until it is changed or reset, so a font
 * must be set before text is drawn.
 */
#include "engine/draw.h"

#include <cmath>

namespace eng {

namespace {
// Wraps a frame number into the strip. floor rounds down where the cast alone would round towards
// zero: with 4 frames, 5.7 gives 5 and then 1, while -0.5 gives -1 and then 3.
int frame_of(const Assets& assets, SpriteId s, double frame) {
  int frames = assets.sprite_info(s).frames;
  int f = static_cast<int>(std::floor(frame));
  f %= frames;
  return f < 0 ? f + frames : f;
}
}  // namespace

void Draw::sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                      double angle, Color tint, double alpha) {
  sprite_part(s, frame, 0, 0, -1, -1, x, y, xscale, yscale, tint, alpha, angle);
}

void Draw::sprite_part(SpriteId s, double frame, int left, int top, int width, int height, double x,
                       double y, double xscale, double yscale, Color tint, double alpha,
                       double angle) {
  // Ids outside the table are dropped before frame_of uses them as an index. A width of -1 passes,
  // as it asks for the whole frame.
  if (s < 0 || s >= assets_.sprite_count() || width == 0 || height == 0) return;
  SpriteDraw d;
  d.sprite = s;
  d.frame = frame_of(assets_, s, frame);
  d.x = x;
  d.y = y;
  d.xscale = xscale;
  d.yscale = yscale;
  d.angle = angle;
  d.tint = tint;
  d.alpha = alpha;
  d.part_left = left;
  d.part_top = top;
  d.part_width = width;
  d.part_height = height;
  target_->sprite(d);
}

void Draw::rect(double x1, double y1, double x2, double y2, bool outline) {
  ShapeDraw d{Shape::Rect, x1, y1, x2, y2, 0, 0, outline, 0, 1, color_, alpha_};
  target_->shape(d);
}

void Draw::round_rect(double x1, double y1, double x2, double y2, double radius, bool outline,
                      double width) {
  ShapeDraw d{Shape::RoundRect, x1, y1, x2, y2, 0, 0, outline, radius, width, color_, alpha_};
  target_->shape(d);
}

void Draw::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                    bool outline) {
  ShapeDraw d{Shape::Triangle, x1, y1, x2, y2, x3, y3, outline, 0, 1, color_, alpha_};
  target_->shape(d);
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
  ShapeDraw d{Shape::Line, x1, y1, x2, y2, 0, 0, false, 0, width, color_, alpha_};
  target_->shape(d);
}

void Draw::text(double x, double y, std::string_view s) {
  put_text(x, y, s, {color_, color_, color_, color_}, alpha_, 1, 1, 0);
}

void Draw::text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                            double angle) {
  put_text(x, y, s, {color_, color_, color_, color_}, alpha_, xscale, yscale, angle);
}

// The colours and alpha given here replace the current ones, while font and alignment still come
// from the state.
void Draw::text_color(double x, double y, std::string_view s, Color c1, Color c2, Color c3,
                      Color c4, double alpha) {
  put_text(x, y, s, {c1, c2, c3, c4}, alpha, 1, 1, 0);
}

void Draw::put_text(double x, double y, std::string_view s, const std::array<Color, 4>& colors,
                    double alpha, double xscale, double yscale, double angle) {
  // With no font set or nothing to write, no record reaches the target.
  if (font_ == kNone || s.empty()) return;
  TextDraw d;
  d.font = font_;
  d.text = std::string(s);
  d.x = x;
  d.y = y;
  d.halign = halign_;
  d.valign = valign_;
  d.colors = colors;
  d.alpha = alpha;
  d.xscale = xscale;
  d.yscale = yscale;
  d.angle = angle;
  target_->text(d);
}

}  // namespace eng
