#pragma once
// Words of a shown text, and the Indonesian morphological analyser (apertium-ind-zlm) that
// tells which of them it does not know.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace spellcheck {

// The words of a text as a player reads it: `#` breaks a line and `{detik}` is filled in by
// the game, so neither is a word; numbers and words written with digits ("2D", "X2") are not
// checked, nor single letters. Hyphens and apostrophes inside a word stay ("kupu-kupu").
std::vector<std::string> words_of(std::string_view text);

// For each of `words` that the analyser does not wholly know, the forms it marks unknown, as
// it writes them: a word it splits ("Spider-Man") gives only its unknown parts. Throws
// std::runtime_error when the analyser cannot be run.
std::map<std::string, std::vector<std::string>> unknown_forms(const std::vector<std::string>& words,
                                                              const std::string& dictionary);

// Lower case of ASCII and Latin-1 letters, for comparing words whatever their case.
std::string fold_case(std::string_view word);

}  // namespace spellcheck
