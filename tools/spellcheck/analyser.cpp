/*
 * Cuts text into checkable words, asks the external program lt-proc which of them its dictionary
 * lacks, and folds case for comparisons. words_of scans UTF-8 bytes with letter_at and digit.
 * unknown_forms writes the words out one a line, has run_analyser pass them through a child
 * process by way of two temporary files, and matches the answer back to the words by line
 * position. No state is kept between calls.
 */
#include "tools/spellcheck/analyser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace spellcheck {
namespace {

// The length of the letter starting at s[i] (an ASCII or a Latin letter, accented ones
// included), or 0.
std::size_t letter_at(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return 1;
  // A lead byte 110xxxxx opens a two-byte UTF-8 character: é is C3 A9, so cp is (3 << 6) | 0x29 =
  // 0xE9. The bound on i + 1 stops a lead byte at the very end from reading past the text.
  if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
    const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    if (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) return 2;
  }
  return 0;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// Runs the analyser on `input`, one word a line, and returns what it writes.
std::string run_analyser(const std::string& input, const std::string& dictionary) {
  namespace fs = std::filesystem;
  if (!fs::exists(dictionary))
    throw std::runtime_error(dictionary +
                             " is missing: install apertium-ind-zlm (tools/install-deps)");
  // This overload reports through ec instead of throwing, so a failed look-up falls back to /tmp.
  std::error_code ec;
  fs::path dir = fs::temp_directory_path(ec);
  if (ec || !fs::is_directory(dir)) dir = "/tmp";
  std::string pattern = (dir / "kg-spelling-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name only after this
  // call.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a temporary folder in " + dir.string());
  const fs::path work = pattern;
  const std::string in_path = (work / "words.txt").string();
  const std::string out_path = (work / "analysis.txt").string();
  // The temporary stream is closed at the end of this statement, so the words are on file before
  // the child opens it.
  std::ofstream(in_path, std::ios::binary) << input;

  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  // With files at both ends the child can read and write at its own pace; pipes would need feeding
  // and draining at once to avoid a deadlock.
  posix_spawn_file_actions_addopen(&io, STDIN_FILENO, in_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = "lt-proc", flag = "-w", dict = dictionary;
  char* argv[] = {program.data(), flag.data(), dict.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, which is why strerror below takes spawned and
  // not errno.
  const int spawned = posix_spawnp(&pid, "lt-proc", &io, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&io);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  std::stringstream out;
  out << std::ifstream(out_path, std::ios::binary).rdbuf();
  // The answer is read before the folder goes, and the failure checks come after, so a failed run
  // leaves no folder behind either. The spawn check must stay first: status is still 0 when no
  // child ran and would pass for success.
  fs::remove_all(work, ec);
  if (spawned != 0)
    throw std::runtime_error(std::string("cannot run lt-proc (") + std::strerror(spawned) +
                             "): install apertium-ind-zlm (tools/install-deps)");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("lt-proc failed on the words to check");
  return out.str();
}

}  // namespace

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    // A brace that is never closed is skipped like any other sign, and the text after it is still
    // read.
    if (text[i] == '{') {  // a value the game fills in
      const std::size_t close = text.find('}', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    if (!letter_at(text, i) && !digit(text[i])) {
      ++i;
      continue;
    }
    std::string word;
    int letters = 0;
    bool digits = false;
    // Digits are taken along with letters so that "X2" is consumed and dropped whole.
    while (i < text.size()) {
      if (const std::size_t n = letter_at(text, i)) {
        word.append(text.substr(i, n));
        ++letters;
        i += n;
      } else if (digit(text[i])) {
        word += text[i++];
        digits = true;
      } else if ((text[i] == '-' || text[i] == '\'') && i + 1 < text.size() &&
                 (letter_at(text, i + 1) || digit(text[i + 1])) && !word.empty()) {
        // The sign joins only when a letter or digit follows: "kupu-kupu" is one word, while
        // "kupu-" gives "kupu".
        word += text[i++];
      } else {
        break;
      }
    }
    // letters counts characters, not bytes, so a lone "é" counts as one and is dropped.
    if (!digits && letters >= 2) words.push_back(word);
  }
  return words;
}

std::map<std::string, std::vector<std::string>> unknown_forms(const std::vector<std::string>& words,
                                                              const std::string& dictionary) {
  // One word a line, each closed by a full stop so that the analyser joins no two of them
  // into one of its multi-word entries.
  std::string input;
  for (const std::string& w : words) input += w + " .\n";
  const std::string analysis = run_analyser(input, dictionary);

  std::map<std::string, std::vector<std::string>> unknown;
  std::istringstream lines(analysis);
  std::string line;
  // n ties each answer line to words[n], so the analyser must keep the line breaks of its input.
  std::size_t n = 0;
  for (; std::getline(lines, line) && n < words.size(); ++n) {
    // Units read ^surface/analysis…$; an unknown one ^surface/*surface$.
    for (std::size_t at = line.find('^'); at != std::string::npos; at = line.find('^', at + 1)) {
      const std::size_t slash = line.find('/', at);
      if (slash == std::string::npos) break;
      if (slash + 1 < line.size() && line[slash + 1] == '*')
        unknown[words[n]].push_back(line.substr(at + 1, slash - at - 1));
    }
  }
  if (n != words.size())
    throw std::runtime_error("lt-proc answered " + std::to_string(n) + " lines for " +
                             std::to_string(words.size()) + " words");
  return unknown;
}

std::string fold_case(std::string_view word) {
  std::string out(word);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {  // U+00C0–U+00FF
      auto d = static_cast<unsigned char>(out[i + 1]);
      // É is C3 89 and é is C3 A9, so adding 0x20 to the second byte is enough. The range ends
      // before ß (9F) and leaves out × (97), which have no small form here. Letters outside ASCII
      // and this block pass unchanged, and the length stays the same.
      if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace spellcheck
