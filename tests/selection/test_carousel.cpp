// The mode and submode carousel: the card, its swipes and arrows, and the run-length panel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "selection/obj_mode.h"
#include "selection/obj_select.h"
#include "selection/obj_select_quest.h"
#include "selection/obj_swipe.h"
#include "shell/obj_panel.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

// An empty spot of the carousel screens: below the card and its arrows, within reach of it.
constexpr double kFreeX = 360, kFreeY = 700;

// Looking up the base class finds the card on both the mode and the submode screen. Callers get a
// reference without a null check, and it must not be kept once the screen changes.
game::CarouselCard& card(Harness& h) {
  auto* c = h.first<game::CarouselCard>();
  if (!c) {
    ADD_FAILURE() << "no card on " << h.screen();
    static game::obj_mode none;  // keeps a failing test from crashing
    return none;
  }
  return *c;
}

// A carousel screen with its card grown in and its arrows made.
void open(Harness& h, const char* screen) {
  h.start(screen);
  // The arrows appear on the fifteenth frame, and these twenty steps follow the one that start()
  // runs, so both arrows exist afterwards.
  h.step(20);
}

// Presses at (x, y), moves by (dx, dy) in one go, holds, and lifts.
void drag(Harness& h, double x, double y, double dx, double dy, int hold = 6) {
  // The press and the move take a frame each, and a swipe is judged from the fourth frame on, so
  // the default hold of six is long enough for it to count. A shorter hold could lift too early.
  h.press(x, y);
  h.move(x + dx, y + dy);
  h.step(hold);
  h.release();
}

// Thirty frames cover the fifteen of a slide and the card's growth back to its resting size.
void settle(Harness& h) { h.step(30); }

// Null until the arrows have been made, so tests that may run early, or that use the pointer
// directly, check it first.
game::obj_select* arrow(Harness& h, bool right) {
  game::obj_select* found = nullptr;
  h.rt().each<game::obj_select>([&](game::obj_select& a) {
    if (a.right() == right) found = &a;
  });
  return found;
}

// Taps an arrow at its drawn centre (its origin is its top edge).
void tap_arrow(Harness& h, bool right) {
  game::obj_select* a = arrow(h, right);
  ASSERT_NE(a, nullptr);
  h.tap(a->x, a->y + a->sprite_height() / 2.0);
}

TEST(Swipe, DirectionByAngle) {
  // A step of 1 asks for the next card and comes from a movement to the left; -1 asks for the
  // previous one, and 0 means no swipe.
  struct Case {
    double degrees;
    int step;
  };
  // Upwards is 90 degrees; the four diagonals belong to neither side.
  const Case cases[] = {{0, -1},    {30, -1}, {44.9, -1}, {45, 0},     {90, 0},
                        {134.9, 0}, {135, 0}, {135.1, 1}, {180, 1},    {224.9, 1},
                        {225, 0},   {270, 0}, {315, 0},   {315.1, -1}, {359, -1}};
  for (const Case& c : cases) {
    // Two lengths for the same angle show that only the direction decides here. The minimum
    // distance is tested separately, on the card.
    for (double length : {40.0, 300.0}) {
      const double a = c.degrees * std::numbers::pi / 180;
      // Screen y grows downwards, so the sine is negated to make 90 degrees point up.
      double dx = length * std::cos(a), dy = -length * std::sin(a);
      // The exact diagonals, with equal components.
      if (std::fmod(c.degrees, 90) == 45) {
        // Sine and cosine of a diagonal can differ in the last bit, which would tip it to one
        // side. Both components are therefore set to the same size with their signs kept: 135
        // degrees at length 40 becomes (-40, -40).
        dx = std::copysign(length, dx);
        dy = std::copysign(length, dy);
      }
      EXPECT_EQ(game::swipe_step(dx, dy), c.step) << c.degrees << " degrees";
    }
  }
}

TEST(Swipe, DragRulesOnTheCard) {
  struct Case {
    const char* what;
    double x, y, dx, dy;
    int mode;  // the card after the drag, from Challenge (1)
  };
  // The starting card is the middle one, so a move either way would show. A drag has to exceed 32
  // pixels, and its end must be less than 600 from the card's centre: (360, 920) is 600 below
  // (360, 320) and fails, (360, 919) passes. The drag that starts on the card is long and mostly
  // sideways, so only its starting point rules it out.
  const Case cases[] = {
      {"33 px left", kFreeX, kFreeY, -33, 0, 2},
      {"32 px left", kFreeX, kFreeY, -32, 0, 1},
      {"33 px right", kFreeX, kFreeY, 33, 0, 0},
      {"vertical", kFreeX, kFreeY, 0, -200, 1},
      {"exact diagonal", kFreeX, kFreeY, -100, -100, 1},
      {"starting on the card", 360, 400, -260, 60, 1},
      // The card's centre is (360, 320).
      {"ending 600 px from the card", 420, 920, -60, 0, 1},
      {"ending 599 px from the card", 420, 919, -60, 0, 2},
  };
  for (const Case& c : cases) {
    Harness h;
    h.write_save("game_save.ini", "Last Mode", "Mode", 1);
    open(h, "rm_mode");
    drag(h, c.x, c.y, c.dx, c.dy);
    settle(h);
    EXPECT_EQ(card(h).mode, c.mode) << c.what;
  }
}

TEST(Swipe, StartingOnAnArrowDoesNotTrack) {
  Harness h;
  open(h, "rm_mode");
  game::obj_select* right = arrow(h, true);
  ASSERT_NE(right, nullptr);
  h.press(right->x, right->y + 20);
  EXPECT_EQ(h.count("obj_swipe"), 0);
  // 200 pixels to the left would be a valid swipe to card 1 if a tracker existed. The touch also
  // lifts away from the arrow, so nothing else moves the card.
  h.move(right->x - 200, right->y + 20);
  h.step(6);
  h.release();
  settle(h);
  EXPECT_EQ(card(h).mode, 0);
}

TEST(Swipe, MovementCountsFromTheFourthFrame) {
  Harness h;
  open(h, "rm_mode");
  h.press(kFreeX, kFreeY);  // frame 1: the tracker starts
  EXPECT_EQ(h.count("obj_swipe"), 1);
  h.move(kFreeX - 100, kFreeY);  // frame 2
  h.step();                      // frame 3
  EXPECT_EQ(card(h).swipeLeft, 0);
  h.step();  // frame 4
  // The card changes while the finger is still down; no release is needed. The tracker is gone
  // once it has acted.
  EXPECT_EQ(card(h).swipeLeft, 1);
  EXPECT_EQ(card(h).mode, 1);
  EXPECT_TRUE(h.playing("snd_swipe"));
  EXPECT_EQ(h.count("obj_swipe"), 0);
}

TEST(Swipe, NoTrackerUntilTheCardHasGrownIn) {
  Harness h;
  h.start("rm_mode");
  // The card grows by 0.1 a frame up to 0.8, so the first press comes while it is still too small
  // to be swiped.
  h.step(4);  // scale 0.5
  h.press(kFreeX, kFreeY);
  EXPECT_EQ(h.count("obj_swipe"), 0);
  h.release();
  h.step(3);  // scale 0.8
  h.press(kFreeX, kFreeY);
  EXPECT_EQ(h.count("obj_swipe"), 1);
  h.release();
  EXPECT_EQ(h.count("obj_swipe"), 0);  // the tracker ends with its touch
}

TEST(Carousel, NoWrapAroundAndNoSoundAtTheEnds) {
  struct Case {
    const char* screen;
    int first;
    double dx;         // drag past that end
    bool right_arrow;  // the arrow that points past it
  };
  const Case cases[] = {{"rm_mode", 0, 120, false},
                        {"rm_mode", 2, -120, true},
                        {"rm_submode", 0, 120, false},
                        {"rm_submode", 1, -120, true}};
  for (const Case& c : cases) {
    Harness h;
    // Both keys are written for simplicity, since each screen reads only its own.
    h.write_save("game_save.ini", "Last Mode", "Mode", c.first);
    h.write_save("game_save.ini", "Last Mode", "Submode", c.first);
    open(h, c.screen);
    // Image 2 marks an arrow with no card beyond it. The other arrow still blinks between 0 and 1,
    // hence the check for less than 2.
    EXPECT_EQ(arrow(h, c.right_arrow)->image_index, 2) << c.screen << c.first;
    EXPECT_LT(arrow(h, !c.right_arrow)->image_index, 2) << c.screen << c.first;
    drag(h, kFreeX, kFreeY, c.dx, 0);
    tap_arrow(h, c.right_arrow);
    EXPECT_FALSE(h.playing("snd_swipe")) << c.screen << c.first;
    settle(h);
    EXPECT_EQ(card(h).mode, c.first) << c.screen;
  }
}

TEST(Carousel, SlideTakesFourteenFramesAndTheCardComesBackHome) {
  Harness h;
  open(h, "rm_mode");
  tap_arrow(h, true);  // the release moves the card
  game::CarouselCard& c = card(h);
  // The mode changes as the slide starts, not when it ends, so it can't be used to tell whether
  // the card has arrived.
  EXPECT_EQ(c.mode, 1);
  EXPECT_TRUE(h.playing("snd_swipe"));
  h.step(14);  // 140 pixels to the left, fading and shrinking
  EXPECT_TRUE(c.sliding());
  // Fourteen frames of 10 pixels take the card from 360 to 220. Over the same frames its alpha
  // falls from 1 to 0.3 and its scale from 0.8 to 0.66, and the fifteenth frame puts it back home.
  EXPECT_NEAR(c.x, 220, 1e-9);
  EXPECT_NEAR(c.image_alpha, 0.3, 1e-9);
  EXPECT_NEAR(c.scale(), 0.66, 1e-9);
  h.step();
  EXPECT_FALSE(c.sliding());
  EXPECT_EQ(c.x, 360);
  EXPECT_DOUBLE_EQ(c.image_alpha, 1);
  h.step();
  EXPECT_NEAR(c.scale(), 0.8, 1e-9);
}

TEST(Carousel, ContinuousDragMovesOverTwoCards) {
  Harness h;
  h.write_save("game_save.ini", "Mode", "Locked 1", 0);
  h.write_save("game_save.ini", "Mode", "Locked 2", 0);
  open(h, "rm_mode");
  double x = 600;
  h.press(x, kFreeY);
  // Sixty moves of 8 pixels cover 480 without a lift, from 600 to 120. Reaching card 2 shows that
  // tracking starts again within the same touch after the first card has moved.
  for (int i = 0; i < 60; ++i) h.move(x -= 8, kFreeY);
  EXPECT_EQ(card(h).mode, 2);
  h.release();
  // The same drag lifted after the first card moves it only once.
  Harness once;
  open(once, "rm_mode");
  x = 600;
  once.press(x, kFreeY);
  // Eight moves make 64 pixels, past the 32 needed for one card. Lifting there ends the touch, so
  // no second card follows even after the wait.
  for (int i = 0; i < 8; ++i) once.move(x -= 8, kFreeY);
  once.release();
  settle(once);
  EXPECT_EQ(card(once).mode, 1);
}

TEST(Carousel, ArrowStaysArmedUntilAReleaseOnIt) {
  Harness h;
  open(h, "rm_mode");
  game::obj_select* right = arrow(h, true);
  const double ax = right->x, ay = right->y + 50;
  h.press(ax, ay);
  h.step();
  EXPECT_EQ(right->image_index, 3);  // pressed
  h.move(ax, ay + 300);              // off it, straight down: no swipe either
  h.release();
  settle(h);
  EXPECT_EQ(card(h).mode, 0);
  // Lifting elsewhere does not disarm the arrow: clicked stays 1 and waits for a later release on
  // it.
  EXPECT_EQ(right->clicked, 1);
  // A touch that begins elsewhere and ends on the armed arrow moves the card.
  h.press(ax, ay + 300);
  // This move is straight up, which is no swipe, so only the armed arrow can change the card.
  h.move(ax, ay);
  h.release();
  EXPECT_EQ(card(h).mode, 1);
  EXPECT_EQ(right->clicked, 0);
}

TEST(Carousel, ArrowsBlinkEveryFifteenFrames) {
  Harness h;
  // On the middle card neither arrow is at an end, so both blink.
  h.write_save("game_save.ini", "Last Mode", "Mode", 1);
  h.start("rm_mode");  // frame 1
  h.step(13);
  EXPECT_EQ(h.count("obj_select"), 0);
  h.step();
  ASSERT_EQ(h.count("obj_select"), 2);
  game::obj_select* left = arrow(h, false);
  EXPECT_DOUBLE_EQ(left->image_xscale, -1);
  // The starting image is read rather than assumed. 1 - first is the other of the two blink
  // images, and thirty frames bring the first one back.
  const int first = static_cast<int>(left->image_index);
  h.step(15);
  EXPECT_EQ(left->image_index, 1 - first);
  h.step(15);
  EXPECT_EQ(left->image_index, first);
}

TEST(Carousel, OpensOnTheLastChoice) {
  struct Case {
    const char* screen;
    const char* key;
    double stored;
    int shown;
  };
  // A stored value of -1 stands for no key at all. There are three modes and two submodes, so 3
  // and 7 are out of range and fall back to card 0.
  const Case cases[] = {{"rm_mode", "Mode", -1, 0},      {"rm_mode", "Mode", 2, 2},
                        {"rm_mode", "Mode", 3, 0},       {"rm_submode", "Submode", -1, 0},
                        {"rm_submode", "Submode", 1, 1}, {"rm_submode", "Submode", 7, 0}};
  for (const Case& c : cases) {
    Harness h;
    if (c.stored >= 0) h.write_save("game_save.ini", "Last Mode", c.key, c.stored);
    h.start(c.screen);
    EXPECT_EQ(card(h).mode, c.shown) << c.screen << " " << c.stored;
    EXPECT_EQ(h.gs().total_mode, std::string(c.screen) == "rm_mode" ? 3 : 2);
  }
}

TEST(Carousel, ChoosingAModeOpensItsScreenAndIsRemembered) {
  struct Case {
    int mode;
    const char* target;
  };
  for (const Case& c : {Case{0, "rm_tutorial"}, Case{1, "rm_category"}, Case{2, "rm_submode"}}) {
    Harness h;
    h.write_save("game_save.ini", "Mode", "Locked 1", 0);
    h.write_save("game_save.ini", "Mode", "Locked 2", 0);
    h.write_save("game_save.ini", "Last Mode", "Mode", c.mode);
    open(h, "rm_mode");
    ASSERT_TRUE(h.tap("obj_mode"));
    EXPECT_EQ(h.screen(), c.target);
    // The default of -1 is no valid mode, so a choice that was never saved can't pass as mode 0.
    EXPECT_EQ(h.read_save("game_save.ini", "Last Mode", "Mode", -1), c.mode);
  }
}

TEST(Carousel, LockedCardIsGreyWithoutLabelAndIgnoresTouches) {
  for (double stored : {-1.0, 1.0, 7.0}) {  // missing, locked, damaged: all locked
    Harness h;
    // A stored 0 is what opens a card. The missing key and the out-of-range 7 must lock it just as
    // 1 does.
    if (stored >= 0) h.write_save("game_save.ini", "Mode", "Locked 1", stored);
    open(h, "rm_mode");
    tap_arrow(h, true);
    settle(h);
    ASSERT_EQ(card(h).mode, 1);
    EXPECT_EQ(card(h).locked, 1) << stored;
    auto drawn = h.sprites("spr_modeCard");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].frame, 3);
    EXPECT_EQ(drawn[0].tint, (eng::Color{128, 128, 128}));
    EXPECT_TRUE(h.sprites("spr_mode").empty());
    // A true result from tap does not mean that the card reacted: it is required here, and yet no
    // click may sound and no screen may open.
    ASSERT_TRUE(h.tap("obj_mode"));
    EXPECT_FALSE(h.playing("snd_click"));
    h.step(2);
    EXPECT_EQ(h.screen(), "rm_mode");
    EXPECT_EQ(h.count("obj_panel"), 0);
    // Moving past it works as for any card.
    tap_arrow(h, true);
    EXPECT_EQ(card(h).mode, 2);
  }
  Harness open_card;
  open_card.write_save("game_save.ini", "Mode", "Locked 1", 0);
  open(open_card, "rm_mode");
  tap_arrow(open_card, true);
  settle(open_card);
  EXPECT_EQ(card(open_card).locked, 0);
  auto label = open_card.sprites("spr_mode");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].frame, 2);  // Challenge, at rest
  ASSERT_TRUE(open_card.tap("obj_mode"));
  EXPECT_EQ(open_card.screen(), "rm_category");
}

TEST(Carousel, PressedCardGrowsAndShowsItsPressedFrame) {
  Harness h;
  open(h, "rm_mode");
  h.press(360, 320);
  EXPECT_TRUE(h.playing("snd_click"));
  h.step(3);
  EXPECT_EQ(card(h).image_index, 1);
  EXPECT_NEAR(card(h).scale(), 1.0, 1e-9);
  // The label has two frames for each mode, at rest and pressed: Tutorial held shows 1, and
  // Challenge at rest shows 2.
  EXPECT_EQ(h.sprites("spr_mode").at(0).frame, 1);
  h.move(360, 900);  // slid off: lifting there chooses nothing
  h.release();
  EXPECT_EQ(h.screen(), "rm_mode");
  EXPECT_EQ(card(h).image_index, 0);
  h.step(3);
  EXPECT_NEAR(card(h).scale(), 0.8, 1e-9);
}

TEST(Carousel, HintTextBlinksAndEndsAfterEightSecondsOrTheFirstSlide) {
  const char* hint = "Geser layar atau klik tombol disamping";
  Harness h;
  h.start("rm_mode");
  h.step(7);  // scale 0.8 from the eighth frame; the text shows from 0.7
  EXPECT_TRUE(h.drew(hint));
  auto t = h.text(hint);
  // The text is drawn with a gradient, so different corners have different colours.
  EXPECT_EQ(t->colors[0], (eng::Color{128, 0, 0}));
  EXPECT_EQ(t->colors[2], (eng::Color{255, 0, 0}));
  h.step(15);
  EXPECT_FALSE(h.drew(hint));  // the blink's hidden half
  h.step(15);
  EXPECT_TRUE(h.drew(hint));
  // One frame from the start and 7 + 15 + 15 steps make 38, so this reaches frame 480, eight
  // seconds at 60 frames a second. The alpha of 1 below proves that the missing text is due to the
  // time limit and not to the blink.
  h.step(8 * 60 - 38);  // frame 480: shown half of the blink, but eight seconds are over
  EXPECT_EQ(h.first<game::CarouselCard>()->alpha, 1);
  EXPECT_FALSE(h.drew(hint));
  Harness slid;
  open(slid, "rm_mode");
  tap_arrow(slid, true);
  settle(slid);
  // The two looks are 15 frames apart and so fall in opposite halves of the blink. A hint that was
  // still running would be seen in one of them.
  for (int i = 0; i < 2; ++i, slid.step(15)) EXPECT_FALSE(slid.drew(hint));
}

TEST(RunLength, PanelForEachSubmodeSetsTheChoiceAndStartsTheRun) {
  for (int m : {0, 1}) {
    for (int pick : {0, 1, 2}) {
      Harness h;
      h.write_save("game_save.ini", "Last Mode", "Submode", m);
      open(h, "rm_submode");
      // The opposite mode is put in first, so that the check after the press can pass only if the
      // press itself writes m.
      h.gs().mode = 1 - m;
      game::CarouselCard& c = card(h);
      h.press(c.x, c.y);
      EXPECT_EQ(h.gs().mode, m) << "set at the press";
      h.release();
      EXPECT_EQ(h.read_save("game_save.ini", "Last Mode", "Submode", -1), m);
      auto* panel = h.first<game::obj_panel>();
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->type, game::PanelType::RunLength);
      EXPECT_EQ(panel->mode, m);
      h.step(10);
      EXPECT_TRUE(h.drew("Pilih Jumlah Soal!"));
      EXPECT_TRUE(h.drew(m == 0 ? "FULL TIME" : "PART TIME"));
      ASSERT_EQ(h.count("obj_select_quest"), 3);
      const char* lengths[] = {"10", "20", "25"};
      for (int i = 0; i < 3; ++i) {
        // The cast is unchecked and relies on the object name matching the class. The count
        // asserted above guarantees that all three indexes exist.
        auto* b = static_cast<game::obj_select_quest*>(h.find("obj_select_quest", i));
        EXPECT_EQ(b->button_name, lengths[i]);
        EXPECT_EQ(b->index, i);
        EXPECT_TRUE(h.drew(lengths[i]));
      }
      ASSERT_TRUE(h.tap("obj_select_quest", pick));
      // The shared state keeps the position of the choice, not the number of questions: picking
      // "20" stores 1.
      EXPECT_EQ(h.gs().pilihan, pick);
      EXPECT_EQ(h.gs().mode, m);
      // Here the screen changes one frame after the release.
      h.step();
      EXPECT_EQ(h.screen(), "rm_fulltime");
    }
  }
}

TEST(RunLength, ButtonPopsToPressedSizeAndSlidingOffStartsNothing) {
  Harness h;
  open(h, "rm_submode");
  ASSERT_TRUE(h.tap("obj_submode"));
  h.step(10);
  auto* b = h.first<game::obj_select_quest>();
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(b->image_xscale, 0.4, 1e-9);
  h.press(b->x, b->y);
  // The button jumps from 0.4 to 0.6 within the single frame of the press, with no gradual growth.
  EXPECT_NEAR(b->image_xscale, 0.6, 1e-9);
  EXPECT_TRUE(h.playing("snd_click"));
  h.move(b->x, b->y + 300);
  h.release();
  h.step(4);
  EXPECT_EQ(h.screen(), "rm_submode");
  EXPECT_NEAR(b->image_xscale, 0.4, 1e-9);
  // Closing the panel leaves the screen as it was, and its buttons go with the panel.
  ASSERT_TRUE(h.tap("obj_cross"));
  h.step(12);
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_EQ(h.count("obj_select_quest"), 0);
  EXPECT_EQ(h.screen(), "rm_submode");
}

TEST(InfoBoard, UnrollsAgainWithItsSoundForTheNewModeOnceTheCardHasSettled) {
  Harness h;
  h.write_save("game_save.ini", "Mode", "Locked 1", 0);
  h.start("rm_mode");
  h.step(9);  // the ribbon slides in for ten frames
  EXPECT_FALSE(h.playing("snd_unroll"));
  h.step();
  EXPECT_TRUE(h.playing("snd_unroll"));
  h.step(12);
  EXPECT_TRUE(h.drew("Tutorial Mode"));
  EXPECT_TRUE(h.drew("Mode bagi pemain baru"));
  h.step(60);
  tap_arrow(h, true);
  // The earlier unroll sound must have ended by now, or the check for it after the slide would
  // pass without a new one.
  ASSERT_FALSE(h.playing("snd_unroll"));
  // 15 frames of slide; the board sees the card settled in the next and unrolls after it.
  for (int i = 0; i < 16; ++i) {
    h.step();
    EXPECT_FALSE(h.drew("Mode bagi pemain baru")) << i;
    EXPECT_FALSE(h.drew("Tebak pertanyaan")) << i;
    // On the last of these frames the board may already have taken the new title, so it is checked
    // only up to the fifteenth. The description lines must stay away for all sixteen.
    if (i < 15) {
      EXPECT_FALSE(h.drew("Challenge Mode")) << i;
    }
    EXPECT_FALSE(h.playing("snd_unroll")) << i;
  }
  h.step();
  EXPECT_TRUE(h.playing("snd_unroll"));
  h.step(10);
  EXPECT_TRUE(h.drew("Challenge Mode"));
  EXPECT_TRUE(h.drew("Tebak pertanyaan"));
  EXPECT_TRUE(h.drew("Normal Hint: Menampilkan 1 huruf"));
  EXPECT_TRUE(h.drew("Special Hint: Menampilkan 1 kata"));
}

TEST(InfoBoard, SubmodeBoardShowsTheRunTimesAndTheHintsOwned) {
  Harness h;
  h.write_save("game_save.ini", "Hints", "Hint3", 4);
  h.write_save("game_save.ini", "Hints", "Hint4", 2);
  open(h, "rm_submode");
  h.step(10);
  for (const char* s :
       {"Keterangan:", "10 Soal: 1 mnt 0 dtk", "20 Soal: 1 mnt 50 dtk", "25 Soal: 2 mnt 15 dtk",
        "HINT OWNED:", "50|50: 4", "Time Stopper: 2", "Full Time Mode"})
    EXPECT_TRUE(h.drew(s)) << s;
  tap_arrow(h, true);
  settle(h);
  // The text holds a marker that is replaced by the seconds for each question, 7 in this submode.
  // The next check makes sure that the raw marker is not drawn.
  EXPECT_TRUE(h.drew("yaitu 7 detik per soal"));
  EXPECT_FALSE(h.drew("{detik}"));
  EXPECT_FALSE(h.drew("Keterangan:"));
  // The hints owned stay on the board for both submodes, while the table of run times belongs to
  // the first one only.
  EXPECT_TRUE(h.drew("50|50: 4"));
}

}  // namespace
