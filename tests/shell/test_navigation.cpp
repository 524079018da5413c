#include <gtest/gtest.h>

#include "shell/config.h"
#include "shell/menu.h"
#include "shell/obj_ctrlPause.h"
#include "shell/places.h"
#include "shell/screens.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

TEST(Splash, LogoFadesInThenTwentyAndTwentyFramesOfFade) {
  Harness h;
  h.boot();
  int frames = 1;
  while (h.screen() == "rm_splash" && frames < 1000) {
    h.step();
    ++frames;
  }
  // 90 frames to 0.9 opacity, one second more, then 20 frames to black (the last of them
  // is the 169th frame, at whose end the menu starts).
  EXPECT_EQ(frames, 169);
  EXPECT_EQ(h.count("obj_fade"), 1);
  EXPECT_FALSE(h.drew("\xC2\xA9"));  // the logo's notice is gone with the splash
  h.step(19);
  EXPECT_EQ(h.count("obj_fade"), 1);
  h.step();
  EXPECT_EQ(h.count("obj_fade"), 0);
}

TEST(Menu, TitleGrowsInTenFramesWhileTurningOnce) {
  Harness h;
  h.start("rm_menu");  // the first frame is drawn by start
  for (int frame = 1; frame <= 12; ++frame) {
    auto title = h.sprites("spr_tittle");
    ASSERT_EQ(title.size(), 1u);
    double want = std::min(1.0, frame * 0.1);
    EXPECT_NEAR(title[0].xscale, want, 1e-9) << frame;
    EXPECT_NEAR(title[0].angle, frame >= 10 ? 0 : want * 360, 1e-6) << frame;
    h.step();
  }
}

TEST(Menu, ExitAndHelpIgnoreTouchesAndBackKeyForFifteenFrames) {
  Harness h;
  h.start("rm_menu");
  h.step(10);
  EXPECT_EQ(h.find("obj_exit")->image_index, 3);
  h.key(eng::kKeyBack);
  ASSERT_TRUE(h.tap("obj_help"));
  EXPECT_EQ(h.count("obj_panel"), 0);
  h.step(2);
  EXPECT_EQ(h.find("obj_exit")->image_index, 0);
  h.key(eng::kKeyBack);
  EXPECT_EQ(h.count("obj_panel"), 1);
}

TEST(Menu, ExitYesEndsTheGameInTheFrameAfterThePanelClosed) {
  Harness h;
  h.start("rm_menu");
  h.step(16);
  ASSERT_TRUE(h.tap("obj_exit"));
  h.step(9);
  ASSERT_TRUE(h.drew("YAKIN INGIN KELUAR?"));
  h.step();  // the buttons come in the frame after the panel is fully open
  // No: everything stays as it was.
  ASSERT_TRUE(h.tap("obj_cross"));
  h.step(12);
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_FALSE(h.rt().ended());
  EXPECT_EQ(h.screen(), "rm_menu");
  // Yes.
  ASSERT_TRUE(h.tap("obj_exit"));
  h.step(10);
  ASSERT_TRUE(h.tap("obj_checklist"));  // released in the second frame of the tap
  int frames = 0;
  while (!h.rt().ended() && frames < 100) {
    h.step();
    ++frames;
  }
  // 11 frames of closing from the release on, then the controller's next update.
  EXPECT_EQ(frames, 11);
}

TEST(Buttons, PressThenSlideOffFiresNothingInEveryStyle) {
  Harness h;
  h.start("rm_menu");
  h.step(16);
  // grow (obj_play), highlight (obj_exit); pop is covered by the panel suite.
  for (const char* type : {"obj_play", "obj_exit", "obj_info"}) {
    eng::Object* b = h.find(type);
    ASSERT_NE(b, nullptr) << type;
    h.press(b->x, b->y);
    h.move(360, 560);
    h.release();
    h.step(2);
    EXPECT_EQ(h.screen(), "rm_menu") << type;
    EXPECT_EQ(h.count("obj_panel"), 0) << type;
  }
}

TEST(Navigation, BackButtonAndKeyLeadToEachScreensTarget) {
  struct Case {
    const char* screen;
    const char* target;  // nullptr: the back key asks first
  };
  const Case cases[] = {
      {"rm_mode", "rm_menu"},    {"rm_category", "rm_mode"},    {"rm_levels", "rm_category"},
      {"rm_submode", "rm_mode"}, {"rm_fulltime", "rm_submode"}, {"rm_tutorial", "rm_mode"},
      {"rm_stat", "rm_submode"}, {"rm_hint_shop", "rm_menu"},   {"rm_t1_1", nullptr},
      {"rm_t1_2", nullptr},      {"rm_t2_1", nullptr},          {"rm_l18", "rm_levels"},
      {"rm_l12", "rm_levels"},
  };
  for (const Case& c : cases) {
    for (bool by_key : {false, true}) {
      Harness h;
      h.start(c.screen);
      h.step(2);
      if (by_key)
        h.key(eng::kKeyBack);
      else
        ASSERT_TRUE(h.tap("obj_backtomenu")) << c.screen;
      h.step();
      if (c.target) {
        // On the run screen before a question shows, only the touch leaves.
        std::string want = (by_key && std::string(c.screen) == "rm_fulltime") ? c.screen : c.target;
        EXPECT_EQ(h.screen(), want) << c.screen << (by_key ? " key" : " touch");
      } else {
        EXPECT_EQ(h.screen(), c.screen);
        h.step(9);
        EXPECT_TRUE(h.drew("PROGRESS TUTORIAL TIDAK AKAN DISIMPAN")) << c.screen;
        ASSERT_TRUE(h.tap("obj_checklist"));
        h.step(12);
        EXPECT_EQ(h.screen(), "rm_tutorial") << c.screen;
      }
    }
  }
}

TEST(Navigation, ScreensWithoutBackButton) {
  for (const char* s : {"rm_splash", "rm_menu", "rm_credit"}) {
    Harness h;
    h.start(s);
    EXPECT_EQ(h.count("obj_backtomenu"), 0) << s;
  }
}

TEST(Music, MenuTrackRunsOnAcrossMenuScreensAndStopsOnPlayScreens) {
  Harness h;
  h.start("rm_menu");
  EXPECT_TRUE(h.playing("snd_bgm"));
  auto voices = h.backend().sound().voices();
  ASSERT_EQ(voices.size(), 1u);
  int handle = voices[0].handle;
  for (const char* s : {"rm_mode", "rm_submode", "rm_stat", "rm_category"}) {
    h.rt().goto_screen(h.rt().screen_index(s));
    h.step();
    ASSERT_TRUE(h.playing("snd_bgm")) << s;
    EXPECT_EQ(h.backend().sound().voices()[0].handle, handle) << s << " restarted the track";
  }
  h.rt().goto_screen(game::rm_fulltime);
  h.step();
  EXPECT_FALSE(h.playing("snd_bgm"));
}

TEST(Music, SwitchOffStaysOffAcrossScreensAndRestart) {
  Harness h;
  h.start("rm_menu");
  h.step(16);
  ASSERT_TRUE(h.tap("obj_music"));
  EXPECT_FALSE(h.playing("snd_bgm"));
  EXPECT_EQ(h.read_save("game_setting.ini", "Music", "Enabled", -1), 0);
  EXPECT_EQ(h.find("obj_music")->image_index, 3);
  h.rt().goto_screen(game::rm_mode);
  h.step();
  EXPECT_FALSE(h.playing("snd_bgm"));
  h.start("rm_menu");  // a new game start reads the setting again
  EXPECT_FALSE(h.playing("snd_bgm"));
  h.step(16);
  ASSERT_TRUE(h.tap("obj_music"));
  EXPECT_TRUE(h.playing("snd_bgm"));
}

TEST(Controller, UnlockNoticeShowsOnceWritesItsKeysAndNeverOnTheSplash) {
  Harness h;
  h.write_save("game_save.ini", "Tutorial", "Challenge 3", 1);
  h.boot();
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_FALSE(h.has_save("game_save.ini", "Tutorial", "T1 SHOWN"));
  h.rt().goto_screen(game::rm_menu);
  h.step(12);
  EXPECT_TRUE(h.drew("MODE CHALLENGE TERBUKA!"));
  EXPECT_EQ(h.read_save("game_save.ini", "Tutorial", "T1 SHOWN", 0), 1);
  EXPECT_EQ(h.read_save("game_save.ini", "Mode", "Locked 1", 1), 0);
  h.rt().goto_screen(game::rm_mode);
  h.step(10);
  EXPECT_EQ(h.count("obj_panel"), 0);
}

// The picture behind an unlock notice is the screen it opens on: here the lesson board, not
// the lesson the player has just finished.
TEST(Controller, UnlockNoticeShowsItsOwnScreenBehindIt) {
  Harness h;
  h.start("rm_t1_2");
  h.step(20);
  h.write_save("game_save.ini", "Tutorial", "Challenge 3", 1);  // as the lesson's answer does
  h.rt().goto_screen(game::rm_tutorial);
  h.step();
  const eng::ImageId at_start = h.first<game::obj_ctrlPause>()->spr;  // the lesson, last drawn
  bool lit = false;  // the board drawn at full brightness before the notice dims it
  for (int frame = 0; frame < 14; ++frame) {
    lit = lit || (h.count("obj_panel") == 0 && !h.sprites("spr_line").empty());
    for (const auto& call : h.backend().canvas().last_frame())
      if (auto* image = std::get_if<eng::ImageDraw>(&call)) {
        EXPECT_NE(image->image, at_start) << "frame " << frame;
      }
    h.step();
  }
  EXPECT_TRUE(lit);
  EXPECT_TRUE(h.drew("MODE CHALLENGE TERBUKA!"));
}

TEST(Controller, BothNoticesInOneScreenStartGiveOnePanel) {
  Harness h;
  h.write_save("game_save.ini", "Tutorial", "Challenge 3", 1);
  h.write_save("game_save.ini", "Tutorial", "Time Trial 2", 1);
  h.start("rm_mode");
  h.step(10);
  EXPECT_EQ(h.count("obj_panel"), 1);
  EXPECT_TRUE(h.drew("MODE CHALLENGE TERBUKA!"));
  // The second notice's keys are written all the same: it is dropped, not queued.
  EXPECT_EQ(h.read_save("game_save.ini", "Mode", "Locked 2", 1), 0);
}

}  // namespace

namespace {

// The exit button drops its highlight only once no touch is held.
TEST(Buttons, ExitKeepsItsHighlightUntilTheTouchIsLifted) {
  Harness h;
  h.start("rm_menu");
  h.step(16);
  eng::Object* exit = h.find("obj_exit");
  ASSERT_NE(exit, nullptr);
  h.press(360, 560);  // on nothing
  h.move(exit->x, exit->y);
  EXPECT_EQ(exit->image_index, 1);
  h.move(360, 560);
  EXPECT_EQ(exit->image_index, 1);
  h.release();
  EXPECT_EQ(exit->image_index, 0);
  EXPECT_EQ(h.count("obj_panel"), 0);
}

// A shop item asked for on an earlier screen is gone with that screen.
TEST(Controller, NoShopItemIsCarriedIntoANewScreen) {
  Harness h;
  h.start("rm_menu");
  h.gs().item = h.find("obj_play");
  ASSERT_NE(h.gs().item, nullptr);
  h.rt().goto_screen(game::rm_mode);
  h.step();
  EXPECT_EQ(h.gs().item, nullptr);
}

// The credits rise from behind the bottom bar: the bar is drawn over the column.
TEST(Credits, RiseFromBehindTheBottomBar) {
  Harness h;
  h.start("rm_credit");
  h.step(200);
  int bar = -1, last_text = -1, i = 0;
  for (const auto& call : h.backend().canvas().last_frame()) {
    if (std::holds_alternative<eng::TextDraw>(call)) last_text = i;
    if (auto* s = std::get_if<eng::SpriteDraw>(&call);
        s != nullptr && s->sprite == h.rt().assets().need_sprite("spr_line"))
      bar = i;
    ++i;
  }
  ASSERT_GE(last_text, 0);
  EXPECT_GT(bar, last_text);
}

// The credits climb one pixel a frame from the bottom edge, start again from the bottom once
// they have passed -2 x (H - 390), and ignore touches; the back key returns to the menu.
TEST(Credits, ScrollWithoutEndAndOnlyTheBackKeyLeaves) {
  Harness h;
  h.start("rm_credit");
  eng::Object* c = h.find("obj_scrolling_credit");
  ASSERT_NE(c, nullptr);
  const double H = eng::kLayoutHeight;
  EXPECT_DOUBLE_EQ(c->x, eng::kLayoutWidth / 2.0);
  const double y1 = c->y;  // after the first frame
  EXPECT_DOUBLE_EQ(y1, H - 1);
  h.tap(360, 640);
  EXPECT_EQ(h.screen(), "rm_credit");
  EXPECT_DOUBLE_EQ(c->y, y1 - 2);
  h.step(static_cast<int>(3 * H - 780) - 3);
  EXPECT_DOUBLE_EQ(c->y, -2 * (H - 390));  // at the top after 3H - 780 frames
  h.step(2);
  EXPECT_DOUBLE_EQ(c->y, H - 1);  // and climbing from the bottom again
  h.key(eng::kKeyBack);
  EXPECT_EQ(h.screen(), "rm_menu");
}

// The two outside pages open whether or not the device is online; the game stays put.
TEST(Links, SendQuestionAndSocialPageOpenTheirPagesOffline) {
  test::HarnessOptions o;
  o.online = false;
  Harness h(o);
  h.start("rm_menu");
  h.step(16);
  for (const char* b : {"obj_sendQuest", "obj_fb_button"}) {
    ASSERT_TRUE(h.tap(b)) << b;
    EXPECT_EQ(h.screen(), "rm_menu") << b;
  }
  const auto& urls = h.backend().services().opened_urls;
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0], game::credits().send_question_url);
  EXPECT_EQ(urls[1], game::credits().social_page_url);
}

}  // namespace

namespace {

// A notice that opens on the menu while it fades in from the splash lets the fade finish.
TEST(Splash, FadeRunsOnUnderAnUnlockNotice) {
  test::Harness h;
  h.write_save("game_save.ini", "Tutorial", "Time Trial 2", 1);
  h.boot();
  while (h.screen() == "rm_splash") h.step();
  h.step(2);  // the notice opens once the menu has been drawn
  EXPECT_EQ(h.count("obj_panel"), 1);
  h.step(20);
  int fades = 0;  // frozen objects hide from queries: look at every object
  h.rt().visit_all([&](eng::Object& o) { fades += o.is_a("obj_fade"); });
  EXPECT_EQ(fades, 0);
  EXPECT_TRUE(h.drew("MODE TIME TRIAL TERBUKA!"));
}

}  // namespace
