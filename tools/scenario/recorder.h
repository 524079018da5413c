#pragma once
// Writes a played session as a scenario script that replays it frame for frame: the saves and
// the device it started with, each frame's input as a "frame" line (idle frames as "wait"),
// and at the end the screen and every saved value it reached, as expectations.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/runtime.h"

namespace scenario {

// "set-save" lines for every value in the save files of `dir`.
std::vector<std::string> save_setup_lines(const std::string& dir);
// "expect" lines for where the game is now: its screen (or its end) and every saved value.
std::vector<std::string> final_expectations(const eng::Runtime& rt, const std::string& dir);

class Recorder {
 public:
  // Opens `path` for writing; ok() says whether that worked.
  explicit Recorder(const std::string& path);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  bool ok() const { return out_ != nullptr; }

  void line(const std::string& text);
  // After every frame, with the input the frame ran with.
  void frame(const eng::InputState& in);
  // Ends the script with where the game is.
  void finish(const eng::Runtime& rt, const std::string& save_dir);

 private:
  void flush_idle();
  std::FILE* out_ = nullptr;
  eng::InputState last_{};
  int idle_ = 0;
};

}  // namespace scenario
