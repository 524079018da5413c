// The spelling check: every text the game may show (content files and the game's own string
// literals) read by the Indonesian analyser; a word it does not know fails the check unless the
// allow-list names it under a reason; a word the game spells two ways fails it too.
//   kg_spellcheck --root DIR --allow FILE [--spellings FILE] [--dictionary FILE]
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bakecommon/bake_error.h"
#include "tools/bakecommon/command_line.h"
#include "tools/spellcheck/analyser.h"
#include "tools/spellcheck/shown_texts.h"
#include "tools/spellcheck/spellings.h"

namespace {

using spellcheck::fold_case;

// The reasons a word the analyser lacks may still be shown, as the allow-list's sections.
const std::set<std::string> kReasons = {"names",   "loanwords", "english", "as-shown",
                                        "foreign", "missing",   "code"};

// Word (case folded) → its reason. Lines: "[reason]" starts a section, "#" a comment.
std::map<std::string, std::string> read_allow_list(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw bakecommon::BakeError(path, "cannot be read");
  std::map<std::string, std::string> allowed;
  std::string line, reason;
  // n counts blank and comment lines too, so that the place named in an error matches the file.
  for (int n = 1; std::getline(in, line); ++n) {
    line = line.substr(0, line.find('#'));
    const auto begin = line.find_first_not_of(" \t\r");
    if (begin == std::string::npos) continue;
    // Cuts blanks at both ends, and the \r of a Windows line end. For "  kata " begin is 2 and the
    // last letter is at 5, so 5 + 1 - 2 = 4 characters stay.
    line = line.substr(begin, line.find_last_not_of(" \t\r") + 1 - begin);
    const std::string at = path + ":" + std::to_string(n);
    if (line.front() == '[') {
      // "[names]" has 7 characters, so the 5 after the bracket are the reason. A lone "[" leaves
      // an empty reason and is refused by the test below.
      reason = line.substr(1, line.size() - 2);
      if (line.back() != ']' || !kReasons.count(reason))
        throw bakecommon::BakeError(at, "unknown section " + line);
      continue;
    }
    if (reason.empty()) throw bakecommon::BakeError(at, line + " stands under no [reason]");
    if (line.find_first_of(" \t") != std::string::npos)
      throw bakecommon::BakeError(at, "one word a line: " + line);
    // emplace leaves an existing entry alone and returns false. Because keys are folded, "Kata"
    // and "kata" clash, even under two different reasons.
    if (!allowed.emplace(fold_case(line), reason).second)
      throw bakecommon::BakeError(at, line + " is listed twice");
  }
  return allowed;
}

// Both lists are read first, so a malformed one stops the check before any text is collected or
// the analyser is run. Findings of both kinds are printed before either can throw.
void check(const std::string& root, const std::string& allow_path,
           const std::string& spellings_path, const std::string& dictionary) {
  const auto allowed = read_allow_list(allow_path);
  const auto spellings = spellings_path.empty() ? spellcheck::SpellingList{}
                                                : spellcheck::read_spelling_list(spellings_path);
  // first_use and two_way_spellings keep pointers into this vector, so it must outlive them and
  // must not change.
  const auto texts = spellcheck::collect_shown_texts(root);

  // Words are told apart by exact case here, so "Kupu" and "kupu" each go to the analyser once, as
  // they are written.
  std::map<std::string, const spellcheck::ShownText*> first_use;  // word → first text
  std::vector<std::string> words;
  for (const auto& t : texts)
    for (const std::string& w : spellcheck::words_of(t.text))
      if (first_use.emplace(w, &t).second) words.push_back(w);
  const auto unknown = spellcheck::unknown_forms(words, dictionary);

  std::map<std::string, std::string> faults;  // unknown form → where it is shown
  std::set<std::string> used;
  // The allow-list is asked about the unknown form, not the whole word: for a word the analyser
  // splits, only the part it lacks needs an entry.
  for (const auto& [word, forms] : unknown)
    for (const std::string& form : forms) {
      if (allowed.count(fold_case(form))) {
        used.insert(fold_case(form));
        continue;
      }
      const auto* t = first_use.at(word);
      // emplace keeps one place per form. When several words share an unknown form, the place
      // shown is that of the first such word in the order of the unknown map.
      faults.emplace(form, t->where + ": \"" + t->text + "\"");
    }

  std::printf("spelling: %zu texts, %zu distinct words, %zu the dictionary lacks\n", texts.size(),
              words.size(), unknown.size());
  // The used set holds only entries that excused a form. An entry the analyser has since learned
  // is therefore noted too, even when its word is still shown. A note does not fail the check.
  for (const auto& [word, reason] : allowed)
    if (!used.count(word))
      std::printf("note: %s (%s) is allowed but no longer shown\n", word.c_str(), reason.c_str());
  if (!faults.empty()) {
    std::printf("%zu unknown words:\n", faults.size());
    for (const auto& [form, where] : faults) std::printf("  %s  %s\n", form.c_str(), where.c_str());
  }
  // This runs even when unknown words were found, so one run prints both kinds of fault.
  const auto two_ways = spellcheck::two_way_spellings(texts, spellings);
  if (!two_ways.empty()) {
    std::printf("%zu words spelled two ways:\n", two_ways.size());
    for (const auto& w : two_ways) {
      std::string forms;
      for (const auto& f : w.forms) forms += (forms.empty() ? "" : " | ") + f;
      std::printf("  two ways: %s\n", forms.c_str());
      for (const auto& where : w.where) std::printf("    %s\n", where.c_str());
    }
  }
  // Only one error can be thrown, and unknown words take precedence; the spellings have been
  // printed by then.
  if (!faults.empty())
    throw bakecommon::BakeError(allow_path,
                                "fix the spelling, or list each right word above "
                                "under the reason it is right");
  if (!two_ways.empty())
    throw bakecommon::BakeError(spellings_path.empty() ? root : spellings_path,
                                "write each word above one way everywhere, or list a spelling "
                                "a fixed text needs under [fixed]");
}

}  // namespace

int main(int argc, char** argv) {
  return bakecommon::run_tool("kg_spellcheck", [&] {
    std::string root, allow, spellings;
    std::string dictionary = "/usr/share/apertium/apertium-ind-zlm/ind-zlm.automorf.bin";
    // An empty spellings path is a valid value: check then uses an empty SpellingList, and blames
    // root for words spelled two ways.
    bakecommon::parse_flags(argc, argv,
                            {{"--root", &root, "DIR"},
                             {"--allow", &allow, "FILE"},
                             {"--spellings", &spellings},
                             {"--dictionary", &dictionary}});
    check(root, allow, spellings, dictionary);
  });
}
