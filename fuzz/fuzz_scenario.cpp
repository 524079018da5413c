// The scenario reader on any text: no crash, and every line it keeps has its words.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<scenario::Line> lines;
  std::string error;
  if (scenario::parse(text, &lines, &error)) {
    for (const auto& l : lines)
      if (l.args.empty() || l.number < 1) std::abort();
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  return 0;
}
