// The two hints: the normal hint reveals and locks the next letter with the given characters
// around it; the special hint opens the clue box; both spend a hint and store the count.
#include "tests/challenge/level.h"

namespace {

using namespace ch;

struct Reveal {
  const char* answer;
  int hints;
  const char* fixed;
};

class Revealing : public ::testing::TestWithParam<Reveal> {};

TEST_P(Revealing, EachHintLocksTheNextTypedCharacterWithTheGivenOnesAroundIt) {
  const Reveal c = GetParam();
  Harness h;
  h.write_save(kSave, "Hints", "Hint1", 20);
  open_level(h, {.answer = c.answer});
  type(h, "XX");  // typed letters after the prefix are dropped
  for (int i = 0; i < c.hints; ++i) ASSERT_TRUE(h.tap("obj_hint"));
  EXPECT_EQ(row(h)->fixedText, c.fixed);
  EXPECT_EQ(typed(h), game::upper(c.fixed));
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", -1), box(h)->hint1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Revealing,
    ::testing::Values(Reveal{"BULU TANGKIS", 1, "B"}, Reveal{"BULU TANGKIS", 4, "BULU "},
                      Reveal{"BULU TANGKIS", 5, "BULU T"},
                      // The last digit brings the unit; the answer is then wholly revealed.
                      Reveal{"1945m", 4, "1945m"},
                      // An answer starting with given characters gets them with the first hint.
                      Reveal{"e-KTPABCDEFGH", 1, "e-K"}, Reveal{"e-KTPABCDEFGH", 2, "e-KT"}));

TEST(NormalHint, AWhollyRevealedAnswerSpendsNothingMore) {
  Harness h;
  h.write_save(kSave, "Hints", "Hint1", 9);
  open_level(h, {.answer = "1945m"});
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(h.tap("obj_hint"));
  EXPECT_EQ(row(h)->fixedText, "1945m");
  EXPECT_EQ(box(h)->hint1, 5);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", -1), 5);
  check(h);
  EXPECT_NE(panel(h), nullptr);  // a revealed answer is a right one
}

TEST(NormalHint, ActsOnceAFrame) {
  Harness h;
  h.write_save(kSave, "Hints", "Hint1", 9);
  open_level(h, {.answer = "BOLA"});
  auto* hint = h.first<game::obj_hint>();
  EXPECT_TRUE(hint->use_hint());
  EXPECT_FALSE(hint->use_hint());
  EXPECT_EQ(row(h)->fixedText, "B");
  h.step();
  EXPECT_TRUE(hint->use_hint());
  EXPECT_EQ(row(h)->fixedText, "BO");
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", -1), 7);
}

// A count read from a damaged save below zero is none: greyed, nothing spent, nothing written.
TEST(Hints, NegativeStoredCountsAreNone) {
  Harness h;
  h.write_save(kSave, "Hints", "Hint1", -3);
  h.write_save(kSave, "Hints", "Hint2", -1);
  open_level(h, {.answer = "BOLA"});
  EXPECT_EQ(box(h)->hint1, 0);
  EXPECT_EQ(box(h)->hint2, 0);
  ASSERT_TRUE(h.tap("obj_hint"));
  ASSERT_TRUE(h.tap("obj_hint2"));
  EXPECT_EQ(h.find("obj_hint")->image_index, 3);
  EXPECT_EQ(h.find("obj_hint2")->image_index, 3);
  EXPECT_EQ(row(h)->fixedText, "");
  EXPECT_EQ(box(h)->quest_show, 0);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", 0), -3);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint2", 0), -1);
  EXPECT_TRUE(h.drew("NORMAL HINT:"));
  // The solve's reward counts from none, never from below it.
  type(h, "BOLA");
  check(h);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint1", 0), 1);
}

struct Clue {
  const char* sentence;
  const char* shown;
};

class Clues : public ::testing::TestWithParam<Clue> {};

TEST_P(Clues, TheClueShowsTheFirstWordAndTheShapeOrTheNote) {
  EXPECT_EQ(game::clue_text(GetParam().sentence), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, Clues,
    ::testing::Values(Clue{"Olahraga apa yang pakai", "Olahraga ___ ____ _____"},  // 23
                      Clue{"Siapa penemu bola lampu pijar", "Siapa (3 Kata atau +)"},
                      Clue{"Olahraga apa yang pakaix", "Olahraga (3 Kata atau +)"},  // 24
                      Clue{"Komputer", "Komputer"}));

TEST(SpecialHint, OpensTheClueBoxOnceAndStoresTheCount) {
  Harness h;
  h.write_save(kSave, "Hints", "Hint2", 2);
  open_level(h, {.answer = "BOLA", .sentence = "Olahraga apa ini"});
  ASSERT_TRUE(h.tap("obj_hint2"));
  EXPECT_TRUE(h.playing("snd_scroll"));
  EXPECT_EQ(box(h)->quest_show, 1);
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint2", 0), 1);
  h.step(9);
  EXPECT_DOUBLE_EQ(box(h)->box_show, 1);
  EXPECT_TRUE(h.drew("OLAHRAGA "));
  EXPECT_TRUE(h.drew("SPECIAL HINT:"));
  ASSERT_TRUE(h.tap("obj_hint2"));
  EXPECT_EQ(h.read_save(kSave, "Hints", "Hint2", 0), 1);
  EXPECT_EQ(h.find("obj_hint2")->image_index, 3);
}

}  // namespace
