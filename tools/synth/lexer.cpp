/*
 * Cuts a recipe line into words and turns single words into numbers, pitches or key=value pairs.
 * The parse functions answer nullopt for a malformed word; the check and read helpers put the same
 * tests into messages for the recipe's writer. Words and options are views into the caller's text,
 * which must outlive them.
 */
#include "tools/synth/lexer.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace synth {

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i < line.size() && line[i] == '#') break;  // a comment; "F#4" is a pitch
    std::size_t begin = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > begin) words.push_back(line.substr(begin, i - begin));
  }
  return words;
}

std::optional<double> parse_number(std::string_view word) {
  // std::from_chars does not accept a leading plus, so "+3" needs it removed.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0.0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "1.5x" fails. "inf" and "nan" do parse, and are turned away
  // by the last test.
  if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> parse_pitch(std::string_view word) {
  if (word.size() > 2 && (word.ends_with("hz") || word.ends_with("Hz"))) {
    auto hz = parse_number(word.substr(0, word.size() - 2));
    if (!hz || *hz <= 0.0) return std::nullopt;
    // Twelve semitones to a doubling: 880hz gives 81, 220hz gives 57. Frequencies between two keys
    // give a fraction.
    return 69.0 + 12.0 * std::log2(*hz / 440.0);
  }
  if (word.size() < 2) return std::nullopt;
  // Counted from C, where an octave begins, so A and B are the highest entries.
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = word[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (word[i] == '#') {
    ++semitone;
    ++i;
  } else if (word[i] == 'b') {
    --semitone;
    ++i;
  }
  int octave = 0;
  std::string_view digits = word.substr(i);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), octave);
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  if (octave < -1 || octave > 9) return std::nullopt;
  // C4 is 5 * 12 + 0 = 60, Bb3 is 4 * 12 + 10 = 58. Cb4 gives 59, the same key as B3.
  return static_cast<double>((octave + 1) * 12 + semitone);
}

std::optional<Option> split_option(std::string_view word) {
  auto eq = word.find('=');
  // A word such as "=5" has no key and counts as positional. The value may be empty; reading it as
  // a number fails later.
  if (eq == std::string_view::npos || eq == 0) return std::nullopt;
  return Option{word.substr(0, eq), word.substr(eq + 1)};
}

std::string check_count(const std::vector<std::string_view>& words, std::size_t min,
                        std::size_t max) {
  // The first word is the keyword and is not counted. The list must not be empty, or the
  // subtraction wraps around.
  std::size_t n = words.size() - 1;
  if (n >= min && n <= max) return {};
  std::string want =
      min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
  return "'" + std::string(words[0]) + "' takes " + want + " values, got " + std::to_string(n);
}

std::string read_number(std::string_view word, std::string_view what, double& out) {
  auto v = parse_number(word);
  if (!v) return "expected a number for " + std::string(what) + ", got '" + std::string(word) + "'";
  out = *v;
  return {};
}

std::string read_number_at_least(std::string_view word, std::string_view what, double min,
                                 double& out) {
  // out is already overwritten when the minimum turns the number down.
  if (std::string error = read_number(word, what, out); !error.empty()) return error;
  if (out < min) return std::string(what) + " must be at least " + format_number(min);
  return {};
}

std::string format_number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace synth
