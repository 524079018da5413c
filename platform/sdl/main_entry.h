#pragma once
// On Android and iOS, SDL renames main() so its own start-up runs first; elsewhere nothing.
#include <SDL.h>
#include <SDL_main.h>
