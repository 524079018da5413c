#pragma once
// In a browser the assets stream in while the game already plays: a file the page is still
// downloading is not missing, it is on its way. Elsewhere every file is there from the start.
#include <string>

namespace sdl {

#ifdef __EMSCRIPTEN__
// Whether the page is still downloading this asset file; asking moves it up the queue.
bool asset_pending(const std::string& path);
#else
inline bool asset_pending(const std::string&) { return false; }
#endif

}  // namespace sdl
