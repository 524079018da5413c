#pragma once
// How the picture baker fails: a BakeError, as both bakers do, naming the file, the entry and
// the problem.
#include <stdexcept>

#include "tools/bakecommon/bake_error.h"

namespace picturebake {

using bakecommon::BakeError;

// A picture the fonts cannot draw; the caller names the file and the entry.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace picturebake
