#pragma once
// The sound table the game loads: name, baked file, length in frames, music or effect.
#include <string>
#include <vector>

namespace synth {

struct SoundEntry {
  std::string name;
  std::string file;  // relative to the asset folder
  int frames = 0;
  bool music = false;
};

std::string manifest_json(const std::vector<SoundEntry>& sounds);

}  // namespace synth
