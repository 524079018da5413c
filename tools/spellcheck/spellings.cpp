/*
 * Finds words that the texts write in more than one form, and reads the list that adds groups of
 * rival spellings and excuses fixed ones. two_way_spellings cuts each text into chunks and hands
 * single words and neighbouring pairs to Uses, which files forms under the key that key_of gives
 * them. Pairs wait until every single word is in, so two_ways must be called last.
 */
#include "tools/spellcheck/spellings.h"

#include <fstream>
#include <set>
#include <sstream>

#include "tools/bakecommon/bake_error.h"
#include "tools/spellcheck/analyser.h"

namespace spellcheck {
namespace {

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The base letter of a small Latin-1 letter with an accent (U+00E0–U+00FF), or 0.
char base_letter(unsigned char second_byte) {
  // The index is the second UTF-8 byte minus 0xA0: é is C3 A9, so index 9 gives 'e'. A \0 marks a
  // character without a single base letter, such as æ at index 6.
  static constexpr char kBase[] = "aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y";
  const unsigned i = second_byte - 0xA0u;
  return second_byte >= 0xA0 && i < sizeof kBase - 1 ? kBase[i] : 0;
}

// What two spellings of one word share: the word in small letters without accents, hyphens,
// apostrophes or spaces.
std::string key_of(const std::string& form) {
  // Folding comes first because base_letter knows small letters only: É becomes é and then e.
  // "Sepak-Bola" and "sepak bola" both end as "sepakbola".
  const std::string folded = fold_case(form);
  std::string key;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto c = static_cast<unsigned char>(folded[i]);
    if (c == '-' || c == '\'' || c == ' ') continue;
    if (c == 0xC3 && i + 1 < folded.size()) {
      if (const char b = base_letter(static_cast<unsigned char>(folded[i + 1]))) {
        key += b;
        ++i;
        continue;
      }
    }
    // A character without a base letter is kept byte by byte, its second byte in the next round.
    key += folded[i];
  }
  return key;
}

class Uses {
 public:
  explicit Uses(const SpellingList& list) : list_(list) {}

  void add(const std::string& form, const ShownText& t) {
    // The list's keys are folded, so form must be folded too. The file is matched as a prefix
    // because where goes on with a line number: "shell/menu.cpp" covers "shell/menu.cpp:120". The
    // form still counts in other files.
    const auto fixed = list_.fixed.find(form);
    if (fixed != list_.fixed.end())
      for (const std::string& file : fixed->second)
        if (t.where.starts_with(file)) return;
    by_key_[key_of(form)].emplace(form, t.where + ": \"" + t.text + "\"");
  }

  // Forms of one word that a word and a pair of words share: "sepakbola" and "sepak bola".
  void add_pair(const std::string& form, const ShownText& t) { pairs_.push_back({form, &t}); }

  // Once every text is added.
  std::vector<TwoWays> two_ways() {
    // A pair counts only if its key is already there from a single word; otherwise any two
    // neighbours would be filed as a word. Since add then uses an existing key, the order of the
    // pairs does not affect which ones count.
    for (const auto& [form, t] : pairs_)
      if (by_key_.count(key_of(form))) add(form, *t);
    std::vector<TwoWays> out;
    std::set<std::vector<std::string>> seen;
    // The map hands over its forms sorted, so the same set gives the same vector and seen can drop
    // a group already reported by key.
    auto report = [&](const std::map<std::string, std::string>& forms) {
      if (forms.size() < 2) return;
      TwoWays w;
      for (const auto& [form, where] : forms) {
        w.forms.push_back(form);
        w.where.push_back(where);
      }
      if (seen.insert(w.forms).second) out.push_back(std::move(w));
    };
    for (const auto& [key, forms] : by_key_) report(forms);
    // Listed groups tie together spellings whose keys may differ. Only forms really shown are
    // collected, so a group with one form in use reports nothing.
    for (const auto& group : list_.groups) {
      std::map<std::string, std::string> used;
      for (const std::string& form : group) {
        const auto k = by_key_.find(key_of(form));
        if (k == by_key_.end()) continue;
        // The key may also hold forms the group does not name, so the exact form is compared.
        for (const auto& [shown, where] : k->second)
          if (shown == form) used.emplace(shown, where);
      }
      report(used);
    }
    return out;
  }

 private:
  // Held by reference, as the texts are by pointer in pairs_: both must outlive this object.
  const SpellingList& list_;
  std::map<std::string, std::map<std::string, std::string>> by_key_;  // key → form → first use
  std::vector<std::pair<std::string, const ShownText*>> pairs_;
};

}  // namespace

SpellingList read_spelling_list(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw bakecommon::BakeError(path, "cannot be read");
  SpellingList list;
  // Once [fixed] is met it holds to the end of the file, so spelling groups must stand before it.
  bool fixed = false;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const auto words = split(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    const std::string at = path + ":" + std::to_string(n);
    if (words.front().front() == '[') {
      if (words.size() != 1 || words.front() != "[fixed]")
        throw bakecommon::BakeError(at, "unknown section " + words.front());
      fixed = true;
    } else if (words.size() < 2) {
      throw bakecommon::BakeError(at, fixed ? words.front() + " names no file it may stand in"
                                            : words.front() + " needs its other spelling");
    } else if (fixed) {
      // assign replaces, so a later line for the same word overrides the files of an earlier one.
      list.fixed[fold_case(words.front())].assign(words.begin() + 1, words.end());
    } else {
      std::vector<std::string> group;
      for (const std::string& w : words) group.push_back(fold_case(w));
      list.groups.push_back(std::move(group));
    }
  }
  return list;
}

std::vector<TwoWays> two_way_spellings(const std::vector<ShownText>& texts,
                                       const SpellingList& list) {
  Uses uses(list);
  for (const ShownText& t : texts) {
    // Words between spaces or line breaks, so that the pairs are words a player reads
    // side by side.
    std::string previous;  // the last word of the previous chunk when it ends the chunk
    std::size_t begin = 0;
    // The last chunk sets end to the size, so begin becomes size + 1 and the loop stops.
    while (begin <= t.text.size()) {
      std::size_t end = t.text.find_first_of(" #", begin);
      if (end == std::string::npos) end = t.text.size();
      const std::string chunk = t.text.substr(begin, end - begin);
      const auto words = words_of(chunk);
      for (const std::string& w : words) uses.add(fold_case(w), t);
      // Both words must touch the space between them: "sepak, bola" makes no pair, since the chunk
      // "sepak," does not end with its word.
      if (!words.empty() && !previous.empty() && chunk.starts_with(words.front()))
        uses.add_pair(previous + " " + fold_case(words.front()), t);
      // A chunk without words, such as the empty one between two spaces, clears previous and so
      // breaks the pair.
      previous = !words.empty() && chunk.ends_with(words.back()) ? fold_case(words.back()) : "";
      begin = end + 1;
    }
  }
  return uses.two_ways();
}

}  // namespace spellcheck
