#include "tools/picturebake/emoji_art.h"

#include <stdexcept>

#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/emoji_text.h"

namespace picturebake {
namespace {

// The bitmap strike is fixed; any size selects it.
constexpr int kEmojiPointSize = 109;

bool same_pixels(const Image& a, const Image& b) {
  return a.w == b.w && a.h == b.h && visible_difference(a, b) == 0;
}

}  // namespace

EmojiArt::EmojiArt(const std::string& font_path)
    : path_(font_path), font_(open_font(font_path, kEmojiPointSize)) {
  try {
    glyph_width_ = render_one("\xF0\x9F\x98\x80").w;
    // No region has the code AA, so this is the font's picture for a flag it does not know.
    unknown_flag_ = render_one("\xF0\x9F\x87\xA6\xF0\x9F\x87\xA6");
  } catch (const ArtError& e) {
    throw BakeError(path_, e.what());
  }
  if (glyph_width_ <= 0) throw BakeError(path_, "draws no emoji");
}

Image EmojiArt::render_one(const std::string& utf8) const {
  SurfacePtr s(TTF_RenderUTF8_Blended(font_.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!s) throw ArtError("emoji \"" + utf8 + "\" cannot be drawn: " + TTF_GetError());
  return image_from_surface(s.get(), path_);
}

Image EmojiArt::render(const std::string& emoji) const {
  std::vector<EmojiCluster> clusters;
  try {
    clusters = split_emoji(emoji);
  } catch (const std::invalid_argument& e) {
    throw ArtError("emoji \"" + emoji + "\" " + e.what());
  }
  std::vector<Image> pictures;
  int width = 0, height = 0;
  for (const EmojiCluster& c : clusters) {
    const std::string what = "emoji \"" + c.utf8 + "\"";
    for (char32_t cp : c.code_points)
      if (!is_modifier_only(cp) && !TTF_GlyphIsProvided32(font_.get(), cp))
        throw ArtError(what + " needs " + bakecommon::code_point_name(cp) +
                       ", which Noto Color Emoji does not have");
    Image img = render_one(c.utf8);
    if (ink_box(img).empty()) throw ArtError(what + " draws nothing in Noto Color Emoji");
    // More than one glyph wide: the font has the parts but not the sequence that joins them.
    if (img.w > glyph_width_)
      throw ArtError(what + " is not one picture in Noto Color Emoji (drawn " +
                     std::to_string(img.w / glyph_width_) + " glyphs wide)");
    if (c.flag && same_pixels(img, unknown_flag_))
      throw ArtError(what + " is a flag Noto Color Emoji does not know");
    width += img.w;
    height = std::max(height, img.h);
    pictures.push_back(std::move(img));
  }
  Image row(width, height);
  int x = 0;
  for (const Image& p : pictures) {
    draw_over(row, p, x, 0);
    x += p.w;
  }
  return row;
}

}  // namespace picturebake
