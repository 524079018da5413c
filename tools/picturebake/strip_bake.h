#pragma once
// Composes one strip: four frames side by side, each a picture large and centred with its
// label under it, on a transparent ground (the answer button is the card).
#include <map>
#include <string>

#include "tools/picturebake/emoji_art.h"
#include "tools/picturebake/image.h"
#include "tools/picturebake/strip_plan.h"
#include "tools/picturebake/text_art.h"

namespace picturebake {

// The frame fits inside the button's face (254×224 of 280×260) at the button's resting
// scale of 0.9 with room to spare.
inline constexpr int kFrameWidth = 220;
inline constexpr int kFrameHeight = 200;

class StripBaker {
 public:
  StripBaker(const EmojiArt& emoji, const TextArt& text, std::string shapes_dir,
             std::string questions_file);
  // kFrames × kFrameWidth by kFrameHeight. Throws BakeError naming the questions file, the
  // strip, its entries and the picture at fault.
  Image bake(const StripPlan& plan) const;

 private:
  // Chosen once per strip, so its four buttons match.
  struct Layout {
    TextStyle label, digits;
    int picture_room = 0;  // height for an emoji or shape
    int label_room = 0;    // rows the label line takes under a picture, gap included
  };
  Layout choose_layout(const StripPlan& plan, const std::string& where) const;
  Image digits(const PictureSpec& picture, const TextStyle& style) const;
  Image art(const PictureSpec& picture, const Layout& layout, const std::string& where) const;
  Image frame(const PictureSpec& picture, const Layout& layout, const std::string& where) const;
  const Image& shape(const std::string& name) const;

  const EmojiArt& emoji_;
  const TextArt& text_;
  std::string shapes_dir_;
  std::string file_;
  mutable std::map<std::string, Image> shapes_;
};

}  // namespace picturebake
