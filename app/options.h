#pragma once
#include <string>

namespace app {

struct Options {
  std::string asset_dir;  // default: the assets folder beside the program
  std::string save_dir;   // default: the platform's per-user folder
  std::string script;
  std::string record;  // write the session played as a scenario script
  bool headless = false;
  int window_w = 0, window_h = 0;
  bool fullscreen = false;
  bool offline = false;
  bool help = false;
};

inline constexpr const char* kUsage =
    "usage: kuis-gambar [--window WxH] [--fullscreen] [--offline] [--save-dir DIR]\n"
    "                   [--assets DIR] [--script FILE [--headless]] [--record FILE]\n";

// Fills `o` from the command line; false with a reason for a bad option.
bool parse_options(int argc, char** argv, Options* o, std::string* error);

}  // namespace app
