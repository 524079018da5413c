// Checks the Time Trial question bank in content/questions.json: its size, the shape of
// every entry and the cross-references between entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content_support.h"

using content_test::CodePoints;
using content_test::DecodeUtf8;
using content_test::PictureProblem;
using content_test::ReadContent;
using nlohmann::json;

namespace {

// Tests that loop to this bound first assert that the bank has exactly this size, because indexing
// a const json array past its end is undefined. A changed number of entries has to be matched here
// before those tests run their loops.
constexpr int kBankSize = 55;
// Two fewer than the entries: 55 questions, of which two pairs share a strip, leave 55 - 2 = 53
// different strips.
constexpr int kStripCount = 53;

const json& Bank() {
  // Read once, on the first call, and kept until the program ends, so the references that
  // Questions() and the tests take into it stay valid.
  static const json bank = ReadContent("questions.json");
  return bank;
}

const json& Questions() {
  // Static because the function returns a reference. A bank of the wrong form reads as zero
  // questions, so the size assertions stop a test before it indexes anything.
  static const json empty = json::array();
  const json& bank = Bank();
  if (!bank.is_object() || !bank.contains("questions") || !bank["questions"].is_array())
    return empty;
  return bank["questions"];
}

// The caller keeps i below Questions().size(). A missing field gives an empty text, but value()
// throws when the field is there with a type that is not a string.
std::string Q(int i) { return Questions()[i].value("q", std::string()); }

// An answer that is not a string becomes an empty one instead of being dropped, so answer k still
// lines up with picture k and the count stays true. The empty text then fails the length check on
// answers.
std::vector<std::string> Answers(int i) {
  std::vector<std::string> a;
  const json& e = Questions()[i];
  if (e.contains("answers") && e["answers"].is_array())
    for (const json& x : e["answers"])
      a.push_back(x.is_string() ? x.get<std::string>() : std::string());
  return a;
}

// A missing field gives a null value, which is no array and has size 0, so callers assert the
// array and its size before they index it.
json Pictures(int i) { return Questions()[i].value("pictures", json()); }

std::string Right(int i) { return Questions()[i].value("right", std::string()); }

std::string Strip(int i) { return Questions()[i].value("strip", std::string()); }

// Counts from 0 and gives -1 when the right answer is not among the answers, so a caller checks
// the sign before using the result as an index.
int RightPosition(int i) {
  const auto a = Answers(i);
  const auto it = std::find(a.begin(), a.end(), Right(i));
  return it == a.end() ? -1 : static_cast<int>(it - a.begin());
}

// Changes only the bytes a to z, whatever the locale. The bytes of a multi-byte UTF-8 character
// lie outside that range and pass unchanged, so the text stays valid, but an accented letter keeps
// its case.
std::string AsciiUpper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Looks at ASCII letters only: for a text of digits alone, both this and HasUpper are false.
bool HasLower(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
bool HasUpper(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

TEST(QuestionBank, FileParsesAndHoldsExactly55Entries) {
  ASSERT_TRUE(Bank().is_object()) << "questions.json is missing or not a JSON object";
  // The order matters: operator[] on a const object needs the key to exist, so each assertion must
  // pass before the next line looks deeper.
  ASSERT_TRUE(Bank().contains("questions"));
  ASSERT_TRUE(Bank()["questions"].is_array());
  EXPECT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
}

TEST(QuestionBank, EveryEntryHasTheFiveFieldsWithTheRightTypes) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const json& e = Questions()[i];
    ASSERT_TRUE(e.is_object()) << "entry " << i;
    EXPECT_TRUE(e.contains("q") && e["q"].is_string()) << "entry " << i;
    EXPECT_TRUE(e.contains("right") && e["right"].is_string()) << "entry " << i;
    EXPECT_TRUE(e.contains("strip") && e["strip"].is_string()) << "entry " << i;
    // Asserted rather than expected, since the loop below reads e["answers"] and must not run
    // without it.
    ASSERT_TRUE(e.contains("answers") && e["answers"].is_array()) << "entry " << i;
    ASSERT_TRUE(e.contains("pictures") && e["pictures"].is_array()) << "entry " << i;
    for (const json& a : e["answers"]) EXPECT_TRUE(a.is_string()) << "entry " << i;
    // The checks above find a missing field; this one finds an extra or misspelt key and names it
    // in the failure.
    for (const auto& [key, value] : e.items())
      EXPECT_TRUE(key == "q" || key == "answers" || key == "right" || key == "pictures" ||
                  key == "strip")
          << "entry " << i << " has unknown key " << key;
  }
}

TEST(QuestionBank, QuestionTextsAre17To149CharactersOfValidText) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const std::string q = Q(i);
    std::vector<char32_t> cps;
    ASSERT_TRUE(DecodeUtf8(q, cps)) << "entry " << i << " is not valid UTF-8";
    // The limits count code points, not bytes, so an accented letter stored in two bytes is one
    // character. A "#" line break counts too.
    EXPECT_GE(cps.size(), 17u) << "entry " << i << ": " << q;
    EXPECT_LE(cps.size(), 149u) << "entry " << i << ": " << q;
    EXPECT_EQ(q.find("  "), std::string::npos) << "entry " << i << " has a double space";
    // A failed length check lets the test go on, so this stops it before front() and back(), which
    // are undefined on an empty string.
    ASSERT_FALSE(q.empty());
    EXPECT_NE(q.front(), ' ') << "entry " << i;
    EXPECT_NE(q.back(), ' ') << "entry " << i;
  }
}

TEST(QuestionBank, QuestionTextsAreAllDifferent) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  // Holds the texts in capitals, so two questions that differ only in letter case count as a
  // repeat.
  std::set<std::string> seen;
  for (int i = 0; i < kBankSize; ++i)
    EXPECT_TRUE(seen.insert(AsciiUpper(Q(i))).second) << "entry " << i << " repeats: " << Q(i);
}

TEST(QuestionBank, ExactlyOneQuestionBreaksItsLineOnceInTheMiddle) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  int with_break = 0;
  for (int i = 0; i < kBankSize; ++i) {
    const std::string q = Q(i);
    const auto n = std::count(q.begin(), q.end(), '#');
    // Past this point a "#" is known to exist, so the find() below returns a real position.
    if (n == 0) continue;
    ++with_break;
    EXPECT_EQ(n, 1) << "entry " << i << " has more than one line break";
    EXPECT_NE(q.front(), '#') << "entry " << i;
    EXPECT_NE(q.back(), '#') << "entry " << i;
    // Both lines must fit on screen: keep them short.
    const auto pos = q.find('#');
    // The "#" belongs to neither line: in "AB#CDE" it is at 2, giving "AB" from substr(0, 2) and
    // "CDE" from substr(3).
    EXPECT_LE(CodePoints(q.substr(0, pos)), 40u) << "entry " << i;
    EXPECT_LE(CodePoints(q.substr(pos + 1)), 40u) << "entry " << i;
  }
  EXPECT_EQ(with_break, 1);
}

TEST(QuestionBank, ExactlyTwoQuestionsQuoteANickname) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  int quoting = 0;
  for (int i = 0; i < kBankSize; ++i) {
    const std::string q = Q(i);
    const auto n = std::count(q.begin(), q.end(), '"');
    if (n == 0) continue;
    ++quoting;
    // With a single quote mark the search for the closing one would find nothing and the length
    // below would be meaningless, so the test stops here.
    ASSERT_EQ(n, 2) << "entry " << i << " must hold one quoted nickname: " << q;
    const auto open = q.find('"');
    const auto close = q.find('"', open + 1);
    // The length leaves out both marks: with the opening one at 5 and the closing one at 9, the
    // nickname is the 9 - 5 - 1 = 3 bytes from position 6.
    const std::string nickname = q.substr(open + 1, close - open - 1);
    EXPECT_GE(CodePoints(nickname), 3u) << "entry " << i;
    EXPECT_NE(nickname.front(), ' ') << "entry " << i;
    EXPECT_NE(nickname.back(), ' ') << "entry " << i;
  }
  EXPECT_EQ(quoting, 2);
}

TEST(QuestionBank, EveryEntryHasFourNonEmptyAnswers) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const auto a = Answers(i);
    ASSERT_EQ(a.size(), 4u) << "entry " << i;
    for (const auto& t : a) {
      EXPECT_GE(CodePoints(t), 1u) << "entry " << i;
      EXPECT_LE(CodePoints(t), 24u) << "entry " << i << ": " << t;
      EXPECT_EQ(t.find('#'), std::string::npos) << "entry " << i;
    }
  }
}

TEST(QuestionBank, RightAnswerIsOneAnswerAndDiffersFromTheOtherThree) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const auto a = Answers(i);
    ASSERT_EQ(a.size(), 4u) << "entry " << i;
    const std::string right = Right(i);
    EXPECT_EQ(std::count(a.begin(), a.end(), right), 1) << "entry " << i << ": " << right;
    // Not even a difference of letter case may tell the right answer apart.
    int same_ignoring_case = 0;
    // Each comparison adds 0 or 1. With the answers "Ya" and "YA" and the right answer "Ya", the
    // exact count above is 1 but this one reaches 2, and the entry fails.
    for (const auto& t : a) same_ignoring_case += AsciiUpper(t) == AsciiUpper(right);
    EXPECT_EQ(same_ignoring_case, 1) << "entry " << i;
  }
}

TEST(QuestionBank, ExactlyOneEntryHasTwoEqualWrongAnswers) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  std::vector<int> with_pair;
  for (int i = 0; i < kBankSize; ++i) {
    const auto a = Answers(i);
    ASSERT_EQ(a.size(), 4u) << "entry " << i;
    std::map<std::string, int> count;
    // Counts ignore letter case. Answers A, B, B, C give 1, 2, 1, which is one pair; A, A, B, B
    // gives two pairs and B, B, B, C a count of 3, and both fail. The pair is of wrong answers
    // because the test before this one lets the right answer occur once.
    for (const auto& t : a) ++count[AsciiUpper(t)];
    int pairs = 0;
    for (const auto& [text, n] : count) {
      EXPECT_LE(n, 2) << "entry " << i << " repeats " << text << " more than twice";
      pairs += n == 2;
    }
    EXPECT_LE(pairs, 1) << "entry " << i;
    if (pairs > 0) with_pair.push_back(i);
  }
  EXPECT_EQ(with_pair.size(), 1u);
}

TEST(QuestionBank, SomeEntriesHaveAllCapitalAnswersAndOthersMixedCase) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  int capitals = 0, mixed = 0;
  for (int i = 0; i < kBankSize; ++i) {
    const auto a = Answers(i);
    const bool all_letters = std::all_of(a.begin(), a.end(), HasUpper);
    const bool any_lower = std::any_of(a.begin(), a.end(), HasLower);
    // An entry counts here when each answer has a capital and none has a small letter. An entry
    // with an answer of digits only and no small letters elsewhere falls in neither group, so the
    // two totals need not add up to 55.
    if (all_letters && !any_lower) ++capitals;
    if (any_lower) ++mixed;
  }
  EXPECT_GE(capitals, 5);
  EXPECT_GE(mixed, 5);
}

void ExpectSharedAnswers(int a, int b) {
  // Only b is checked against the size, so pass the larger index second.
  ASSERT_GT(static_cast<int>(Questions().size()), b);
  EXPECT_EQ(Answers(a), Answers(b)) << "entries " << a << " and " << b;
  EXPECT_EQ(Answers(a).size(), 4u);
  EXPECT_NE(Q(a), Q(b));
  EXPECT_NE(Right(a), Right(b));
  EXPECT_EQ(Strip(a), Strip(b));
  // Compares the arrays in order, so the same four pictures in another order also fail.
  EXPECT_EQ(Pictures(a), Pictures(b))
      << "entries that share a strip must describe the same pictures";
}

TEST(QuestionBank, Entries10And11ShareAnswersAndStripWithDifferentRightAnswers) {
  ExpectSharedAnswers(10, 11);
}

TEST(QuestionBank, Entries24And25ShareAnswersAndStripWithDifferentRightAnswers) {
  ExpectSharedAnswers(24, 25);
}

TEST(QuestionBank, LessonEntry4HasItsRightAnswerFirst) {
  // Needs entry 4 alone, so it asks for more than four entries and not for the full bank.
  ASSERT_GT(Questions().size(), 4u);
  EXPECT_EQ(RightPosition(4), 0);
  const std::string q = Q(4);
  EXPECT_EQ(std::count(q.begin(), q.end(), '#'), 0) << "the lesson question is one line";
}

TEST(QuestionBank, RightAnswerPositionsAreSpreadOverAllFour) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  std::array<int, 4> count{};
  for (int i = 0; i < kBankSize; ++i) {
    const int p = RightPosition(i);
    // Must stop the test: p is used as an index into count on the next line, and -1 would fall
    // outside it.
    ASSERT_GE(p, 0) << "entry " << i;
    ++count[p];
  }
  // Four positions with at least 10 entries use 40 of the 55, so no position can hold more than
  // 25.
  for (int p = 0; p < 4; ++p) EXPECT_GE(count[p], 10) << "position " << p;
}

TEST(QuestionBank, FiftyThreeStripsOnlyTheTwoPairsShare) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  std::map<std::string, std::vector<int>> users;
  // Entries are added in rising order, so a shared strip's list can be compared directly with {10,
  // 11} or {24, 25}.
  for (int i = 0; i < kBankSize; ++i) users[Strip(i)].push_back(i);
  // Spreading 55 entries over 53 strips leaves two to share, so both pairs must do so: with only
  // one pair sharing there would be 54 strips.
  EXPECT_EQ(users.size(), static_cast<size_t>(kStripCount));
  std::set<std::string> expected;
  for (int n = 1; n <= kStripCount; ++n) {
    char name[16];
    // Pads to two digits, from spr_tt_01 to spr_tt_53. Since the strips in use must number 53 and
    // each must be one of these names, no number can be left out.
    std::snprintf(name, sizeof name, "spr_tt_%02d", n);
    expected.insert(name);
  }
  for (const auto& [strip, entries] : users) {
    EXPECT_TRUE(expected.count(strip)) << "unexpected strip name " << strip;
    if (entries.size() == 1) continue;
    EXPECT_TRUE(entries == std::vector<int>({10, 11}) || entries == std::vector<int>({24, 25}))
        << strip << " is shared by entries other than 10/11 or 24/25";
  }
}

TEST(QuestionBank, EveryEntryHasFourValidPictures) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const json pics = Pictures(i);
    ASSERT_TRUE(pics.is_array()) << "entry " << i;
    // Comes before the loop because pics[k] is only defined for an existing element.
    // PictureProblem gives an empty string for a picture it accepts; here it is called without the
    // allow_text option that the level table's test sets.
    ASSERT_EQ(pics.size(), 4u) << "entry " << i;
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(PictureProblem(pics[k]), "") << "entry " << i << ", picture " << k;
  }
}

// A lone label marks its answer out; where a picture needs a name or a unit, all four get one.
TEST(QuestionBank, AllFourPicturesOfAnEntryCarryALabelOrNone) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const json pics = Pictures(i);
    ASSERT_TRUE(pics.is_array() && pics.size() == 4) << "entry " << i;
    int labelled = 0;
    // Counts the presence of the key, not what it holds; a total of 1, 2 or 3 fails below.
    for (const json& p : pics) labelled += p.is_object() && p.contains("label");
    EXPECT_TRUE(labelled == 0 || labelled == 4)
        << "entry " << i << ": " << labelled << " of the four pictures carry a label";
  }
}

// Every picture names the kind of thing it shows (a sign, a planet, an animal), and the four
// of an entry show things of one kind: when only the right picture is of the kind the
// question asks for, its look gives the answer away.
TEST(QuestionBank, TheFourPicturesOfAnEntryShowThingsOfOneKind) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const json pics = Pictures(i);
    ASSERT_TRUE(pics.is_array() && pics.size() == 4) << "entry " << i;
    std::set<std::string> kinds;
    for (const json& p : pics) {
      const std::string kind = p.is_object() ? p.value("kind", std::string()) : std::string();
      // The emptiness test is needed because all_of is true for an empty text.
      EXPECT_TRUE(!kind.empty() && std::all_of(kind.begin(), kind.end(),
                                               [](char c) { return c >= 'a' && c <= 'z'; }))
          << "entry " << i << ": every picture needs a kind, one lower-case word";
      // An empty kind goes in as well, so one picture without a kind also makes the set larger
      // than 1. If all four lack it the set still has size 1, and only the check above reports it.
      kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), 1u) << "entry " << i
                                << " mixes pictures of different kinds: " << Pictures(i).dump();
  }
}

TEST(QuestionBank, PicturesDifferWhereAnswersDiffer) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const json pics = Pictures(i);
    const auto a = Answers(i);
    ASSERT_TRUE(pics.is_array() && pics.size() == 4 && a.size() == 4) << "entry " << i;
    for (int j = 0; j < 4; ++j)
      for (int k = j + 1; k < 4; ++k) {
        // Compares the six pairs of an entry with exact letter case. In the entry with two equal
        // wrong answers, that pair must have equal pictures and the other five pairs different
        // ones.
        if (a[j] == a[k])
          EXPECT_EQ(pics[j], pics[k]) << "entry " << i << ": equal answers " << j << ", " << k;
        else
          EXPECT_NE(pics[j], pics[k]) << "entry " << i << ": pictures " << j << ", " << k;
      }
  }
}

TEST(QuestionBank, DigitPicturesShowTheAnswersNumber) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i) {
    const json pics = Pictures(i);
    const auto a = Answers(i);
    ASSERT_TRUE(pics.is_array() && pics.size() == 4 && a.size() == 4) << "entry " << i;
    for (int k = 0; k < 4; ++k) {
      if (!pics[k].is_object() || !pics[k].contains("digits")) continue;
      const std::string digits = pics[k]["digits"].get<std::string>();
      // Searching backwards from position 0 can only match at the start, so this asks whether the
      // answer begins with the digits.
      EXPECT_EQ(a[k].rfind(digits, 0), 0u)
          << "entry " << i << ": answer " << a[k] << " shown as " << digits;
      // The number must end where the digits do: "1500" fits "1500" and "1500 km", but not
      // "15000", whose next character is another 0.
      EXPECT_TRUE(a[k].size() == digits.size() || a[k][digits.size()] == ' ')
          << "entry " << i << ": answer " << a[k] << " shown as " << digits;
    }
  }
}

// The same thing asked in both modes spoils one of them: a player who met the answer in a
// Time Trial run has the Challenge level half solved.
std::string AnswerKey(const std::string& answer) {
  // Keeps only ASCII letters, in capitals, and digits, so spacing, signs and case do not hide a
  // match: "Ab-12 c" and "AB12C" both give AB12C.
  std::string key;
  for (char c : AsciiUpper(answer))
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) key += c;
  return key;
}

TEST(QuestionBank, NoQuestionAsksForAnAnswerOfAChallengeLevel) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  const json levels = ReadContent("levels.json");
  ASSERT_TRUE(levels.is_object() && levels.contains("levels") && levels["levels"].is_array());
  std::map<std::string, std::string> challenge;  // answer key → level
  for (const json& l : levels["levels"])
    challenge[AnswerKey(l.value("answer", std::string()))] =
        l.value("category", std::string()) + " " + std::to_string(l.value("level", 0));
  for (int i = 0; i < kBankSize; ++i) {
    // Looks up the right answer only; a wrong answer may still be the answer of a level.
    const auto level = challenge.find(AnswerKey(Right(i)));
    // The streamed message is evaluated only when the check fails, so level->second is read only
    // when level points at an entry of the map.
    EXPECT_TRUE(level == challenge.end())
        << "entry " << i << " asks for " << Right(i) << ", the answer of " << level->second;
  }
}

// Colour alone is no cue for a colour-blind player (red and green look alike): a picture that
// shows a colour names it too.
TEST(QuestionBank, ColourPicturesNameTheirColour) {
  ASSERT_EQ(Questions().size(), static_cast<size_t>(kBankSize));
  for (int i = 0; i < kBankSize; ++i)
    for (const json& p : Pictures(i)) {
      if (!p.is_object() || p.value("kind", std::string()) != "colour") continue;
      // An empty label counts as none, so the key alone does not satisfy this.
      EXPECT_FALSE(p.value("label", std::string()).empty()) << "entry " << i << ": " << p.dump();
    }
}

}  // namespace
