#pragma once
// The font baker fails as both bakers do: a BakeError naming the file and the problem.
#include "tools/bakecommon/bake_error.h"

namespace fontbake {

using bakecommon::BakeError;

}  // namespace fontbake
