// The browser test's `set-save` and `expect save` on the page, through the same code as the
// scenario tool's, so the page needs no save-file reader of its own.
#include <emscripten.h>

#include <string>

#include "platform/sdl/web.h"
#include "tools/scenario/scenario.h"

extern "C" {

// Writes the value into the page's save folder; "" when stored, else what could not be.
EMSCRIPTEN_KEEPALIVE const char* kg_set_save(const char* file, const char* section, const char* key,
                                             double value) {
  static std::string out;
  out = scenario::write_saves(sdl::web::kSaveDir, {{file, section, key, value}});
  return out.c_str();
}

// "" when the save file holds `want` at that section and key, else what was found.
EMSCRIPTEN_KEEPALIVE const char* kg_check_save(const char* file, const char* section,
                                               const char* key, double want) {
  static std::string out;
  out = scenario::check_save(sdl::web::kSaveDir, file, section, key, want);
  return out.c_str();
}

}  // extern "C"
