// Checks the Challenge level table in content/levels.json: every record has the shape the
// game's level table gives it (answer, sentence, hint grant), points at a real screen of its
// category and level, and carries a strip, pictures, options and a fun fact that fit; and the
// pictures make a puzzle: no caption gives away a word of the question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content_support.h"
#include "shell/level_table.h"
#include "shell/screens.h"

using content_test::CodePoints;
using content_test::PictureProblem;
using nlohmann::json;

namespace {

// One row of the level table. Typed characters are capitals, digits and "_"; given are the
// other characters except spaces. A sentence of 24 characters or more is long: its special
// hint gives a word-count note in place of the masked words. A level's sentence may take any
// length on its side of that line; the lessons' sentences, which their texts explain, keep
// theirs exactly (0 where free).
struct Shape {
  const char* screen;
  const char* category;
  int level;
  int chars, typed, given, words;
  bool special;
  int sentence_chars, sentence_words;
  bool long_sentence;
};

// The lessons first, then the level screens in screen order.
constexpr Shape kTable[] = {
    {"rm_t1_1", "Challenge", 1, 8, 2, 5, 2, false, 23, 3, false},
    {"rm_t1_2", "Challenge", 2, 13, 10, 3, 1, false, 14, 3, false},
    {"rm_l18", "hiburan", 1, 6, 6, 0, 1, false, 0, 0, false},
    {"rm_l21", "hiburan", 2, 9, 9, 0, 1, false, 0, 0, false},
    {"rm_l10", "sport", 1, 6, 6, 0, 1, false, 0, 0, false},
    {"rm_l9", "sport", 2, 12, 11, 0, 2, false, 0, 0, false},
    {"rm_l23", "sport", 3, 6, 6, 0, 1, false, 0, 0, false},
    {"rm_l4", "tech", 1, 3, 3, 0, 1, false, 0, 0, false},
    {"rm_l5", "tech", 2, 10, 9, 0, 2, true, 0, 0, false},
    {"rm_l7", "tech", 3, 4, 4, 0, 1, false, 0, 0, false},
    {"rm_l15", "tech", 4, 6, 6, 0, 1, false, 0, 0, false},
    {"rm_l20", "tech", 5, 5, 5, 0, 1, false, 0, 0, true},
    {"rm_l13", "science", 1, 3, 3, 0, 1, false, 0, 0, false},
    {"rm_l14", "science", 2, 4, 4, 0, 1, false, 0, 0, true},
    {"rm_l17", "science", 3, 10, 10, 0, 1, false, 0, 0, false},
    {"rm_l16", "science", 4, 10, 10, 0, 1, false, 0, 0, true},
    {"rm_l24", "science", 5, 5, 5, 0, 1, false, 0, 0, false},
    {"rm_l8", "science", 6, 10, 6, 4, 1, false, 0, 0, true},
    {"rm_l11", "umum", 1, 3, 3, 0, 1, false, 0, 0, false},
    {"rm_l25", "umum", 2, 5, 5, 0, 1, false, 0, 0, false},
    {"rm_l1", "umum", 3, 15, 13, 0, 3, false, 0, 0, true},
    {"rm_l2", "umum", 4, 7, 7, 0, 1, false, 0, 0, false},
    {"rm_l6", "umum", 5, 15, 14, 0, 2, false, 0, 0, false},
    {"rm_l3", "umum", 6, 5, 4, 1, 1, true, 0, 0, false},
    {"rm_l19", "umum", 7, 7, 7, 0, 1, false, 0, 0, false},
    {"rm_l22", "umum", 8, 6, 6, 0, 1, false, 0, 0, false},
    {"rm_l12", "umum", 9, 8, 8, 0, 1, true, 0, 0, true},
};
constexpr size_t kRecords = std::size(kTable);

// Answers whose given characters are more than spaces, and the form the table gives them.
struct GivenForm {
  const char* screen;
  const char* pattern;
};
constexpr GivenForm kGivenForms[] = {
    {"rm_l8", "[0-9]{6}[a-z]{4}"},      // a unit of four small letters after six digits
    {"rm_l3", "[0-9]{4}[a-z]"},         // a unit of one small letter after four digits
    {"rm_t1_1", "[0-9]{2} [a-z]{5}"},   // two digits, a space and a word of small letters
    {"rm_t1_2", "[a-z]{2}-[A-Z]{10}"},  // given at the very start: two small letters, a hyphen
};

const json& Levels() {
  static const json levels = [] {
    const json doc = content_test::ReadContent("levels.json");
    if (doc.is_object() && doc.contains("levels") && doc["levels"].is_array()) return doc["levels"];
    return json::array();
  }();
  return levels;
}

std::string Text(const json& r, const char* key) {
  return r.contains(key) && r[key].is_string() ? r[key].get<std::string>() : std::string();
}

bool IsTyped(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

int Words(const std::string& s) {
  return s.empty() ? 0 : static_cast<int>(std::count(s.begin(), s.end(), ' ')) + 1;
}

std::string Where(size_t i) {
  return std::string("record ") + std::to_string(i) + " (" + kTable[i].screen + ")";
}

// Words are counted by spaces, so a text has no double, leading or trailing space.
void ExpectSingleSpaced(const std::string& s, const std::string& where) {
  EXPECT_EQ(s.find("  "), std::string::npos) << where << ": double space";
  ASSERT_FALSE(s.empty()) << where;
  EXPECT_NE(s.front(), ' ') << where;
  EXPECT_NE(s.back(), ' ') << where;
}

TEST(LevelTable, FileHoldsTheLessonsAndTheLevelsInScreenOrder) {
  ASSERT_EQ(Levels().size(), kRecords) << "levels.json is missing, not JSON or not 27 records";
  for (size_t i = 0; i < kRecords; ++i) {
    const json& r = Levels()[i];
    ASSERT_TRUE(r.is_object()) << Where(i);
    EXPECT_EQ(Text(r, "screen"), kTable[i].screen) << "record " << i;
    EXPECT_EQ(Text(r, "category"), kTable[i].category) << Where(i);
    EXPECT_EQ(r.value("level", 0), kTable[i].level) << Where(i);
    static const std::set<std::string> keys = {"screen",  "category", "level",    "sentence",
                                               "options", "answer",   "box_type", "special",
                                               "strip",   "pictures", "fun_fact"};
    for (const auto& [key, value] : r.items())
      EXPECT_TRUE(keys.count(key)) << Where(i) << " has unknown key " << key;
    for (const auto& key : keys) EXPECT_TRUE(r.contains(key)) << Where(i) << " lacks " << key;
  }
}

TEST(LevelTable, ScreensAreTheGamesLevelScreensOfTheirCategoryAndLevel) {
  ASSERT_EQ(Levels().size(), kRecords);
  std::set<std::string> seen;
  for (size_t i = 0; i < kRecords; ++i) {
    const std::string screen = Text(Levels()[i], "screen");
    EXPECT_TRUE(seen.insert(screen).second) << screen << " appears twice";
    const auto& names = game::kScreenNames;
    const auto it = std::find(names.begin(), names.end(), screen);
    ASSERT_NE(it, names.end()) << Where(i) << ": no such screen";
    const int number = static_cast<int>(it - names.begin());
    const std::string category = Text(Levels()[i], "category");
    const int level = Levels()[i].value("level", 0);
    if (category == "Challenge")
      EXPECT_EQ(number, game::rm_t1_1 + level - 1) << Where(i);
    else
      EXPECT_EQ(number, game::level_screen(category, level)) << Where(i);
  }
}

TEST(LevelTable, AnswersHaveTheShapeOfTheTable) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const Shape& want = kTable[i];
    const std::string a = Text(Levels()[i], "answer");
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        << Where(i) << ": the answer must be printable ASCII: " << a;
    const int typed = static_cast<int>(std::count_if(a.begin(), a.end(), IsTyped));
    const int spaces = static_cast<int>(std::count(a.begin(), a.end(), ' '));
    EXPECT_EQ(static_cast<int>(a.size()), want.chars) << Where(i) << ": " << a;
    EXPECT_EQ(typed, want.typed) << Where(i) << ": typed characters of " << a;
    EXPECT_EQ(static_cast<int>(a.size()) - typed - spaces, want.given)
        << Where(i) << ": given characters of " << a;
    EXPECT_EQ(Words(a), want.words) << Where(i) << ": " << a;
    EXPECT_GE(a.size(), 3u);
    EXPECT_LE(a.size(), 15u);
    ExpectSingleSpaced(a, Where(i));
  }
}

TEST(LevelTable, GivenCharactersTakeTheTablesForms) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const std::string a = Text(Levels()[i], "answer");
    const GivenForm* form = nullptr;
    for (const auto& f : kGivenForms)
      if (kTable[i].screen == std::string(f.screen)) form = &f;
    const std::string pattern = form ? form->pattern : "[A-Z0-9 ]+";
    EXPECT_TRUE(std::regex_match(a, std::regex(pattern)))
        << Where(i) << ": " << a << " is not " << pattern;
  }
}

TEST(LevelTable, SentencesAreLongOrShortAsTheTableSays) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const Shape& want = kTable[i];
    const std::string s = Text(Levels()[i], "sentence");
    const int chars = static_cast<int>(CodePoints(s));
    if (want.sentence_chars) {
      EXPECT_EQ(chars, want.sentence_chars) << Where(i) << ": " << s;
    }
    if (want.sentence_words) {
      EXPECT_EQ(Words(s), want.sentence_words) << Where(i) << ": " << s;
    }
    EXPECT_EQ(chars >= 24, want.long_sentence) << Where(i) << ": " << s;
    // The special hint says a long sentence has "3 Kata atau +".
    if (want.long_sentence) {
      EXPECT_GE(Words(s), 3) << Where(i) << ": " << s;
    }
    EXPECT_GE(chars, 5) << Where(i);
    EXPECT_LE(chars, 43) << Where(i);
    EXPECT_EQ(s.find('#'), std::string::npos) << Where(i);
    ExpectSingleSpaced(s, Where(i));
  }
}

TEST(LevelTable, TypedFormAndExactlyThreeSpecialLevels) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const json& r = Levels()[i];
    EXPECT_EQ(r.value("box_type", 0), 2) << Where(i);
    ASSERT_TRUE(r.contains("special") && r["special"].is_boolean()) << Where(i);
    EXPECT_EQ(r["special"].get<bool>(), kTable[i].special) << Where(i);
  }
}

TEST(LevelTable, FourDifferentOptionsOneOfThemTheAnswer) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const json& r = Levels()[i];
    ASSERT_TRUE(r.contains("options") && r["options"].is_array()) << Where(i);
    std::vector<std::string> options;
    for (const json& o : r["options"])
      options.push_back(o.is_string() ? o.get<std::string>() : std::string());
    ASSERT_EQ(options.size(), 4u) << Where(i);
    EXPECT_EQ(std::count(options.begin(), options.end(), Text(r, "answer")), 1) << Where(i);
    EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u)
        << Where(i) << ": options repeat";
    for (const auto& o : options) {
      EXPECT_GE(CodePoints(o), 1u) << Where(i);
      EXPECT_LE(CodePoints(o), 20u) << Where(i) << ": " << o;
      EXPECT_EQ(o.find('#'), std::string::npos) << Where(i);
    }
  }
}

TEST(LevelTable, EachRecordHasItsOwnStripOfOneToFiveValidPictures) {
  ASSERT_EQ(Levels().size(), kRecords);
  std::set<std::string> strips;
  for (size_t i = 0; i < kRecords; ++i) {
    const json& r = Levels()[i];
    const std::string strip = Text(r, "strip");
    EXPECT_EQ(strip, "spr_lv_" + Text(r, "screen").substr(3)) << Where(i);
    EXPECT_TRUE(strips.insert(strip).second) << strip << " is used twice";
    ASSERT_TRUE(r.contains("pictures") && r["pictures"].is_array()) << Where(i);
    const json& pics = r["pictures"];
    EXPECT_GE(pics.size(), 1u) << Where(i);
    EXPECT_LE(pics.size(), 5u) << Where(i);
    for (size_t k = 0; k < pics.size(); ++k)
      EXPECT_EQ(PictureProblem(pics[k], {.allow_text = true}), "") << Where(i) << ", picture " << k;
  }
}

TEST(LevelTable, FunFactsAre127To465CharactersOfOneParagraph) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const std::string f = Text(Levels()[i], "fun_fact");
    std::vector<char32_t> cps;
    ASSERT_TRUE(content_test::DecodeUtf8(f, cps)) << Where(i) << ": not valid UTF-8";
    EXPECT_GE(cps.size(), 127u) << Where(i);
    EXPECT_LE(cps.size(), 465u) << Where(i);
    EXPECT_EQ(f.find('#'), std::string::npos) << Where(i) << ": the panel wraps the text itself";
    EXPECT_EQ(f.find('\n'), std::string::npos) << Where(i);
    EXPECT_EQ(f.find("  "), std::string::npos) << Where(i);
  }
}

// The words of a text in capitals, without the signs around them ("Bumi?" reads BUMI).
std::vector<std::string> UpperWords(const std::string& s) {
  std::vector<std::string> words;
  std::string w;
  auto flush = [&] {
    while (!w.empty() && !std::isalnum(static_cast<unsigned char>(w.back()))) w.pop_back();
    size_t lead = 0;
    while (lead < w.size() && !std::isalnum(static_cast<unsigned char>(w[lead]))) ++lead;
    if (lead < w.size()) words.push_back(w.substr(lead));
    w.clear();
  };
  for (char c : s) {
    if (c == ' ') {
      flush();
    } else {
      w.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
  }
  flush();
  return words;
}

// A caption word gives a question word away when it is the word or shares its stem: five
// letters in common at the start (TINGGI for Tingginya, BUDDHIS for Buddha).
bool GivesAway(const std::string& caption, const std::string& question) {
  if (caption == question) return true;
  size_t common = 0;
  while (common < caption.size() && common < question.size() && caption[common] == question[common])
    ++common;
  return common >= 5;
}

// Every caption drawn under a level's pictures: the `label` of each picture.
std::vector<std::string> CaptionWords(const json& record) {
  std::vector<std::string> words;
  if (!record.contains("pictures") || !record["pictures"].is_array()) return words;
  for (const json& p : record["pictures"])
    if (p.is_object() && p.contains("label") && p["label"].is_string())
      for (const auto& w : UpperWords(p["label"].get<std::string>())) words.push_back(w);
  return words;
}

// The question words a level's captions give away, each with whether it is a proper name
// (written with a capital inside the sentence: a place or a person no picture can show).
struct GivenAway {
  std::string word;
  bool proper_name;
};
std::vector<GivenAway> WordsGivenAway(const json& record) {
  std::vector<GivenAway> out;
  const std::string sentence = Text(record, "sentence");
  const auto plain = UpperWords(sentence);
  std::vector<std::string> as_written;
  for (size_t start = 0; start <= sentence.size();) {
    const size_t end = std::min(sentence.find(' ', start), sentence.size());
    as_written.push_back(sentence.substr(start, end - start));
    start = end + 1;
  }
  for (const auto& caption : CaptionWords(record))
    for (size_t k = 0; k < plain.size(); ++k)
      if (GivesAway(caption, plain[k]))
        out.push_back({plain[k], k > 0 && k < as_written.size() && !as_written[k].empty() &&
                                     std::isupper(static_cast<unsigned char>(as_written[k][0]))});
  return out;
}

constexpr size_t kLessons = 2;
constexpr int kMaxNamedLevels = 4;

TEST(LevelPuzzles, NoCaptionRepeatsAQuestionWordButAFewNames) {
  ASSERT_EQ(Levels().size(), kRecords);
  int named = 0;
  for (size_t i = 0; i < kRecords; ++i) {
    bool names_one = false;
    for (const auto& g : WordsGivenAway(Levels()[i])) {
      EXPECT_TRUE(g.proper_name) << Where(i) << ": a caption repeats the question word " << g.word;
      names_one = names_one || g.proper_name;
    }
    named += names_one ? 1 : 0;
  }
  EXPECT_LE(named, kMaxNamedLevels)
      << "levels whose captions name a place or a person of the question";
}

TEST(LevelPuzzles, TheSpecialHintsFirstWordIsNoCaption) {
  ASSERT_EQ(Levels().size(), kRecords);
  for (size_t i = 0; i < kRecords; ++i) {
    const auto words = UpperWords(Text(Levels()[i], "sentence"));
    ASSERT_FALSE(words.empty()) << Where(i);
    for (const auto& caption : CaptionWords(Levels()[i]))
      EXPECT_FALSE(GivesAway(caption, words.front()))
          << Where(i) << ": the caption " << caption << " shows the special hint's word "
          << words.front();
  }
}

// One picture stands for the whole sentence: a scene of placed parts, or a shape holding a
// text (the lesson's magnifying glass over a 0). The baker makes one frame per picture.
bool IsComposite(const json& p) {
  return p.is_object() && (p.contains("scene") || (p.contains("shape") && p.contains("text")));
}

TEST(LevelPuzzles, ALonePictureIsAComposedSceneAndAtLeastThreeLevelsAreOne) {
  ASSERT_EQ(Levels().size(), kRecords);
  int composite_levels = 0;
  for (size_t i = 0; i < kRecords; ++i) {
    const json& pics = Levels()[i].value("pictures", json::array());
    if (pics.size() != 1) continue;
    EXPECT_TRUE(IsComposite(pics[0])) << Where(i) << ": a single picture must compose the sentence";
    if (i >= kLessons) ++composite_levels;
  }
  EXPECT_GE(composite_levels, 3);
}

TEST(LevelPuzzles, TheRulesCatchWhatGivesTheQuestionAway) {
  struct Case {
    const char* sentence;
    json pictures;
    int repeats, names;
    bool first_word_shown;
  };
  const json lone = json::array({{{"emoji", "\xF0\x9F\x8C\x8D"}}});  // a globe, no scene
  const Case cases[] = {
      {"Tingginya Gunung Fuji",
       json::array({{{"emoji", "x"}, {"label", "TINGGI"}}, {{"emoji", "x"}, {"label", "FUJI"}}}), 2,
       1, true},
      {"Candi Buddha terbesar", json::array({{{"emoji", "x"}, {"label", "BUDDHIS"}}}), 1, 1, false},
      {"Naga dari Flores", json::array({{{"emoji", "x"}, {"label", "PULAU"}}}), 0, 0, false},
      {"Satelit Bumi?", json::array({{{"emoji", "x"}, {"label", "BUMI"}}}), 1, 1, false},
  };
  for (const Case& c : cases) {
    const json record = {{"sentence", c.sentence}, {"pictures", c.pictures}};
    const auto given = WordsGivenAway(record);
    EXPECT_EQ(static_cast<int>(given.size()), c.repeats) << c.sentence;
    EXPECT_EQ(
        std::count_if(given.begin(), given.end(), [](const GivenAway& g) { return g.proper_name; }),
        c.names)
        << c.sentence;
    const auto first = UpperWords(c.sentence).front();
    const auto captions = CaptionWords(record);
    EXPECT_EQ(std::any_of(captions.begin(), captions.end(),
                          [&](const std::string& w) { return GivesAway(w, first); }),
              c.first_word_shown)
        << c.sentence;
  }
  EXPECT_FALSE(IsComposite(lone[0]));
  EXPECT_TRUE(IsComposite({{"shape", "magnifier"}, {"text", "0"}}));
}

}  // namespace
