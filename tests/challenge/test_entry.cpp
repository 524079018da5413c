// Answer entry: the row fills in given characters, backspace and clear keep the revealed
// prefix, the keyboard types every finger of a frame, and the hardware keys repeat when held.
#include "tests/challenge/level.h"

namespace {

using namespace ch;

// Typing (hardware keys; '<' is a backspace) and what the row then holds.
struct Typing {
  const char* answer;
  const char* keys;
  const char* row;
};

class Filling : public ::testing::TestWithParam<Typing> {};

TEST_P(Filling, GivenCharactersFillInAsTheTypingReachesThem) {
  Harness h;
  open_level(h, {.answer = GetParam().answer});
  type(h, GetParam().keys);
  h.step();
  EXPECT_EQ(typed(h), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Filling,
    ::testing::Values(
        // Two words: the last letter of the first word brings the space; one backspace takes both.
        Typing{"BULU TANGKIS", "BULU", "BULU "}, Typing{"BULU TANGKIS", "BULU<", "BUL"},
        Typing{"BULU TANGKIS", "BULUT", "BULU T"},
        // A unit after digits: the last digit brings it, shown in capitals; one backspace
        // takes the unit and that digit.
        Typing{"123456watt", "123456", "123456WATT"}, Typing{"123456watt", "123456<", "12345"},
        Typing{"1945m", "1945", "1945M"},
        // Given characters at the start are never filled before the first typed one: the
        // first typed letter takes the first place, and the filling goes on after it.
        Typing{"e-KTPABCDEFGH", "K", "K-"},
        // A full row takes no more; backspace on an empty row does nothing.
        Typing{"BOLA", "BOLAXY", "BOLA"}, Typing{"BOLA", "<<", ""}));

TEST(Entry, TheRowHoldsCapitals) {
  Harness h;
  open_level(h, {.answer = "BOLA"});
  row(h)->type_char('b');
  h.step();
  EXPECT_EQ(typed(h), "B");
}

TEST(Entry, AGivenCharacterShowsInItsGreyBoxFromTheStart) {
  Harness h;
  open_level(h, {.answer = "12kaki"});
  auto unit = h.text("K");
  ASSERT_TRUE(unit.has_value());
  bool grey = false;
  for (const auto& s : h.sprites("spr_boxTex")) grey = grey || s.tint == eng::Color{181, 181, 181};
  EXPECT_TRUE(grey);
}

TEST(Entry, BackspaceAndClearKeepTheRevealedLettersInGreen) {
  Harness h;
  h.write_save(kSave, "Hints", "Hint1", 5);
  open_level(h, {.answer = "BULU TANGKIS"});
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(h.tap("obj_hint"));
  }
  EXPECT_EQ(row(h)->fixedText, "BULU ");
  type(h, "TA<<<<");
  EXPECT_EQ(typed(h), "BULU ");
  type(h, "TAN");
  ASSERT_TRUE(h.tap("obj_clear"));
  EXPECT_EQ(typed(h), "BULU ");
  int green = 0;
  for (const auto& s : h.sprites("spr_boxTex")) green += s.tint == eng::Color{159, 255, 128};
  EXPECT_EQ(green, 4);
}

TEST(Keyboard, FingersGoingDownInOneFrameTypeInFingerOrder) {
  Harness h;
  open_level(h, {.answer = "ABCD"});
  auto* keys = h.first<obj_key>();
  auto centre = [&](int r, int c) {
    eng::Rect k = keys->key_rect(r, c);
    return std::pair{(k.left + k.right) / 2, (k.top + k.bottom) / 2};
  };
  auto [dx, dy] = centre(2, 2);  // D
  auto [ax, ay] = centre(2, 0);  // A
  auto [bx, by] = centre(3, 4);  // B
  auto& in = h.backend().input();
  in.touch_down(0, dx, dy);
  in.touch_down(1, ax, ay);
  in.touch_down(3, bx, by);
  h.step();
  EXPECT_EQ(typed(h), "DAB");
  EXPECT_EQ(keys->dev, 3);
  EXPECT_EQ(h.backend().services().haptics, (std::vector<int>{46, 46, 46}));
  EXPECT_TRUE(h.playing("snd_keypress"));
  // The last finger's key is drawn enlarged in that frame.
  bool enlarged = false;
  for (const auto& s : h.sprites("spr_keyboard_keys4")) enlarged = enlarged || s.xscale > 1.1;
  EXPECT_TRUE(enlarged);
}

TEST(Keyboard, AFullRowStillClicksAndBuzzesTheFingerAndADisabledKeyboardTypesNothing) {
  Harness h;
  open_level(h, {.answer = "AB"});
  auto* keys = h.first<obj_key>();
  eng::Rect a = keys->key_rect(2, 0), back = keys->key_rect(3, 7);
  for (int i = 0; i < 3; ++i) h.tap(a.left + 5, a.top + 5);
  EXPECT_EQ(typed(h), "AA");
  EXPECT_EQ(h.backend().services().haptics.size(), 3u);
  h.tap(back.left + 5, back.top + 5);
  EXPECT_EQ(typed(h), "A");
  keys->enabled = 0;
  h.backend().input().touch_down(0, a.left + 5, a.top + 5);
  h.step();
  for (const auto& s : h.sprites("spr_keyboard_keys3")) EXPECT_DOUBLE_EQ(s.xscale, 1);
  h.release();
  EXPECT_EQ(typed(h), "A");
  EXPECT_EQ(h.backend().services().haptics.size(), 4u);
}

TEST(HardwareKeys, DeleteIsABackspaceUnlessCtrlIsHeldAndAHeldKeyRepeatsAfter15Frames) {
  Harness h;
  open_level(h, {.answer = "ABCDEFGHIJKL"});
  type(h, "AB");
  auto& in = h.backend().input();
  in.key_down(eng::kKeyCtrl);
  h.step();
  h.key(eng::kKeyDelete);
  EXPECT_EQ(typed(h), "AB");
  in.key_up(eng::kKeyCtrl);
  h.step();
  h.key(eng::kKeyDelete);
  EXPECT_EQ(typed(h), "A");
  // Held: once at the press, nothing for the next 14 frames, then once every frame.
  in.key_down('C');
  h.step(15);
  EXPECT_EQ(typed(h), "AC");
  h.step(3);
  EXPECT_EQ(typed(h), "ACCCC");
  in.key_up('C');
  h.step(3);
  EXPECT_EQ(typed(h), "ACCCC");
  EXPECT_EQ(row(h)->holdKey, 0);
}

}  // namespace
