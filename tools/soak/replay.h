#pragma once
// Running a script in a child process, so that a crash is a result like any other, and cutting
// a failing script down to the shortest one that still fails the same way.
#include <string>
#include <vector>

namespace soak {

struct Outcome {
  bool failed = false;
  std::string why;  // the failing line and what was found, or the signal that ended it
};

// Runs the script headless in a fresh save folder, in a child process.
Outcome replay(const std::vector<std::string>& lines, const std::string& asset_dir);

// Whether two failures are the same fault: the same message once line and frame numbers and
// other figures are taken out.
bool same_fault(const std::string& a, const std::string& b);

// The shortest script found that still fails as `lines` does: events cut from the end and
// removed in ever smaller chunks, waits shortened. Setup lines are kept unless removing one
// changes nothing.
std::vector<std::string> minimize(std::vector<std::string> lines, const std::string& asset_dir,
                                  const std::string& why, int max_runs = 400);

}  // namespace soak
