#pragma once
// Composes the picture strips: frames side by side, each a picture large and centred with its
// label under it. Answer-button frames lie on a transparent ground (the button is the card);
// level frames are square and carry a light card of their own, as they sit on the question
// box.
#include <map>
#include <string>
#include <vector>

#include "tools/picturebake/emoji_art.h"
#include "tools/picturebake/image.h"
#include "tools/picturebake/level_plan.h"
#include "tools/picturebake/strip_plan.h"
#include "tools/picturebake/text_art.h"

namespace picturebake {

// The frame fits inside the button's face (254×224 of 280×260) at the button's resting
// scale of 0.9 with room to spare.
inline constexpr int kFrameWidth = 220;
inline constexpr int kFrameHeight = 200;

// The size of a frame and of what it holds, in pixels.
struct FrameStyle {
  int width = 0, height = 0;
  int centre_y = 0;     // the line the picture centres on
  int margin = 0;       // kept clear on every side
  int emoji_width = 0;  // one emoji glyph, enlarged
  int shape_width = 0;  // a shape's whole square canvas
  int label_size = 0, label_min_size = 0;
  int digit_size = 0;
  bool card = false;  // drawn on a light card of its own
};

// The frame of one Time Trial answer button.
FrameStyle answer_frame();
// A square level frame of `side` pixels.
FrameStyle level_frame(int side);

class StripBaker {
 public:
  // `list_file` is the question bank or level table the strips come from, for messages.
  StripBaker(const EmojiArt& emoji, const TextArt& text, std::string shapes_dir,
             std::string list_file);
  // kFrames × kFrameWidth by kFrameHeight. Throws BakeError naming the list file, the
  // strip, its entries and the picture at fault.
  Image bake(const StripPlan& plan) const;
  // One square frame per picture, of level_frame_side(strip) pixels. Throws BakeError
  // naming the list file, the strip and the picture at fault.
  Image bake(const LevelStrip& strip) const;

 private:
  // Chosen once per strip, so its frames match.
  struct Layout {
    FrameStyle frame;
    TextStyle label, digits;
    int room_width = 0, room_height = 0, room_top = 0;
    int picture_room = 0;  // height for an emoji or shape
    int label_room = 0;    // rows the label line takes under a picture, gap included
  };
  Layout choose_layout(const FrameStyle& frame, const std::vector<PictureSpec>& pictures,
                       const std::string& where) const;
  std::vector<Image> frames(const FrameStyle& frame, const std::vector<PictureSpec>& pictures,
                            const std::vector<std::string>& names, const std::string& where) const;
  Image digits(const PictureSpec& picture, const TextStyle& style) const;
  Image art(const PictureSpec& picture, const Layout& layout, const std::string& where) const;
  // A scene's parts laid on one square the size of the picture room.
  Image scene(const PictureSpec& picture, const Layout& layout, const std::string& where) const;
  Image frame(const PictureSpec& picture, const Layout& layout, const std::string& where) const;
  const Image& shape(const std::string& name) const;

  const EmojiArt& emoji_;
  const TextArt& text_;
  std::string shapes_dir_;
  std::string file_;
  mutable std::map<std::string, Image> shapes_;
};

}  // namespace picturebake
