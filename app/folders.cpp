/*
 * Settles whether a save path can be used: a folder already there passes, and a free path is
 * created and then checked again.
 */
#include "app/folders.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

bool ready_save_dir(const std::string& dir, std::string* error) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  // symlink_status looks at the link itself, so a dangling link also stops here.
  if (fs::exists(fs::symlink_status(dir, ec))) {
    *error = "--save-dir " + dir + " is not a folder";
    return false;
  }
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    *error = "--save-dir " + dir +
             ": cannot make the folder: " + (ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  return true;
}

}  // namespace app
