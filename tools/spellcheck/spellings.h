#pragma once
// Words the game spells two ways. A player who reads "laba-laba" in one question and
// "labah-labah" in the next, or "sepak bola" and "sepakbola", sees a game that cannot spell;
// the dictionary knows both forms, so only comparing the shown texts with each other finds it.
#include <map>
#include <string>
#include <vector>

#include "tools/spellcheck/shown_texts.h"

namespace spellcheck {

struct SpellingList {
  // Spellings of one word, its standard form first ("labah-labah", "laba-laba").
  std::vector<std::vector<std::string>> groups;
  // A second spelling that fixed texts of the game show → the files it may stand in.
  std::map<std::string, std::vector<std::string>> fixed;
};

// Lines: the forms of one word, space-separated; "[fixed]" starts the section of lines
// "form file…"; "#" a comment. Throws BakeError naming the line of a malformed one.
SpellingList read_spelling_list(const std::string& path);

struct TwoWays {
  std::vector<std::string> forms;  // as the game shows them, case folded
  std::vector<std::string> where;  // each form's first use: "file: \"text\""
};

// Forms the game shows of one word: forms that differ only in case, accents, a hyphen, an
// apostrophe or the space between two words ("Spider-Man" and "Spiderman", "sepak bola" and
// "sepakbola"), and two forms of one line of `list`. A form the list names as fixed counts
// only where it stands outside its files.
std::vector<TwoWays> two_way_spellings(const std::vector<ShownText>& texts,
                                       const SpellingList& list);

}  // namespace spellcheck
