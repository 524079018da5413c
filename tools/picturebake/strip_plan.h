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

struct PictureSpec {
  enum class Kind { emoji, digits, shape, text };
  Kind kind = Kind::emoji;
  std::string value;   // the emoji text, the digits, the shape's name or the text
  std::string label;   // empty when the picture has none
  std::string inside;  // a text drawn in the middle of a shape; empty when none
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
// strips add `text` (a syllable or sign drawn large) and a text inside a shape.
struct PictureForms {
  bool text = false;
};
// Throws EntryError naming the problem.
PictureSpec parse_picture(const nlohmann::json& j, const PictureForms& forms = {});

// Strips in order of first use. Throws BakeError naming `file`, the entry and the problem.
std::vector<StripPlan> plan_strips(const nlohmann::json& doc, const std::string& file);
std::vector<StripPlan> read_strip_plan(const std::string& path);

}  // namespace picturebake
