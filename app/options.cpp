/*
 * Reads the command line into Options in one left-to-right pass, then checks the combinations that
 * need all options known and fills in the default asset folder. A failure stops at once with its
 * reason in `error`, and the Options keep what was parsed before it.
 */
#include "app/options.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace app {

namespace {
// Asks /proc for the running program's path, which holds even when argv[0] is a bare name found
// through PATH.
std::string program_dir(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}
}  // namespace

bool parse_options(int argc, char** argv, Options* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves `i` onto the value so that the loop does not read it as an option.
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *error = std::string(a) + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--record") {
      if (!value(&o->record)) return false;
    } else if (a == "--save-dir") {
      if (!value(&o->save_dir)) return false;
      if (o->save_dir.empty()) {
        *error = "--save-dir needs a folder";
        return false;
      }
    } else if (a == "--assets") {
      if (!value(&o->asset_dir)) return false;
    } else if (a == "--window") {
      std::string v;
      if (!value(&v)) return false;
      int used = 0;  // the whole value, nothing after the height
      // %n is not counted in the result: 450x800 gives 2 with `used` 7, while 450x800a also gives
      // 2 but is 8 long and is refused.
      if (std::sscanf(v.c_str(), "%dx%d%n", &o->window_w, &o->window_h, &used) != 2 ||
          used != static_cast<int>(v.size()) || o->window_w < 90 || o->window_h < 160 ||
          o->window_w > 16384 || o->window_h > 16384) {
        *error = "--window takes WxH, for example 450x800";
        return false;
      }
    } else if (a == "--headless") {
      o->headless = true;
    } else if (a == "--fullscreen") {
      o->fullscreen = true;
    } else if (a == "--offline") {
      o->offline = true;
    } else if (a == "--help" || a == "-h") {
      o->help = true;
    } else {
      *error = "unknown option " + std::string(a);
      return false;
    }
  }
  if (!o->record.empty() && !o->script.empty()) {
    *error = "--record records play in the window; a script is already a recording";
    return false;
  }
  if (o->headless && o->script.empty()) {
    *error = "--headless goes with --script";
    return false;
  }
  if (o->asset_dir.empty()) o->asset_dir = program_dir(argv[0]) + "/assets";
  return true;
}

}  // namespace app
