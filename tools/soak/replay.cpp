/*
 * Replays scripts in forked children and shrinks failing ones. replay turns the child's exit and
 * the message it sends through a pipe into an Outcome; minimize calls it again and again on
 * shorter candidates and uses same_fault to tell whether the original failure is still there. The
 * script it holds is replaced only by a candidate that failed the same way, so running out of runs
 * just ends the search early.
 */
#include "tools/soak/replay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "tools/scenario/drivers.h"
#include "tools/scenario/scenario.h"
#include "tools/scenario/scratch_folder.h"

namespace soak {

Outcome replay(const std::vector<std::string>& lines, const std::string& asset_dir) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  int fds[2];
  if (pipe(fds) != 0) return {true, "no pipe"};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::vector<scenario::Line> parsed;
    std::string error;
    scenario::Result r;
    const std::string dir = scenario::make_scratch_folder(&error);
    if (dir.empty() || !scenario::parse(text, &parsed, &error)) {
      r = {false, error};
    } else {
      r = scenario::run(parsed, dir, [&](const scenario::Setup& s) {
        return scenario::make_headless_driver(asset_dir, dir, s);
      });
    }
    scenario::remove_scratch_folder(dir);
    if (!r.ok && write(fds[1], r.message.data(), r.message.size()) < 0) _exit(3);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be written twice.
    _exit(r.ok ? 0 : 1);
  }
  // While the parent held its own write end open, the read loop below would never see the end of
  // the message.
  close(fds[1]);
  std::string why;
  char buf[4096];
  // Reads to the end before waiting: a child with more to say than the pipe holds would block in
  // write, and waitpid would then never return.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) why.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return {true, "died of signal " + std::to_string(WTERMSIG(status))};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {false, {}};
  return {true, why};
}

bool same_fault(const std::string& a, const std::string& b) {
  // The message's last line says what was found; numbers in it vary with the cut.
  auto gist = [](const std::string& s) {
    std::string last = s.substr(s.rfind('\n') == std::string::npos ? 0 : s.rfind('\n') + 1);
    std::string out;
    for (char c : last)
      if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
  };
  // Messages ending in "found 12" and "found 7" both come down to "found " and so match.
  return gist(a) == gist(b);
}

namespace {

// Device lines such as day are not counted here, so minimize treats them like events.
bool is_setup_line(const std::string& l) {
  for (const char* p : {"set-save ", "seed ", "check-invariants"})
    if (l.rfind(p, 0) == 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> minimize(std::vector<std::string> lines, const std::string& asset_dir,
                                  const std::string& why, int max_runs) {
  int runs = 0;
  auto still_fails = [&](const std::vector<std::string>& candidate) {
    // Out of runs, each further candidate counts as not failing, which leaves lines as they are.
    if (runs >= max_runs) return false;
    ++runs;
    Outcome o = replay(candidate, asset_dir);
    return o.failed && same_fault(o.why, why);
  };
  // Events removed in chunks, halving the chunk size whenever no chunk can go.
  std::size_t first_event = 0;
  while (first_event < lines.size() && is_setup_line(lines[first_event])) ++first_event;
  // With 8 events the chunk starts at 4 and goes to 2 and 1, repeating a size as long as a pass
  // removed something. With no events it starts at 0 and the loop is skipped.
  for (std::size_t chunk = (lines.size() - first_event + 1) / 2; chunk >= 1 && runs < max_runs;) {
    bool removed = false;
    for (std::size_t at = first_event; at < lines.size() && runs < max_runs;) {
      std::vector<std::string> candidate(lines.begin(), lines.begin() + at);
      candidate.insert(candidate.end(), lines.begin() + std::min(lines.size(), at + chunk),
                       lines.end());
      if (candidate.size() > first_event && still_fails(candidate)) {
        // at stays put, since the lines after the removed chunk have moved up into its place.
        lines = std::move(candidate);
        removed = true;
      } else {
        at += chunk;
      }
    }
    if (!removed) {
      if (chunk == 1) break;
      chunk /= 2;
    }
  }
  // Shorter waits, then setup lines that change nothing.
  for (std::size_t i = first_event; i < lines.size() && runs < max_runs; ++i) {
    if (lines[i].rfind("wait ", 0) != 0) continue;
    // wait 30 is tried as 15, 7, 3 and 1, stopping at the first length that loses the fault.
    for (int n = std::atoi(lines[i].c_str() + 5) / 2; n >= 1 && runs < max_runs; n /= 2) {
      auto candidate = lines;
      candidate[i] = "wait " + std::to_string(n);
      if (!still_fails(candidate)) break;
      lines = std::move(candidate);
    }
  }
  for (std::size_t i = 0; i < lines.size() && is_setup_line(lines[i]) && runs < max_runs;) {
    auto candidate = lines;
    candidate.erase(candidate.begin() + static_cast<long>(i));
    // check-invariants stays without a trial, as it is what makes the run check invariants after
    // its frames.
    if (lines[i] != "check-invariants" && still_fails(candidate))
      lines = std::move(candidate);
    else
      ++i;
  }
  return lines;
}

}  // namespace soak
