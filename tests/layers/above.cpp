// Reaches up from the runtime into the shell: must not build.
#include "engine/types.h"
#include "shell/game_state.h"
