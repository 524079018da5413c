#include "tools/picturebake/strip_bake.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/picturebake/bake_error.h"

namespace picturebake {
namespace {

constexpr int kMargin = 6;
// The button's face sits 5 px above the sprite's centre (its lower edge is the raised
// side), so the picture centres on the face rather than on the sprite.
constexpr int kCentreY = kFrameHeight / 2 - 5;
constexpr int kRoomWidth = kFrameWidth - 2 * kMargin;
constexpr int kRoomHeight = 2 * std::min(kCentreY - kMargin, kFrameHeight - kMargin - kCentreY);
constexpr int kRoomTop = kCentreY - kRoomHeight / 2;

constexpr int kEmojiWidth = 160;  // the 136 px bitmap, enlarged
constexpr int kShapeWidth = 160;  // the shape's whole square canvas
constexpr int kLabelGap = 4;

constexpr Rgb kInk{90, 40, 15};
constexpr Rgb kHalo{255, 248, 232};
constexpr int kLabelSize = 30, kLabelMinSize = 20, kLabelOutline = 2;
constexpr int kDigitSize = 150, kDigitMinSize = 48;
constexpr double kDigitOutline = 0.04;  // of the size
constexpr double kUnitScale = 0.6;      // a unit beside the digits, relative to them

// A soft shadow lifts pale emoji (clouds, milk, ice) off the cream face.
constexpr int kShadowDrop = 3, kShadowBlur = 3;
constexpr float kShadowOpacity = 0.35f;

// Frames whose pictures differ must differ in at least this share of their pixels.
constexpr double kMinDifference = 0.01;

TextStyle digit_style(int size) {
  return {size, std::max(2, static_cast<int>(std::lround(size * kDigitOutline))), kInk, kHalo};
}

Image ink_only(const Image& img) {
  const Box b = ink_box(img);
  return b.empty() ? Image{} : cropped(img, b);
}

bool has_label_line(const PictureSpec& p) {
  // A label on digits is their unit, set beside them.
  return !p.label.empty() && p.kind != PictureSpec::Kind::digits;
}

std::string frame_name(const StripPlan& plan, int k) {
  return "picture " + std::to_string(k) + " (answer \"" + plan.answers[k] + "\")";
}

void draw_shadowed(Image& dst, const Image& pic, int x, int y) {
  Image shadow = painted(blurred(pic, kShadowBlur), kInk);
  for (Rgba& p : shadow.px)
    p = {p.r * kShadowOpacity, p.g * kShadowOpacity, p.b * kShadowOpacity, p.a * kShadowOpacity};
  draw_over(dst, shadow, x - 2 * kShadowBlur, y - 2 * kShadowBlur + kShadowDrop);
  draw_over(dst, pic, x, y);
}

}  // namespace

StripBaker::StripBaker(const EmojiArt& emoji, const TextArt& text, std::string shapes_dir,
                       std::string questions_file)
    : emoji_(emoji),
      text_(text),
      shapes_dir_(std::move(shapes_dir)),
      file_(std::move(questions_file)) {}

const Image& StripBaker::shape(const std::string& name) const {
  auto it = shapes_.find(name);
  if (it == shapes_.end()) {
    const auto path = std::filesystem::path(shapes_dir_) / (name + ".png");
    if (!std::filesystem::is_regular_file(path))
      throw ArtError("shape \"" + name + "\" has no picture: " + path.string() + " is missing");
    it = shapes_.emplace(name, load_png(path.string())).first;
  }
  return it->second;
}

StripBaker::Layout StripBaker::choose_layout(const StripPlan& plan,
                                             const std::string& where) const {
  Layout l;
  l.label = {kLabelSize, kLabelOutline, kInk, kHalo};
  // The widest label sets the size for all.
  for (const PictureSpec& p : plan.frames) {
    if (!has_label_line(p)) continue;
    while (ink_box(text_.render(p.label, l.label).image).width() > kRoomWidth) {
      if (--l.label.size < kLabelMinSize)
        throw BakeError(file_, where + ": label \"" + p.label + "\" is too wide for the " +
                                   "frame even at " + std::to_string(kLabelMinSize) + " px");
    }
  }
  l.label_room = kLabelGap + text_.cap_height(l.label) + text_.descender(l.label);
  // Every emoji of a strip at one scale, the unlabelled ones too.
  const bool labelled = std::any_of(plan.frames.begin(), plan.frames.end(), has_label_line);
  l.picture_room = kRoomHeight - (labelled ? l.label_room : 0);

  l.digits = digit_style(kDigitSize);
  auto digits_fit = [&] {
    for (const PictureSpec& p : plan.frames) {
      if (p.kind != PictureSpec::Kind::digits) continue;
      const Image img = digits(p, l.digits);
      if (img.w > kRoomWidth || img.h > kRoomHeight) return false;
    }
    return true;
  };
  while (!digits_fit()) {
    l.digits = digit_style(l.digits.size - 2);
    if (l.digits.size < kDigitMinSize)
      throw BakeError(file_, where + ": the digits do not fit the frame");
  }
  return l;
}

Image StripBaker::digits(const PictureSpec& picture, const TextStyle& style) const {
  // The font draws a lone degree sign small and raised already: it joins the number.
  const bool degrees = picture.label == "\xC2\xB0";
  const TextPicture number = text_.render(picture.value + (degrees ? picture.label : ""), style);
  if (picture.label.empty() || degrees) return ink_only(number.image);
  TextStyle unit_style = style;
  unit_style.size = static_cast<int>(std::lround(style.size * kUnitScale));
  unit_style.outline = std::max(2, static_cast<int>(std::lround(style.outline * kUnitScale)));
  const TextPicture unit = text_.render(picture.label, unit_style);
  const Box n = ink_box(number.image), u = ink_box(unit.image);
  // Degrees Celsius ride high like a superscript ("100°C"); other units share the baseline
  // ("36 cm").
  const bool raised = picture.label.rfind("\xC2\xB0", 0) == 0;
  const int gap = raised ? 0 : static_cast<int>(std::lround(style.size * 0.08));
  const int ux = n.x1 + 1 + gap - u.x0;
  const int uy = raised ? n.y0 - u.y0 : number.baseline - unit.baseline;
  const int left = std::min(0, ux), top = std::min(0, uy);
  Image out(std::max(number.image.w, ux + unit.image.w) - left,
            std::max(number.image.h, uy + unit.image.h) - top);
  draw_over(out, number.image, -left, -top);
  draw_over(out, unit.image, ux - left, uy - top);
  return ink_only(out);
}

Image StripBaker::art(const PictureSpec& picture, const Layout& layout,
                      const std::string& where) const {
  const bool is_emoji = picture.kind == PictureSpec::Kind::emoji;
  Image raw;
  try {
    raw = is_emoji ? emoji_.render(picture.value) : shape(picture.value);
  } catch (const ArtError& e) {
    throw BakeError(file_, where + ": " + e.what());
  }
  const Box ink = ink_box(raw);
  if (ink.empty()) throw BakeError(file_, where + ": " + picture.describe() + " draws nothing");
  // One scale for all, as the font draws emoji relative to each other; only what would
  // overflow (a row of several, a picture over a label) shrinks to fit.
  const double unit = is_emoji ? static_cast<double>(kEmojiWidth) / emoji_.glyph_width()
                               : static_cast<double>(kShapeWidth) / raw.w;
  const double scale = std::min({unit, static_cast<double>(kRoomWidth) / ink.width(),
                                 static_cast<double>(layout.picture_room) / ink.height()});
  const int w = std::max(1, static_cast<int>(std::lround(raw.w * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(raw.h * scale)));
  return ink_only(resampled(raw, w, h));
}

Image StripBaker::frame(const PictureSpec& picture, const Layout& layout,
                        const std::string& where) const {
  Image out(kFrameWidth, kFrameHeight);
  auto centred_in = [](int extent, int room) { return (room - extent) / 2; };
  if (picture.kind == PictureSpec::Kind::digits) {
    const Image pic = digits(picture, layout.digits);
    draw_over(out, pic, centred_in(pic.w, kFrameWidth),
              static_cast<int>(std::lround(kCentreY - pic.h / 2.0)));
    return out;
  }
  const Image pic = art(picture, layout, where);
  const int x = centred_in(pic.w, kFrameWidth);
  if (!has_label_line(picture)) {
    draw_shadowed(out, pic, x, static_cast<int>(std::lround(kCentreY - pic.h / 2.0)));
    return out;
  }
  // The label sits on one baseline across the strip; the picture centres in the room above.
  draw_shadowed(out, pic, x, kRoomTop + centred_in(pic.h, layout.picture_room));
  const TextPicture label = text_.render(picture.label, layout.label);
  const Box ink = ink_box(label.image);
  const int baseline = kRoomTop + kRoomHeight - text_.descender(layout.label);
  // Centred on its ink: the halo and side bearings would pull short words off centre.
  draw_over(out, label.image, centred_in(ink.width(), kFrameWidth) - ink.x0,
            baseline - label.baseline);
  return out;
}

Image StripBaker::bake(const StripPlan& plan) const {
  std::string where = "strip " + plan.name + " (entr" + (plan.entries.size() > 1 ? "ies" : "y");
  for (std::size_t i = 0; i < plan.entries.size(); ++i)
    where += (i ? ", " : " ") + std::to_string(plan.entries[i]);
  where += ")";
  const Layout layout = choose_layout(plan, where);
  std::array<Image, kFrames> frames;
  for (int k = 0; k < kFrames; ++k)
    frames[k] = frame(plan.frames[k], layout, where + ", " + frame_name(plan, k));
  for (int a = 0; a < kFrames; ++a)
    for (int b = a + 1; b < kFrames; ++b)
      if (!(plan.frames[a] == plan.frames[b]) &&
          visible_difference(frames[a], frames[b]) < kMinDifference)
        throw BakeError(file_, where + ": pictures " + std::to_string(a) + " (" +
                                   plan.frames[a].describe() + ") and " + std::to_string(b) + " (" +
                                   plan.frames[b].describe() + ") look the same");
  Image strip(kFrames * kFrameWidth, kFrameHeight);
  for (int k = 0; k < kFrames; ++k) draw_over(strip, frames[k], k * kFrameWidth, 0);
  return strip;
}

}  // namespace picturebake
