#pragma once
// The bakers' command line (every option takes a value) and their failure report.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bakecommon {

struct Flag {
  std::string_view name;  // "--out"
  std::string* value;
  std::string_view placeholder = {};  // "DIR" when the option must be given, empty if optional
};

// Fills the flags' values from argv. Throws BakeError("usage", …) for an unknown option, one
// without its value, or a missing one that must be given.
void parse_flags(int argc, char** argv, std::initializer_list<Flag> flags);

// main() of a baker: runs `body` and returns 0, or prints "tool: message" and returns 1.
int run_tool(const char* tool, const std::function<void()>& body);

}  // namespace bakecommon
