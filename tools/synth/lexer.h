#pragma once
// Small pieces of the recipe text: words of a line, numbers, pitch names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// The words of one line. A word starting with "#" begins a comment to the end of the line.
std::vector<std::string_view> split_words(std::string_view line);

std::optional<double> parse_number(std::string_view word);

// "C4", "F#5", "Bb3" (A4 = MIDI 69) or a frequency such as "440hz", as a MIDI number.
std::optional<double> parse_pitch(std::string_view word);

// Splits "key=value"; nullopt when the word has no '='.
struct Option {
  std::string_view key;
  std::string_view value;
};
std::optional<Option> split_option(std::string_view word);

// Checks that build an error message, empty when all is well.
std::string check_count(const std::vector<std::string_view>& words, std::size_t min,
                        std::size_t max);
std::string read_number(std::string_view word, std::string_view what, double& out);
std::string read_number_at_least(std::string_view word, std::string_view what, double min,
                                 double& out);

std::string format_number(double v);

}  // namespace synth
