#pragma once
// In a browser the assets stream in while the game already plays: a file the page is still
// downloading is not missing, it is on its way. Elsewhere every file is there from the start.
#include <string>

namespace sdl {

#ifdef __EMSCRIPTEN__
// Whether the page is still downloading this asset file. Asked for a file needed now (drawn,
// played), the page fetches it next; asked only to look ahead, the order stays.
bool asset_pending(const std::string& path, bool needed_now = true);
#else
inline bool asset_pending(const std::string&, bool = true) { return false; }
#endif

}  // namespace sdl
