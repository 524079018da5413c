#pragma once
// The folders the program keeps its files in, made ready before the game starts, so that a bad
// one is told on the command line instead of losing every save.
#include <string>

namespace app {

// Makes `dir` and its parents when missing. False, with the reason in one line, when it cannot
// be made or is not a folder.
bool ready_save_dir(const std::string& dir, std::string* error);

}  // namespace app
