#pragma once
// The save folders of scripts and soaked episodes: fresh and empty, gone once the run ends, so
// a run never touches the player's own saves and leaves nothing behind.
#include <string>

namespace scenario {

// A fresh, empty folder: in TMPDIR, or where that is unset or unusable, in the system's own
// temporary folders. Empty, with the reason, when none of them takes one.
std::string make_scratch_folder(std::string* error);
// Removes the folder and what it holds; nothing for an empty path.
void remove_scratch_folder(const std::string& path);

// Removes the folder it names when it goes out of scope.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string path) : path_(std::move(path)) {}
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { remove_scratch_folder(path_); }

 private:
  std::string path_;
};

}  // namespace scenario
