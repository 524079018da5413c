#pragma once
// The Challenge picture strips the level table asks for: one strip per level or lesson, a
// square frame per picture, read left to right as the level's question sentence.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "tools/picturebake/strip_plan.h"

namespace picturebake {

inline constexpr int kMaxLevelPictures = 5;

struct LevelStrip {
  std::string name;    // spr_lv_…
  std::string screen;  // rm_…, for messages
  std::vector<PictureSpec> pictures;
};

// The side of each square frame of a strip of `pictures` frames: the whole row fits the
// 680 pixels inside the question box, and no frame grows past 200.
int level_frame_side(int pictures);
// The side of the strip's frames: a lone scene, which tells the whole sentence in one picture,
// takes more of the question box so its parts read on a phone.
inline constexpr int kSceneSide = 280;
int level_frame_side(const LevelStrip& strip);

// Strips in level-table order. Throws BakeError naming `file`, the record and the problem.
std::vector<LevelStrip> plan_level_strips(const nlohmann::json& doc, const std::string& file);
std::vector<LevelStrip> read_level_plan(const std::string& path);

}  // namespace picturebake
