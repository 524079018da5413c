#pragma once
// The one way the picture baker fails: a message that names the file, the entry and the
// problem, printed by main() before the build stops.
#include <stdexcept>
#include <string>

namespace picturebake {

class BakeError : public std::runtime_error {
 public:
  BakeError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
};

// A picture the fonts cannot draw; the caller names the file and the entry.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace picturebake
