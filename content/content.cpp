/*
 * Ends the program with status 2 after writing the content file's name and the reason to stderr.
 */
#include "content/content.h"

#include <cstdio>
#include <cstdlib>

namespace content {

void bad_content(std::string_view name, std::string_view why) {
  std::fprintf(stderr, "kuis-gambar: content/%.*s: %.*s\n", static_cast<int>(name.size()),
               name.data(), static_cast<int>(why.size()), why.data());
  std::exit(2);
}

}  // namespace content
