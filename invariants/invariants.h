#pragma once
// What must hold after every frame of any play, whatever the input: checked by the soak driver
// and, on request, by scenario scripts (so a soak failure replays as a test).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/runtime.h"

namespace game {

class Invariants {
 public:
  explicit Invariants(std::string save_dir);
  // Call once the game has started (before its first frame is checked): the save files as they
  // are now are the baseline, damaged values included.
  void begin(const eng::Runtime& rt);
  // After a frame: an empty string when everything holds, else what broke.
  std::string check(const eng::Runtime& rt);

 private:
  using Key = std::pair<std::string, std::string>;  // section, key
  struct File {
    std::string name;
    std::uint64_t stamp = 0;  // inode, size and time of the last read; 0 when missing
    std::set<Key> keys;
    std::map<Key, double> first;  // the values found at the start
    // Lines the game would not write that a damaged file held at the start and that the store
    // keeps on rewrite, as it writes them back.
    std::set<std::string> kept_junk;
  };
  std::string check_file(File& f, bool baseline);
  std::string check_state(const eng::Runtime& rt) const;
  std::string check_objects(const eng::Runtime& rt);

  std::string save_dir_;
  File files_[3];
  std::uint64_t controller_id_ = 0;
};

}  // namespace game
