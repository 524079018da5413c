// Reaches into its own layer: builds.
#include "engine/types.h"
