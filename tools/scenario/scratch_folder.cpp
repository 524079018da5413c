/*
 * Makes a folder for a run's saves in the first place that accepts one, TMPDIR before the fixed
 * system folders, and deletes it again without reporting trouble.
 */
#include "tools/scenario/scratch_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace scenario {

namespace fs = std::filesystem;

std::string make_scratch_folder(std::string* error) {
  std::vector<std::string> places;
  if (const char* t = std::getenv("TMPDIR"); t && *t) places.emplace_back(t);
  for (const char* p : {"/tmp", "/var/tmp", "/dev/shm"}) places.emplace_back(p);
  for (const std::string& place : places) {
    std::string pattern = (fs::path(place) / "kuis-gambar-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so on success pattern holds the folder's
    // real path; on failure the next place is tried.
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
  }
  *error =
      "no temporary folder takes a save folder (TMPDIR, /tmp, /var/tmp); give one with "
      "--save-dir DIR";
  return {};
}

void remove_scratch_folder(const std::string& path) {
  std::error_code ignored;
  if (!path.empty()) fs::remove_all(path, ignored);
}

}  // namespace scenario
