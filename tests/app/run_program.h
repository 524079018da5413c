#pragma once
// Runs a program as a shell would: in a given folder, with changes to the environment, its
// output caught; killed if it runs past a time limit, so a program that never ends fails.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace apptest {

struct Outcome {
  int exit_code = -1;  // -1 when it ended by a signal
  int signal = 0;
  std::string out, err;
};

struct Launch {
  std::vector<std::string> argv;
  std::string folder;
  std::vector<std::pair<std::string, std::optional<std::string>>> env;  // nullopt: unset
  unsigned time_limit_s = 20;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Output goes through files in `scratch` (a pipe could fill while we wait).
inline Outcome run(const Launch& l, const std::string& scratch) {
  const std::string out_path = scratch + "/.stdout", err_path = scratch + "/.stderr";
  const pid_t child = fork();
  if (child == 0) {
    if (::chdir(l.folder.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : l.env) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::alarm(l.time_limit_s);  // survives exec: the default action ends the program
    std::vector<char*> args;
    for (const std::string& a : l.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    _exit(127);
  }
  Outcome o;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return o;
  if (WIFEXITED(status)) o.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
  o.out = slurp(out_path);
  o.err = slurp(err_path);
  return o;
}

// The lines of `text` that start with `prefix`.
inline std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (line.rfind(prefix, 0) == 0) found.push_back(std::move(line));
    at = end + 1;
  }
  return found;
}

}  // namespace apptest
