#pragma once
// The one way a baker fails: a message that names the file and the problem, printed by
// main() before the build stops.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace bakecommon {

class BakeError : public std::runtime_error {
 public:
  BakeError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem) {}
};

// A problem inside one entry of a list; read_entry adds the file and the entry.
struct EntryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `read()`, with an EntryError or a JSON type error inside it turned into a BakeError that
// names `file` and `where` (the entry).
template <typename Read>
auto read_entry(const std::string& file, const std::string& where, Read read) {
  try {
    return read();
  } catch (const EntryError& e) {
    throw BakeError(file, where + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    throw BakeError(file, where + ": " + e.what());
  }
}

// "U+00E9", for messages.
inline std::string code_point_name(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace bakecommon
