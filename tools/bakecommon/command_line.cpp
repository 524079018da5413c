/*
 * Matches argv, pair by pair, against a list of flags, storing each value through the flag's
 * pointer, and turns exceptions from a tool's body into a message and exit code 1.
 */
#include "tools/bakecommon/command_line.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "tools/bakecommon/bake_error.h"

namespace bakecommon {

void parse_flags(int argc, char** argv, std::initializer_list<Flag> flags) {
  for (int i = 1; i < argc; ++i) {
    const auto it =
        std::find_if(flags.begin(), flags.end(), [&](const Flag& f) { return f.name == argv[i]; });
    // An option name in last place has no value after it; rejecting it here keeps argv[++i] inside
    // the arguments.
    if (it == flags.end() || i + 1 == argc)
      throw BakeError("usage", std::string("unknown or incomplete option ") + argv[i]);
    *it->value = argv[++i];
  }
  std::string needs;
  bool missing = false;
  for (const Flag& f : flags) {
    if (f.placeholder.empty()) continue;
    needs += (needs.empty() ? "" : " ") + std::string(f.name) + " " + std::string(f.placeholder);
    // Only the target string is tested, so a required option given an empty value also counts as
    // missing.
    missing = missing || f.value->empty();
  }
  if (missing) throw BakeError("usage", "needs " + needs);
}

int run_tool(const char* tool, const std::function<void()>& body) {
  try {
    body();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

}  // namespace bakecommon
