#pragma once
// The one way the font baker fails: a message that names the file and the problem,
// printed by main() before the build stops.
#include <stdexcept>
#include <string>

namespace fontbake {

class BakeError : public std::runtime_error {
 public:
  BakeError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
};

}  // namespace fontbake
