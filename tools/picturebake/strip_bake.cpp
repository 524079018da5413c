#include "tools/picturebake/strip_bake.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/picturebake/bake_error.h"

namespace picturebake {
namespace {

constexpr int kLabelGap = 4;

constexpr Rgb kInk{90, 40, 15};
constexpr Rgb kHalo{255, 248, 232};
constexpr int kLabelOutline = 2;
constexpr int kDigitMinSize = 40;
constexpr double kDigitOutline = 0.04;  // of the size
constexpr double kUnitScale = 0.6;      // a unit beside the digits, relative to them
constexpr double kInsideScale = 0.42;   // a text inside a shape, relative to the shape's canvas
constexpr int kSceneTextSize = 160;     // a scene's text is drawn this large, then scaled

// A soft shadow lifts pale emoji (clouds, milk, ice) off the cream face.
constexpr int kShadowDrop = 3, kShadowBlur = 3;
constexpr float kShadowOpacity = 0.35f;

// The level card: a pale face with a thin warm rim, a little inside the frame so that
// neighbouring cards stand apart.
constexpr Rgb kCardFace{255, 251, 240};
constexpr Rgb kCardRim{196, 150, 104};
constexpr double kCardInset = 0.025, kCardRadius = 0.12, kCardRimWidth = 0.015;  // of the side

// Answer frames whose pictures differ must differ in at least this share of their pixels.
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

// Digits and texts are drawn in the font; emoji and shapes are art scaled into the room.
bool is_lettering(const PictureSpec& p) {
  return p.kind == PictureSpec::Kind::digits || p.kind == PictureSpec::Kind::text;
}

void draw_shadowed(Image& dst, const Image& pic, int x, int y) {
  Image shadow = painted(blurred(pic, kShadowBlur), kInk);
  for (Rgba& p : shadow.px)
    p = {p.r * kShadowOpacity, p.g * kShadowOpacity, p.b * kShadowOpacity, p.a * kShadowOpacity};
  draw_over(dst, shadow, x - 2 * kShadowBlur, y - 2 * kShadowBlur + kShadowDrop);
  draw_over(dst, pic, x, y);
}

// Coverage of a rounded rectangle at pixel (x, y), smoothed over one pixel.
float rounded_cover(double x, double y, double x0, double y0, double x1, double y1, double r) {
  const double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  const double d = std::hypot(x - cx, y - cy) - r;  // negative inside
  return static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
}

Image card(int w, int h) {
  const double side = std::min(w, h);
  const double inset = side * kCardInset, radius = side * kCardRadius;
  const double rim = std::max(1.5, side * kCardRimWidth);
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const float outer = rounded_cover(px, py, inset, inset, w - inset, h - inset, radius);
      const float inner = rounded_cover(px, py, inset + rim, inset + rim, w - inset - rim,
                                        h - inset - rim, std::max(0.0, radius - rim));
      auto mix = [&](std::uint8_t face, std::uint8_t edge) {
        return (face * inner + edge * (outer - inner)) / 255.f;
      };
      out.at(x, y) = {mix(kCardFace.r, kCardRim.r), mix(kCardFace.g, kCardRim.g),
                      mix(kCardFace.b, kCardRim.b), outer};
    }
  return out;
}

std::string strip_where(const StripPlan& plan) {
  std::string where = "strip " + plan.name + " (entr" + (plan.entries.size() > 1 ? "ies" : "y");
  for (std::size_t i = 0; i < plan.entries.size(); ++i)
    where += (i ? ", " : " ") + std::to_string(plan.entries[i]);
  return where + ")";
}

Image mirrored(const Image& img) {
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) out.at(img.w - 1 - x, y) = img.at(x, y);
  return out;
}

Image side_by_side(const std::vector<Image>& frames) {
  Image strip(static_cast<int>(frames.size()) * frames.front().w, frames.front().h);
  for (std::size_t k = 0; k < frames.size(); ++k)
    draw_over(strip, frames[k], static_cast<int>(k) * frames.front().w, 0);
  return strip;
}

}  // namespace

FrameStyle answer_frame() {
  FrameStyle f;
  f.width = kFrameWidth;
  f.height = kFrameHeight;
  // The button's face sits 5 px above the sprite's centre (its lower edge is the raised
  // side), so the picture centres on the face rather than on the sprite.
  f.centre_y = kFrameHeight / 2 - 5;
  f.margin = 6;
  f.emoji_width = 160;  // the 136 px bitmap, enlarged
  f.shape_width = 160;
  f.label_size = 30;
  f.label_min_size = 20;
  f.digit_size = 150;
  return f;
}

FrameStyle level_frame(int side) {
  auto part = [side](double share) { return static_cast<int>(std::lround(side * share)); };
  FrameStyle f;
  f.width = f.height = side;
  f.centre_y = side / 2;
  f.margin = std::max(6, part(0.08));  // clear of the card's rim
  f.emoji_width = part(0.78);
  f.shape_width = part(0.84);
  f.label_size = std::max(16, part(0.15));
  f.label_min_size = std::max(13, part(0.1));
  f.digit_size = part(0.72);
  f.card = true;
  return f;
}

StripBaker::StripBaker(const EmojiArt& emoji, const TextArt& text, std::string shapes_dir,
                       std::string list_file)
    : emoji_(emoji), text_(text), shapes_dir_(std::move(shapes_dir)), file_(std::move(list_file)) {}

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

StripBaker::Layout StripBaker::choose_layout(const FrameStyle& frame,
                                             const std::vector<PictureSpec>& pictures,
                                             const std::string& where) const {
  Layout l;
  l.frame = frame;
  l.room_width = frame.width - 2 * frame.margin;
  l.room_height =
      2 * std::min(frame.centre_y - frame.margin, frame.height - frame.margin - frame.centre_y);
  l.room_top = frame.centre_y - l.room_height / 2;
  l.label = {frame.label_size, kLabelOutline, kInk, kHalo};
  // The widest label sets the size for all.
  for (const PictureSpec& p : pictures) {
    if (!has_label_line(p)) continue;
    while (ink_box(text_.render(p.label, l.label).image).width() > l.room_width) {
      if (--l.label.size < frame.label_min_size)
        throw BakeError(file_, where + ": label \"" + p.label + "\" is too wide for the " +
                                   "frame even at " + std::to_string(frame.label_min_size) + " px");
    }
  }
  l.label_room = kLabelGap + text_.cap_height(l.label) + text_.descender(l.label);
  // Every emoji of a strip at one scale, the unlabelled ones too.
  const bool labelled = std::any_of(pictures.begin(), pictures.end(), has_label_line);
  l.picture_room = l.room_height - (labelled ? l.label_room : 0);

  l.digits = digit_style(frame.digit_size);
  auto lettering_fits = [&] {
    for (const PictureSpec& p : pictures) {
      if (!is_lettering(p)) continue;
      Image img;
      try {
        img = digits(p, l.digits);
      } catch (const ArtError& e) {
        throw ArtError(p.describe() + ": " + e.what());
      }
      const int room = has_label_line(p) ? l.picture_room : l.room_height;
      if (img.w > l.room_width || img.h > room) return false;
    }
    return true;
  };
  while (!lettering_fits()) {
    l.digits = digit_style(l.digits.size - 2);
    if (l.digits.size < kDigitMinSize)
      throw BakeError(file_, where + ": the digits or texts do not fit the frame");
  }
  return l;
}

Image StripBaker::digits(const PictureSpec& picture, const TextStyle& style) const {
  // The font draws a lone degree sign small and raised already: it joins the number.
  const bool degrees = picture.label == "\xC2\xB0";
  const TextPicture number = text_.render(picture.value + (degrees ? picture.label : ""), style);
  if (picture.label.empty() || degrees || picture.kind == PictureSpec::Kind::text)
    return ink_only(number.image);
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

Image StripBaker::scene(const PictureSpec& picture, const Layout& layout,
                        const std::string& where) const {
  const int room = std::min(layout.room_width, layout.picture_room);
  Image out(room, room);
  for (std::size_t k = 0; k < picture.layers.size(); ++k) {
    const SceneLayer& l = picture.layers[k];
    const std::string part = where + ", scene part " + std::to_string(k) + " \"" + l.value + "\"";
    Image raw;
    try {
      if (l.kind == SceneLayer::Kind::emoji)
        raw = emoji_.render(l.value);
      else if (l.kind == SceneLayer::Kind::shape)
        raw = shape(l.value);
      else
        raw = text_.render(l.value, digit_style(kSceneTextSize)).image;
    } catch (const ArtError& e) {
      throw BakeError(file_, part + ": " + e.what());
    }
    const Box ink = ink_box(raw);
    if (ink.empty()) throw BakeError(file_, part + " draws nothing");
    Image piece = cropped(raw, ink);
    if (l.flip) piece = mirrored(piece);
    // The larger side of what the part draws takes its share of the room.
    const double scale = l.size * room / std::max(piece.w, piece.h);
    const int w = std::max(1, static_cast<int>(std::lround(piece.w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(piece.h * scale)));
    draw_over(out, resampled(piece, w, h), static_cast<int>(std::lround(l.x * room - w / 2.0)),
              static_cast<int>(std::lround(l.y * room - h / 2.0)));
  }
  return out;
}

Image StripBaker::art(const PictureSpec& picture, const Layout& layout,
                      const std::string& where) const {
  if (picture.kind == PictureSpec::Kind::scene) return scene(picture, layout, where);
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
  const double unit = is_emoji
                          ? static_cast<double>(layout.frame.emoji_width) / emoji_.glyph_width()
                          : static_cast<double>(layout.frame.shape_width) / raw.w;
  const double scale = std::min({unit, static_cast<double>(layout.room_width) / ink.width(),
                                 static_cast<double>(layout.picture_room) / ink.height()});
  const int w = std::max(1, static_cast<int>(std::lround(raw.w * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(raw.h * scale)));
  Image scaled = resampled(raw, w, h);
  if (!picture.inside.empty()) {
    // Shapes made to hold a text (the magnifier's lens) have its middle at their centre.
    const TextPicture t = text_.render(
        picture.inside, digit_style(std::max(12, static_cast<int>(std::lround(w * kInsideScale)))));
    const Box tb = ink_box(t.image);
    draw_over(scaled, t.image, (w - tb.width()) / 2 - tb.x0, (h - tb.height()) / 2 - tb.y0);
  }
  return ink_only(scaled);
}

Image StripBaker::frame(const PictureSpec& picture, const Layout& layout,
                        const std::string& where) const {
  const FrameStyle& f = layout.frame;
  Image out = f.card ? card(f.width, f.height) : Image(f.width, f.height);
  auto centred_in = [](int extent, int room) { return (room - extent) / 2; };
  auto centred_on = [](int extent, int centre) {
    return static_cast<int>(std::lround(centre - extent / 2.0));
  };
  const bool labelled = has_label_line(picture);
  const Image pic =
      is_lettering(picture) ? digits(picture, layout.digits) : art(picture, layout, where);
  const int x = centred_in(pic.w, f.width);
  const int y = labelled ? layout.room_top + centred_in(pic.h, layout.picture_room)
                         : centred_on(pic.h, f.centre_y);
  if (is_lettering(picture))
    draw_over(out, pic, x, y);
  else
    draw_shadowed(out, pic, x, y);
  if (!labelled) return out;
  // The label sits on one baseline across the strip; the picture centres in the room above.
  const TextPicture label = text_.render(picture.label, layout.label);
  const Box ink = ink_box(label.image);
  const int baseline = layout.room_top + layout.room_height - text_.descender(layout.label);
  // Centred on its ink: the halo and side bearings would pull short words off centre.
  draw_over(out, label.image, centred_in(ink.width(), f.width) - ink.x0, baseline - label.baseline);
  return out;
}

std::vector<Image> StripBaker::frames(const FrameStyle& frame,
                                      const std::vector<PictureSpec>& pictures,
                                      const std::vector<std::string>& names,
                                      const std::string& where) const {
  try {
    const Layout layout = choose_layout(frame, pictures, where);
    std::vector<Image> out;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
      try {
        out.push_back(this->frame(pictures[k], layout, where + ", " + names[k]));
      } catch (const ArtError& e) {
        throw BakeError(file_, where + ", " + names[k] + ": " + e.what());
      }
    }
    return out;
  } catch (const ArtError& e) {  // a label or text the face cannot draw, found while measuring
    throw BakeError(file_, where + ": " + e.what());
  }
}

Image StripBaker::bake(const StripPlan& plan) const {
  const std::string where = strip_where(plan);
  const std::vector<PictureSpec> pictures(plan.frames.begin(), plan.frames.end());
  std::vector<std::string> names;
  for (int k = 0; k < kFrames; ++k)
    names.push_back("picture " + std::to_string(k) + " (answer \"" + plan.answers[k] + "\")");
  const std::vector<Image> frames = this->frames(answer_frame(), pictures, names, where);
  for (int a = 0; a < kFrames; ++a)
    for (int b = a + 1; b < kFrames; ++b)
      if (!(plan.frames[a] == plan.frames[b]) &&
          visible_difference(frames[a], frames[b]) < kMinDifference)
        throw BakeError(file_, where + ": pictures " + std::to_string(a) + " (" +
                                   plan.frames[a].describe() + ") and " + std::to_string(b) + " (" +
                                   plan.frames[b].describe() + ") look the same");
  return side_by_side(frames);
}

Image StripBaker::bake(const LevelStrip& strip) const {
  const std::string where = "strip " + strip.name + " (" + strip.screen + ")";
  std::vector<std::string> names;
  for (std::size_t k = 0; k < strip.pictures.size(); ++k)
    names.push_back("picture " + std::to_string(k) + " (" + strip.pictures[k].describe() + ")");
  const int side = level_frame_side(strip);
  return side_by_side(frames(level_frame(side), strip.pictures, names, where));
}

}  // namespace picturebake
