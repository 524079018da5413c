#pragma once
// What differs in a web browser: the browser's frame callback drives the loop, the save folder
// is the page's persistent storage, links open in a new tab, and the page can look at the game
// (for its loading screen and for the browser test). Only built with emscripten.
#include <string>

namespace sdl {

class Backend;

namespace web {

// Where the page mounts its persistent storage (IndexedDB); every save write reaches it.
inline constexpr const char* kSaveDir = "/save";

// Hands the backend to the browser's frame callback and returns at once; the game goes on
// after main() has returned. Tells the page when the first frame is shown and when the game
// has ended.
void run(Backend& backend);

// Opens an allowed address in a new tab, with no way back to the game's page.
void open_url(const std::string& url);
// A short vibration where the browser has one (phones).
void vibrate(int ms);
// The browser's own idea of being online.
bool online();

}  // namespace web
}  // namespace sdl
