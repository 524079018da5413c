// Prints a script as the scenario reader reads it, with the commands' forms, as JSON: the browser
// test plays the same scripts and takes their words and syntax from here.
//   scenario-json [FILE]
//   {"commands": [{"name", "usage", "min", "max" (null: any), "when"}],
//    "lines": [{"number", "text", "args"}]}
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/scenario/scenario.h"

namespace {

const char* when_word(scenario::When w) {
  switch (w) {
    case scenario::When::Setup:
      return "setup";
    case scenario::When::Device:
      return "device";
    case scenario::When::Game:
      return "game";
  }
  return "game";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: scenario-json [FILE]\n");
    return 2;
  }
  nlohmann::json out;
  out["commands"] = nlohmann::json::array();
  for (const auto& c : scenario::commands()) {
    nlohmann::json max = nullptr;
    if (c.max_args != scenario::kAnyCount) max = c.max_args;
    out["commands"].push_back({{"name", c.name},
                               {"usage", c.usage},
                               {"min", c.min_args},
                               {"max", max},
                               {"when", when_word(c.when)}});
  }
  out["lines"] = nlohmann::json::array();
  if (argc == 2) {
    std::string text, error;
    if (!scenario::read_script(argv[1], &text, &error)) {
      std::fprintf(stderr, "scenario-json: %s\n", error.c_str());
      return 2;
    }
    std::vector<scenario::Line> lines;
    if (!scenario::parse(text, &lines, &error)) {
      std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
      return 1;
    }
    for (const auto& l : lines)
      out["lines"].push_back({{"number", l.number}, {"text", l.text}, {"args", l.args}});
  }
  // Invalid UTF-8 in a script is written replaced rather than refused.
  std::puts(out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  return 0;
}
