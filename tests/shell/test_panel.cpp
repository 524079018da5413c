/*
 * Drives the message panel through its whole life, one frame at a time, and checks what exists,
 * what is drawn and which action fires. Each test starts a screen, asks for a panel with
 * message_box and steps about ten frames, because the buttons only appear once the panel is fully
 * open; a tap before that finds none. Closing takes further frames, so results are read about
 * twelve steps after a tap on the cross. While a panel is up the rest of the screen is frozen
 * behind a dimmed picture kept by obj_ctrlPause. The later tests read the canvas's list of draw
 * calls, since object counts cannot show a wrong single frame or a wrong layer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/text.h"
#include "shell/obj_ctrlPause.h"
#include "shell/obj_panel.h"
#include "shell/panel_buttons.h"
#include "tests/support/harness.h"

namespace {

using game::message_box;
using game::obj_panel;
using game::PanelAction;
using game::PanelType;
using test::Harness;

// Fixes the timing the other tests build on: still growing after 8 steps, open after the 9th, with
// its close button after the 10th.
TEST(Panel, OpensInNineFramesAndClosesInEleven) {
  Harness h;
  h.start("rm_mode");
  message_box(h.rt(), "Halo", PanelType::Message, PanelAction::None, PanelAction::None, "", 0);
  auto* p = h.first<obj_panel>();
  ASSERT_NE(p, nullptr);
  h.step(8);
  EXPECT_FALSE(p->open());
  EXPECT_EQ(h.count("obj_cross"), 0);
  h.step();
  EXPECT_TRUE(p->open());
  h.step();
  EXPECT_EQ(h.count("obj_cross"), 1);
  ASSERT_TRUE(h.tap("obj_cross"));
  // The button goes in the frame of the release, while the panel itself still has to shrink.
  EXPECT_EQ(h.count("obj_cross"), 0);
  int frames = 1;  // the release frame
  // The limit of 50 makes a panel that never closes fail the test instead of hanging it.
  while (h.count("obj_panel") && frames < 50) {
    h.step();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(h.gs().paused, 0);
}

TEST(Panel, RequestsWhileOpenAreDroppedAlsoInTheSameFrame) {
  Harness h;
  h.start("rm_mode");
  message_box(h.rt(), "Satu", PanelType::Message, PanelAction::None, PanelAction::None, "", 0);
  // No frame runs between the two requests, so the second must be turned down although the first
  // panel has not yet been updated or drawn.
  message_box(h.rt(), "Dua", PanelType::Question, PanelAction::EndGame, PanelAction::None, "", 0);
  EXPECT_EQ(h.count("obj_panel"), 1);
  // The dropped request must not leave its action behind either: with EndGame stored here, closing
  // the first panel would end the game.
  EXPECT_EQ(h.first<game::obj_ctrlPause>()->set, PanelAction::None);
  h.step(10);
  EXPECT_TRUE(h.drew("Satu"));
  EXPECT_FALSE(h.drew("Dua"));
}

TEST(Panel, PausedScreenFreezesEverythingButThePanelAndShowsTheBackdrop) {
  Harness h;
  h.start("rm_mode");
  h.step(20);
  message_box(h.rt(), "Halo", PanelType::Question, PanelAction::None, PanelAction::None, "", 0);
  h.step(12);
  EXPECT_EQ(h.count("obj_backtomenu"), 0);  // frozen: out of play
  EXPECT_EQ(h.count("obj_checklist"), 1);
  // The screen's own back button is frozen, so the key must not lead away from under an open
  // question.
  h.key(eng::kKeyBack);
  EXPECT_EQ(h.screen(), "rm_mode");
  // The backdrop is recognised by its black shape at 0.3 opacity, wherever it comes in the frame.
  bool dimmed = false;
  for (const auto& call : h.backend().canvas().last_frame())
    if (auto* s = std::get_if<eng::ShapeDraw>(&call))
      dimmed = dimmed || (s->color == eng::kBlack && std::abs(s->alpha - 0.3) < 1e-9);
  EXPECT_TRUE(dimmed);
  EXPECT_TRUE(h.sprites("spr_line").empty());  // the bar hides behind the backdrop
  ASSERT_TRUE(h.tap("obj_cross"));
  // One step more than the 11 frames of closing, so the screen is running and drawn again.
  h.step(12);
  EXPECT_EQ(h.count("obj_backtomenu"), 1);
  EXPECT_FALSE(h.sprites("spr_line").empty());
}

// The first action passed to message_box is the one for yes. These two types have no separate no,
// so the cross must carry it out; on a question the cross means no.
TEST(Panel, CloseOfAnInformingOrRunLengthPanelIsItsYes) {
  for (PanelType type : {PanelType::Message, PanelType::RunLength}) {
    Harness h;
    h.start("rm_submode");
    message_box(h.rt(), "Pilih Jumlah Soal!", type, PanelAction::ToTutorial, PanelAction::None, "",
                0);
    h.step(10);
    ASSERT_TRUE(h.tap("obj_cross"));
    h.step(12);
    EXPECT_EQ(h.screen(), "rm_tutorial") << "type " << static_cast<int>(type);
  }
}

TEST(Panel, YesSlidOffBeforeLiftingFiresNothing) {
  Harness h;
  h.start("rm_mode");
  message_box(h.rt(), "Halo", PanelType::Question, PanelAction::ToTutorial, PanelAction::None, "",
              0);
  h.step(10);
  eng::Object* yes = h.find("obj_checklist");
  ASSERT_NE(yes, nullptr);
  h.press(yes->x, yes->y);
  // Far enough in both directions to leave the button before the finger is lifted.
  h.move(yes->x + 300, yes->y - 300);
  h.release();
  // Longer than a panel takes to close, so an answer that fired by mistake would have shown by
  // now.
  h.step(15);
  EXPECT_EQ(h.count("obj_panel"), 1);
  EXPECT_EQ(h.screen(), "rm_mode");
}

TEST(Panel, InstructionPanelIgnoresPressesWhileGrowingAndBackKeyLeaves) {
  Harness h;
  h.start("rm_submode");
  message_box(h.rt(), "", PanelType::Instructions, PanelAction::None, PanelAction::None, "", 0);
  // The panel has only just been created, so this touch falls in its growing phase and must leave
  // out at 0.
  h.tap(360, 640);
  EXPECT_EQ(h.first<obj_panel>()->out, 0);
  // The tap above already ran two frames; with these 8 the panel is past its opening.
  h.step(8);
  // h.text is only reached when the text was drawn, so a missing text is not dereferenced. Both
  // not drawn and drawn fully transparent pass.
  EXPECT_FALSE(h.drew("SENTUH LAYAR UNTUK MULAI!") &&
               h.text("SENTUH LAYAR UNTUK MULAI!")->alpha > 0);  // no blink outside the run
  h.tap(360, 640);
  EXPECT_EQ(h.first<obj_panel>()->out, 1);
  EXPECT_EQ(h.gs().message_shown, 1);

  // The first panel is already on its way out, so the back key is tried on a new game.
  Harness k;
  k.start("rm_submode");
  message_box(k.rt(), "", PanelType::Instructions, PanelAction::None, PanelAction::None, "", 0);
  k.step(10);
  k.key(eng::kKeyBack);
  EXPECT_EQ(k.screen(), "rm_submode");  // restarted: the same screen afresh
  EXPECT_EQ(k.count("obj_panel"), 0);
}

TEST(PanelButtons, PopButtonsAreOffUntilEnabledAndSlideOffFiresNothing) {
  Harness h;
  h.start("rm_l18");
  message_box(h.rt(), "", PanelType::WrongAnswer, PanelAction::None, PanelAction::None, "", 0);
  h.step(11);
  auto* restart = h.first<game::obj_restart>();
  ASSERT_NE(restart, nullptr);
  // Set directly on the object; the frame after, the button shows its switched-off picture, frame
  // 3.
  restart->enabled = 0;
  h.step();
  EXPECT_EQ(restart->image_index, 3);
  // The tap finds the button and returns true, but a disabled button must not react, so the panel
  // stays.
  ASSERT_TRUE(h.tap("obj_restart"));
  EXPECT_EQ(h.count("obj_panel"), 1);
  restart->enabled = 1;
  h.press(restart->x, restart->y);
  h.move(10, 10);
  h.release();
  h.step();
  EXPECT_EQ(h.count("obj_panel"), 1);
  // Leaving for the level list changes the screen within the tap, without waiting for the panel to
  // close.
  ASSERT_TRUE(h.tap("obj_level_select"));
  EXPECT_EQ(h.screen(), "rm_levels");
}

TEST(PanelButtons, NextLevelLeavesTheRowAtTheLastLevel) {
  Harness h;
  h.start("rm_l18");
  // Level and count are set after start and before the request, so the panel is built from these
  // values. Level 3 of 3 is the last one and there is nothing to go on to.
  h.gs().level = 3;
  h.gs().levels = 3;
  message_box(h.rt(), "", PanelType::LevelSolved, PanelAction::None, PanelAction::None, "sport", 0);
  h.step(12);
  EXPECT_EQ(h.count("obj_next"), 0);
  EXPECT_EQ(h.count("obj_restart"), 1);
  h.gs().level = 1;
  h.start("rm_l18");
  // Now level 1 of 3, so a next level exists and the row has four buttons.
  h.gs().level = 1;
  h.gs().levels = 3;
  message_box(h.rt(), "", PanelType::LevelSolved, PanelAction::None, PanelAction::None, "sport", 0);
  h.step(12);
  // The row of four stands centred on the panel, at one spacing.
  const char* order[] = {"obj_next", "obj_restart", "obj_level_select", "obj_mainmenu"};
  double xs[4];
  for (int i = 0; i < 4; ++i) {
    auto* b = h.find(order[i]);
    ASSERT_NE(b, nullptr) << order[i];
    xs[i] = b->x;
  }
  // With equal spacing the middle of the outer two is the middle of the row: 120, 280, 440 and 600
  // give 360. One pixel is allowed for rounding.
  EXPECT_NEAR((xs[0] + xs[3]) / 2, h.first<obj_panel>()->x, 1);
  EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 0.01);
  EXPECT_NEAR(xs[2] - xs[1], xs[3] - xs[2], 0.01);
  ASSERT_TRUE(h.tap("obj_next"));
  EXPECT_EQ(h.screen(), "rm_l21");
  // Going on raises the level from 1 to 2 as well as changing the screen.
  EXPECT_EQ(h.gs().level, 2);
}

}  // namespace

namespace {

// The level-end panel of a category's last level never shows a next-level button, not even
// in the frame its row appears.
TEST(PanelButtons, NoNextLevelButtonIsEverDrawnAtTheLastLevel) {
  // Checking the object count after a wait would miss a button that is created, drawn once and
  // then removed, so this test looks at the sprites of each frame.
  Harness h;
  h.start("rm_l18");
  h.gs().level = 2;
  h.gs().levels = 2;
  message_box(h.rt(), "", PanelType::LevelSolved, PanelAction::None, PanelAction::None, "hiburan",
              0);
  // Proves that the row came up within the 14 frames; without it the test would also pass if no
  // button were ever drawn.
  bool row = false;
  for (int frame = 0; frame < 14; ++frame) {
    h.step();
    row = row || !h.sprites("spr_btn_restart").empty();
    EXPECT_TRUE(h.sprites("spr_btn_next").empty()) << "frame " << frame;
  }
  EXPECT_TRUE(row);
}

// The result panel's row: level list in the middle, retry left and main menu right, each
// three quarters of a button's width plus 4 pixels from it; switched off (frame 3) from the
// first frame it is drawn, except in the Time Trial lesson.
TEST(PanelButtons, ResultRowSpacingAndSwitchedOffFromItsFirstFrame) {
  struct Case {
    const char* screen;
    int frame;
  };
  // The same row is expected switched off on the statistics screen and switched on, frame 0, in
  // the lesson.
  for (const Case& c : {Case{"rm_stat", 3}, Case{"rm_t2_1", 0}}) {
    Harness h;
    h.start(c.screen);
    message_box(h.rt(), "", PanelType::RunResult, PanelAction::None, PanelAction::None, "STATISTIC",
                0);
    // Counts the button draws that were checked, so a row that never appears cannot pass
    // unnoticed.
    int drawn = 0;
    for (int frame = 0; frame < 14; ++frame) {
      h.step();
      for (const char* s : {"spr_btn_restart", "spr_btn_levels", "spr_btn_home"})
        for (const auto& d : h.sprites(s)) {
          ++drawn;
          EXPECT_EQ(d.frame, c.frame) << c.screen << " " << s << " frame " << frame;
        }
    }
    EXPECT_GT(drawn, 0) << c.screen;
    const auto* p = h.first<obj_panel>();
    const auto* retry = h.first<game::obj_restart>();
    const auto* list = h.first<game::obj_level_select>();
    const auto* home = h.first<game::obj_mainmenu>();
    ASSERT_TRUE(p && retry && list && home) << c.screen;
    // A button 100 pixels wide gives 75 + 4 = 79 between neighbouring centres.
    const double gap =
        h.rt().assets().sprite_info(h.rt().assets().need_sprite("spr_btn_levels")).width * 3 / 4 +
        4;
    EXPECT_DOUBLE_EQ(list->x, p->x) << c.screen;
    EXPECT_DOUBLE_EQ(retry->x, p->x - gap) << c.screen;
    EXPECT_DOUBLE_EQ(home->x, p->x + gap) << c.screen;
    EXPECT_DOUBLE_EQ(retry->y, list->y);
    EXPECT_DOUBLE_EQ(home->y, list->y);
  }
}

// The level-end panel's body is put in right after the panel has opened; the panel shows
// whatever its text is now.
TEST(Panel, BodyFollowsItsTextWhenItChanges) {
  Harness h;
  h.start("rm_l18");
  h.gs().level = 1;
  h.gs().levels = 2;
  message_box(h.rt(), "", PanelType::LevelSolved, PanelAction::None, PanelAction::None, "hiburan",
              0);
  h.step(10);
  auto* p = h.first<obj_panel>();
  ASSERT_NE(p, nullptr);
  // Written straight into the open panel, without a new request; the next frame must show it.
  p->text = "Wayang kulit berasal dari Jawa.";
  h.step();
  EXPECT_TRUE(h.drew("Wayang kulit berasal dari Jawa."));
  // A second change catches a panel that lays its text out only once, when it first gets one.
  p->text = "Angklung dibuat dari bambu.";
  h.step();
  EXPECT_TRUE(h.drew("Angklung dibuat dari bambu."));
  EXPECT_FALSE(h.drew("Wayang kulit"));
}

}  // namespace

namespace {

// True for the backdrop's dimming shape alone. Other kinds of draw call give a null pointer, and
// the opacity is compared with a tolerance because it is a floating-point number.
bool is_dim(const eng::DrawCall& call) {
  auto* s = std::get_if<eng::ShapeDraw>(&call);
  return s && s->color == eng::kBlack && std::abs(s->alpha - 0.3) < 1e-9;
}

// Keeps how often each sprite is drawn but not its order or place. Two frames match if the same
// sprites appear equally often, so a button drawn once instead of twice is noticed while one that
// moved a little is not.
std::multiset<eng::SpriteId> sprites_of(const std::vector<eng::DrawCall>& frame) {
  std::multiset<eng::SpriteId> out;
  for (const auto& call : frame)
    if (auto* s = std::get_if<eng::SpriteDraw>(&call)) out.insert(s->sprite);
  return out;
}

// A dialog opened and closed through the game's own objects, watched frame by frame: in the
// frame it opens nothing of the screen is drawn over the dimmed picture (a fresh one), only the
// panel; in the frame it goes the screen is drawn whole, as in the frame after.
TEST(Panel, NoFrameShowsTheScreenHalfDimmedOrMissing) {
  struct Case {
    const char* screen;
    // Works on the raw input because the harness's own tap steps frames itself and could run past
    // the frame in which the panel opens.
    std::function<void(Harness&)> ask;  // input held for one frame that opens the panel
  };
  const Case cases[] = {
      {"rm_menu", [](Harness& h) { h.backend().input().key_down(eng::kKeyBack); }},
      {"rm_submode",
       [](Harness& h) {
         eng::Object* card = h.find("obj_submode");
         ASSERT_NE(card, nullptr);
         h.backend().input().touch_down(0, card->x, card->y);
       }},
      {"rm_t1_1", [](Harness& h) { h.backend().input().key_down(eng::kKeyBack); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Harness h;
    h.start(c.screen);
    // The menu's exit button ignores the back key for its first fifteen frames, so the screen has
    // to settle first.
    h.step(30);
    // Noted before the request, to tell a newly taken picture from one left over from earlier.
    const eng::ImageId stale = h.first<game::obj_ctrlPause>()->spr;
    c.ask(h);
    int frames = 0;
    // Steps until the panel first exists and stops in exactly that frame. The input is let go
    // after the first step: it is down for one frame only, and a card that answers to the release
    // gets one.
    for (; h.count("obj_panel") == 0 && frames < 20; ++frames) {
      h.step();
      h.backend().input().key_up(eng::kKeyBack);
      const auto& finger = h.backend().input().state().touch[0];
      // Only the touch case has a finger down; the other two have nothing to lift.
      if (finger.held) h.backend().input().touch_up(0, finger.x, finger.y);
    }
    ASSERT_EQ(h.count("obj_panel"), 1);
    const auto& opening = h.backend().canvas().last_frame();
    auto dim = std::find_if(opening.begin(), opening.end(), is_dim);
    // The loop below starts at dim + 1, which needs a real element.
    ASSERT_NE(dim, opening.end());
    // The dimmed picture is the screen as it stood when the panel opened.
    EXPECT_NE(h.first<game::obj_ctrlPause>()->spr, stale);
    const eng::SpriteId panel = h.first<obj_panel>()->sprite_index;  // its frame fits its text
    // Calls are listed in drawing order, so whatever follows the dimming shape lies on top of it.
    // A text or shape there gives a null pointer and fails just like a foreign sprite.
    for (auto it = dim + 1; it != opening.end(); ++it) {
      auto* s = std::get_if<eng::SpriteDraw>(&*it);
      EXPECT_TRUE(s && s->sprite == panel)
          << "drawn over the dimmed picture at call " << (it - opening.begin());
    }

    h.step(10);
    ASSERT_TRUE(h.tap("obj_cross"));
    // Ends in the very frame the panel disappears; a fixed number of steps could skip it.
    for (frames = 0; h.count("obj_panel") == 1 && frames < 20; ++frames) h.step();
    ASSERT_EQ(h.count("obj_panel"), 0);
    // A copy, because the next step draws a new frame and this one is compared with it.
    const std::vector<eng::DrawCall> closing = h.backend().canvas().last_frame();
    EXPECT_TRUE(std::none_of(closing.begin(), closing.end(), is_dim));
    h.step();
    EXPECT_EQ(sprites_of(closing), sprites_of(h.backend().canvas().last_frame()));
  }
}

}  // namespace

namespace {

struct Sized {
  const char* text;
  PanelType type;
  int picture;        // -1 for none
  const char* frame;  // the panel sprite it takes
};

// Messages and questions take the smallest panel frame that holds them; the buttons stand
// where they always do relative to that frame's edges; the help's text fills the large one.
TEST(Panel, MessagesTakeTheSmallestFrameThatHoldsThem) {
  // A question needs room for its buttons, so one line already takes the small frame where a
  // message takes the tiny one, and five lines go to the medium. A picture takes room as well and
  // puts a short message on the medium frame.
  const Sized cases[] = {
      {"KOIN TIDAK CUKUP!", PanelType::Message, -1, "spr_panel_tiny"},
      {"KAMU MENDAPATKAN 1 BUAH ITEM!", PanelType::Message, -1, "spr_panel_tiny"},
      {"Satu#Dua#Tiga#Empat", PanelType::Message, -1, "spr_panel_small"},
      {"YAKIN INGIN KELUAR?", PanelType::Question, -1, "spr_panel_small"},
      {"YAKIN INGIN KEMBALI KE MENU PILIHAN? PROGRESS TUTORIAL TIDAK AKAN DISIMPAN DAN "
       "DIULANG!",
       PanelType::Question, -1, "spr_panel_small"},
      {"Satu#Dua#Tiga#Empat#Lima", PanelType::Question, -1, "spr_panel_medium"},
      {"MODE CHALLENGE TERBUKA!#KEMBALI KE MENU PILIHAN UNTUK MEMAINKAN!", PanelType::Message, 2,
       "spr_panel_medium"},
  };
  for (const Sized& c : cases) {
    Harness h;
    h.start("rm_mode");
    obj_panel* p = message_box(h.rt(), c.text, c.type, PanelAction::None, PanelAction::None, "", 0);
    ASSERT_NE(p, nullptr);
    // The picture is added after the request but before the first step, so the panel must still
    // choose its frame with the picture counted in.
    if (c.picture >= 0) p->show_picture(c.picture);
    h.step(10);
    EXPECT_EQ(h.sprites(c.frame).size(), 1u) << c.text;
    // Read once the panel is open, so the positions below follow whichever frame it took.
    const double W = p->width(), H = p->height();
    if (c.type == PanelType::Message) {
      auto* close = h.find("obj_cross");
      ASSERT_NE(close, nullptr);
      // The cross sits on the top edge, 38 pixels in from the right: a panel 600 wide centred at
      // 360 puts it at 622.
      EXPECT_DOUBLE_EQ(close->x, p->x + W / 2 - 38);
      EXPECT_DOUBLE_EQ(close->y, p->y - H / 2);
    } else {
      auto* yes = h.find("obj_checklist");
      ASSERT_NE(yes, nullptr);
      EXPECT_DOUBLE_EQ(yes->y, p->y + H / 2 - 54);
      // The body ends above the buttons, grown to their full size.
      const auto& a = h.rt().assets();
      eng::FontId font = a.need_font("fnt_message");
      // Wraps the text to 72 pixels less than the panel's width, so its height includes the lines
      // that wrapping adds.
      const std::string shown = eng::scr_wrap(h.rt().measure(), font, c.text, W - 72);
      // The body starts 46 pixels below the top edge. Its lower end must lie above the top of the
      // yes button, taken at full sprite height rather than at the size it has while popping in.
      EXPECT_LT(p->y - H / 2 + 46 + h.rt().measure().height(font, shown),
                yes->y - a.sprite_info(yes->sprite_index).height / 2)
          << c.text;
    }
  }
}

TEST(Panel, HowToPlayFitsTheLargePanelUnderItsHeading) {
  Harness h;
  h.start("rm_menu");
  // The help button ignores touches for the first fifteen frames of the menu.
  h.step(20);
  ASSERT_TRUE(h.tap("obj_help"));
  h.step(10);
  auto* p = h.first<obj_panel>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->detail().empty());
  EXPECT_EQ(h.sprites("spr_panel").size(), 1u);
  EXPECT_TRUE(h.drew("Cara Main?"));
  const auto& a = h.rt().assets();
  const auto& m = h.rt().measure();
  eng::FontId fact = a.need_font("fnt_fact");
  // Keeps the test from passing when no text with that word is drawn and nothing was measured.
  bool found = false;
  for (const auto& call : h.backend().canvas().last_frame()) {
    auto* t = std::get_if<eng::TextDraw>(&call);
    if (!t || t->text.find("Tutorial") == std::string::npos) continue;
    found = true;
    // The text is drawn from its top left corner, so its measured width and height lead to the
    // right and lower edges; 30 pixels must stay free at the left, right and bottom.
    EXPECT_GE(t->x, p->x - p->width() / 2 + 30);
    EXPECT_LE(t->x + m.width(fact, t->text), p->x + p->width() / 2 - 30);
    EXPECT_LE(t->y + m.height(fact, t->text), p->y + p->height() / 2 - 30);
  }
  EXPECT_TRUE(found);
}

}  // namespace
