#pragma once
// The answer-picture strips the question bank asks for: one strip per distinct `strip` name,
// frame k showing answer k. Entries that share a strip must agree on every answer and
// picture, so the strip is baked once and reads right for each of them.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace picturebake {

inline constexpr int kFrames = 4;

// One part of a composed scene: an emoji, a shape or a short text, placed by its centre and
// scaled by its larger side, as shares of the frame's picture room.
struct SceneLayer {
  enum class Kind { emoji, shape, text };
  Kind kind = Kind::emoji;
  std::string value;
  double x = 0.5, y = 0.5, size = 1;
  bool flip = false;  // mirrored left to right, so a figure can face the other way
  bool operator==(const SceneLayer&) const = default;
};

struct PictureSpec {
  enum class Kind { emoji, digits, shape, text, scene };
  Kind kind = Kind::emoji;
  std::string value;               // the emoji text, the digits, the shape's name or the text
  std::string label;               // empty when the picture has none
  std::string inside;              // a text drawn in the middle of a shape; empty when none
  std::vector<SceneLayer> layers;  // a scene's parts, bottom first
  bool operator==(const PictureSpec&) const = default;
  std::string describe() const;  // for messages: emoji "🐘", label "Gajah"
};

struct StripPlan {
  std::string name;          // spr_…
  std::vector<int> entries;  // bank indices that show this strip, in bank order
  std::array<std::string, kFrames> answers;
  std::array<PictureSpec, kFrames> frames;
};

// spr_ followed by letters, digits or _.
bool is_strip_name(const std::string& s);

// The shapes a picture may name; each has an SVG of the same name.
const std::vector<std::string>& shape_names();

// The picture forms a file may use. Answer pictures are emoji, digits or shapes; the level
// strips add `text` (a syllable or sign drawn large), a text inside a shape and `scene` (one
// picture composed of several placed parts).
inline constexpr std::size_t kMaxSceneLayers = 6;
struct PictureForms {
  bool text = false;
};
// Throws EntryError naming the problem.
PictureSpec parse_picture(const nlohmann::json& j, const PictureForms& forms = {});

// Strips in order of first use. Throws BakeError naming `file`, the entry and the problem.
std::vector<StripPlan> plan_strips(const nlohmann::json& doc, const std::string& file);
std::vector<StripPlan> read_strip_plan(const std::string& path);

}  // namespace picturebake
