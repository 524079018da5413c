#include "app/folders.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

bool ready_save_dir(const std::string& dir, std::string* error) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  if (fs::exists(fs::symlink_status(dir, ec))) {
    *error = "--save-dir " + dir + " is not a folder";
    return false;
  }
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    *error = "--save-dir " + dir + ": cannot make the folder: " +
             (ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  return true;
}

std::string make_scratch_folder(std::string* error) {
  std::vector<std::string> places;
  if (const char* t = std::getenv("TMPDIR"); t && *t) places.emplace_back(t);
  for (const char* p : {"/tmp", "/var/tmp", "/dev/shm"}) places.emplace_back(p);
  for (const std::string& place : places) {
    std::string pattern = (fs::path(place) / "kuis-gambar-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
  }
  *error = "no temporary folder takes a save folder (TMPDIR, /tmp, /var/tmp); give one with "
           "--save-dir DIR";
  return {};
}

}  // namespace app
