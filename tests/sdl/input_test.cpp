// SDL events to the game's input, with events made by hand: no window, no SDL start-up.
#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sdl::InputTranslator;
using sdl::Viewport;

// A 1000x1000 window: the layout is 563x1000, with a 218 px bar on its left.
Viewport square() { return Viewport::letterbox(1000, 1000); }

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The touch device
// is fixed at 1, which is why the tests below ask for slot_of(1, id).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Unlike fingers, the mouse is given in window pixels. `which` names the source device: 0 stands
// for a real mouse here, and SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 clicks = 1, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.clicks = clicks;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Only the keycode is filled in; the scancode stays zero, so a translation by physical key
// position would fail these tests.
SDL_Event key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

// The tighter side sets the scale and the other is centred. At 1000x1000 the height decides: 720 *
// 1000 / 1280 is 562.5, taken as 563, and half of the remaining 437 gives the bar of 218. At
// 450x1000 the width decides: the height is 450 * 1280 / 720 = 800, with 100 above and below.
TEST(ViewportTest, LetterboxKeepsTheLayoutAspectAndCentres) {
  struct Row {
    int ww, wh, x, y, w, h;
  };
  for (const Row& r : std::vector<Row>{{720, 1280, 0, 0, 720, 1280},
                                       {360, 640, 0, 0, 360, 640},
                                       {1000, 1000, 218, 0, 563, 1000},
                                       {450, 1000, 0, 100, 450, 800}}) {
    Viewport v = Viewport::letterbox(r.ww, r.wh);
    EXPECT_EQ(v.x, r.x) << r.ww << "x" << r.wh;
    EXPECT_EQ(v.y, r.y) << r.ww << "x" << r.wh;
    EXPECT_EQ(v.w, r.w) << r.ww << "x" << r.wh;
    EXPECT_EQ(v.h, r.h) << r.ww << "x" << r.wh;
  }
}

// The box's offset is taken off before scaling. A finger at 0.5 is window pixel 500, and (500 -
// 218) * 720 / 563 is about 360.6. On the left bar, 0.1 gives (100 - 218) * 720 / 563, about
// -150.9: the point is not clamped to the layout.
TEST(InputTranslatorTest, FingersMapThroughTheLetterboxToLayoutPixels) {
  struct Row {
    float fx, fy;
    double x, y;
  };
  // Window 1000x1000: layout box x 218..781, y 0..1000.
  for (const Row& r : std::vector<Row>{{0.218f, 0.0f, 0, 0},
                                       {0.5f, 0.5f, 360.6, 640},
                                       {0.781f, 1.0f, 720, 1280},
                                       {0.1f, 0.5f, -150.9, 640}}) {  // on a bar: off the layout
    InputTranslator t;
    eng::InputQueue q;
    t.translate(finger(SDL_FINGERDOWN, 7, r.fx, r.fy), square(), 0, q);
    const eng::InputState& s = q.next_frame();
    EXPECT_TRUE(s.touch[0].pressed);
    // One window pixel is about 1.28 layout pixels at this size, so the tolerance allows for
    // rounding by a single window pixel.
    EXPECT_NEAR(s.touch[0].x, r.x, 1.5) << r.fx;
    EXPECT_NEAR(s.touch[0].y, r.y, 1.5) << r.fy;
  }
}

TEST(InputTranslatorTest, FingersTakeTheLowestFreeSlotAndASixthIsIgnored) {
  InputTranslator t;
  eng::InputQueue q;
  const Viewport vp = Viewport::letterbox(720, 1280);
  // Finger 101 goes down at a tenth of the width, 102 at two tenths and so on. On the 720-wide
  // window that puts slot n at 72 * (n + 1), so a finger in the wrong slot shows up by its
  // position too.
  for (SDL_FingerID id : {101, 102, 103, 104, 105, 106})
    t.translate(finger(SDL_FINGERDOWN, id, 0.1f * static_cast<float>(id - 100), 0.5f), vp, 0, q);
  const eng::InputState& s = q.next_frame();
  for (int slot = 0; slot < eng::kTouchPoints; ++slot) {
    EXPECT_EQ(t.slot_of(1, 101 + slot), slot);
    EXPECT_TRUE(s.touch[slot].pressed) << slot;
    EXPECT_NEAR(s.touch[slot].x, 72.0 * (slot + 1), 0.01) << slot;
  }
  EXPECT_EQ(t.slot_of(1, 106), -1);

  // The sixth finger's moves and lift change nothing.
  t.translate(finger(SDL_FINGERMOTION, 106, 0.9f, 0.9f), vp, 10, q);
  t.translate(finger(SDL_FINGERUP, 106, 0.9f, 0.9f), vp, 10, q);
  // Finger 103 lifts; slot 2 is free again and the next new finger takes it.
  t.translate(finger(SDL_FINGERUP, 103, 0.3f, 0.25f), vp, 20, q);
  // The lift carries its own position, 0.25 * 1280 = 320, and the released point must report that
  // rather than the 640 where the finger went down.
  const eng::InputState& s2 = q.next_frame();
  EXPECT_TRUE(s2.touch[2].released);
  EXPECT_NEAR(s2.touch[2].y, 320, 0.01);
  for (int slot : {0, 1, 3, 4}) {
    EXPECT_TRUE(s2.touch[slot].held) << slot;
    EXPECT_FALSE(s2.touch[slot].released) << slot;
  }
  // Slots 3 and 4 are still taken, so the new finger must fill the gap at 2. Fingers already down
  // keep their slots, since moving them would make one touch jump to another's place.
  t.translate(finger(SDL_FINGERDOWN, 107, 0.5f, 0.5f), vp, 1000, q);
  EXPECT_EQ(t.slot_of(1, 107), 2);
  // A moved finger moves its own point only.
  t.translate(finger(SDL_FINGERMOTION, 104, 0.5f, 0.75f), vp, 1000, q);
  // Finger 104 sits in slot 3 and moves to 0.75 * 1280 = 960, while finger 105 in slot 4 stays at
  // 640.
  const eng::InputState& s3 = q.next_frame();
  EXPECT_TRUE(s3.touch[2].pressed);
  EXPECT_NEAR(s3.touch[3].y, 960, 0.01);
  EXPECT_NEAR(s3.touch[4].y, 640, 0.01);
}

TEST(InputTranslatorTest, MouseIsPointZeroAndTouchMadeMouseEventsAreIgnored) {
  InputTranslator t;
  eng::InputQueue q;
  const Viewport vp = Viewport::letterbox(360, 640);  // half scale
  t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200), vp, 0, q);
  const eng::InputState& s = q.next_frame();
  EXPECT_TRUE(s.pressed());
  EXPECT_DOUBLE_EQ(s.touch_x(), 200);
  EXPECT_DOUBLE_EQ(s.touch_y(), 400);

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 150;
  move.motion.y = 250;
  t.translate(move, vp, 5, q);
  // The release comes in the same frame as the move, and the point ends at 150 * 2 = 300.
  t.translate(mouse_button(SDL_MOUSEBUTTONUP, 150, 250), vp, 10, q);
  const eng::InputState& s2 = q.next_frame();
  EXPECT_TRUE(s2.released());
  EXPECT_DOUBLE_EQ(s2.touch_x(), 300);

  // What SDL makes up from a finger must not press point 0 a second time.
  t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, 1, SDL_TOUCH_MOUSEID), vp, 2000, q);
  const eng::InputState& s3 = q.next_frame();
  EXPECT_FALSE(s3.pressed());
  // The position must hold as well as the press: had the touch-made event been taken, x would have
  // become 10 * 2 = 20.
  EXPECT_DOUBLE_EQ(s3.touch_x(), 300);
  // Nor do other buttons.
  SDL_Event right = mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  t.translate(right, vp, 3000, q);
  EXPECT_FALSE(q.next_frame().pressed());
}

// While the button is held the window captures the mouse, so SDL reports the drag beyond the
// window's edges and its release there; the game sees them off the layout, as on a phone's edge.
TEST(InputTranslatorTest, AMouseDragEndsAlsoOutsideTheWindow) {
  const Viewport vp = Viewport::letterbox(360, 640);
  // A drag can end in two ways, by a button release or by the window losing focus, and both must
  // release the point and clear mouse_held(). A drag left open would keep the game believing the
  // button is down.
  for (bool by_focus : {false, true}) {
    InputTranslator t;
    eng::InputQueue q;
    EXPECT_FALSE(t.mouse_held());
    t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 300, 300), vp, 0, q);
    EXPECT_TRUE(t.mouse_held());
    SDL_Event out{};
    out.type = SDL_MOUSEMOTION;
    out.motion.state = SDL_BUTTON_LMASK;
    out.motion.x = 420;  // past the right edge
    out.motion.y = 310;
    t.translate(out, vp, 5, q);
    // 420 * 2 is 840, beyond the layout's width of 720, and it is passed on unclamped.
    EXPECT_DOUBLE_EQ(q.next_frame().touch_x(), 840);
    EXPECT_TRUE(t.mouse_held());
    if (by_focus) {
      SDL_Event lost{};
      lost.type = SDL_WINDOWEVENT;
      lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
      t.translate(lost, vp, 10, q);
    } else {
      t.translate(mouse_button(SDL_MOUSEBUTTONUP, 450, 320), vp, 10, q);
    }
    const eng::InputState& s = q.next_frame();
    EXPECT_TRUE(s.released()) << (by_focus ? "focus lost" : "released outside");
    // A focus loss carries no pointer position, so the release stays at the last known 840. The
    // button event brings its own, 450 * 2 = 900.
    EXPECT_DOUBLE_EQ(s.touch_x(), by_focus ? 840 : 900);
    EXPECT_FALSE(t.mouse_held());
  }
}

// A finger's second press is judged by time and distance alone. For the mouse, SDL's click count
// can also decide: a gap of 450 ms is too long for a finger, yet passes for the mouse when SDL
// reports two clicks.
TEST(InputTranslatorTest, AQuickNearSecondPressIsTheSecondaryPress) {
  struct Row {
    const char* what;
    bool mouse;
    // Measured from the first press at 1000 to the second press, not from the lift at 1050.
    std::uint64_t gap_ms;
    int dx;        // window pixels at scale 1
    Uint8 clicks;  // what SDL counted, for the mouse
    bool secondary;
  };
  for (const Row& r : std::vector<Row>{{"finger, quick and near", false, 200, 10, 1, true},
                                       {"finger, too slow", false, 450, 10, 1, false},
                                       {"finger, too far", false, 200, 120, 1, false},
                                       {"mouse, quick and near", true, 250, 0, 1, true},
                                       {"mouse, SDL's double click", true, 450, 0, 2, true},
                                       {"mouse, slow single clicks", true, 600, 0, 1, false}}) {
    InputTranslator t;
    eng::InputQueue q;
    const Viewport vp = Viewport::letterbox(720, 1280);
    if (r.mouse) {
      t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 300, 300), vp, 1000, q);
      t.translate(mouse_button(SDL_MOUSEBUTTONUP, 300, 300), vp, 1050, q);
    } else {
      t.translate(finger(SDL_FINGERDOWN, 1, 300 / 720.0f, 300 / 1280.0f), vp, 1000, q);
      t.translate(finger(SDL_FINGERUP, 1, 300 / 720.0f, 300 / 1280.0f), vp, 1050, q);
    }
    EXPECT_FALSE(q.next_frame().secondary_pressed) << r.what;
    q.next_frame();  // the lift shows a frame after the press
    // The second touch has a new finger id, as SDL gives each touch its own, so the pair has to be
    // matched by time and place and not by id.
    if (r.mouse)
      t.translate(mouse_button(SDL_MOUSEBUTTONDOWN, 300 + r.dx, 300, r.clicks), vp, 1000 + r.gap_ms,
                  q);
    else
      t.translate(finger(SDL_FINGERDOWN, 2, (300 + r.dx) / 720.0f, 300 / 1280.0f), vp,
                  1000 + r.gap_ms, q);
    const eng::InputState& s = q.next_frame();
    // The second press is an ordinary press in every row; being secondary comes on top of that and
    // does not replace it.
    EXPECT_TRUE(s.pressed()) << r.what;
    EXPECT_EQ(s.secondary_pressed, r.secondary) << r.what;
  }
}

TEST(InputTranslatorTest, KeysUseTheGamesCodes) {
  struct Row {
    SDL_Keycode key;
    int code;
  };
  // Letters use their upper-case ASCII codes, so SDLK_a, which is 97 in SDL, becomes 65. Keypad
  // digits share the codes of the main row, and paired keys such as left and right Ctrl share one
  // code. A key the game has no use for gives -1.
  const std::vector<Row> rows{{SDLK_BACKSPACE, eng::kKeyDelete},
                              {SDLK_DELETE, eng::kKeyDelete},
                              {SDLK_ESCAPE, eng::kKeyBack},
                              {SDLK_AC_BACK, eng::kKeyBack},
                              {SDLK_LCTRL, eng::kKeyCtrl},
                              {SDLK_RCTRL, eng::kKeyCtrl},
                              {SDLK_a, 65},
                              {SDLK_m, 77},
                              {SDLK_z, 90},
                              {SDLK_0, 48},
                              {SDLK_9, 57},
                              {SDLK_KP_0, 48},
                              {SDLK_KP_1, 49},
                              {SDLK_KP_9, 57},
                              {SDLK_RETURN, -1},
                              {SDLK_F1, -1},
                              {SDLK_SPACE, -1}};
  for (const Row& r : rows) {
    EXPECT_EQ(sdl::key_code(r.key), r.code) << SDL_GetKeyName(r.key);
    // The checks below use the code as an index into key_released, so -1 must not get that far.
    if (r.code < 0) continue;
    InputTranslator t;
    eng::InputQueue q;
    t.translate(key(SDL_KEYDOWN, r.key), square(), 0, q);
    EXPECT_TRUE(q.next_frame().key_down(r.code)) << SDL_GetKeyName(r.key);
    // SDL repeats the key-down event while a key is held. The repeat falls between the press and
    // the lift here, and the next frame must still show the key as released and no longer down.
    SDL_Event repeat = key(SDL_KEYDOWN, r.key);
    repeat.key.repeat = 1;
    t.translate(repeat, square(), 30, q);
    t.translate(key(SDL_KEYUP, r.key), square(), 40, q);
    const eng::InputState& s = q.next_frame();
    EXPECT_FALSE(s.key_down(r.code));
    EXPECT_TRUE(s.key_released[r.code]) << SDL_GetKeyName(r.key);
  }
}

}  // namespace
