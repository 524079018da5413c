// What the three lesson guides share, shown on the Time Trial lesson: the tooltip's glide and
// settling, one touch for one step, the prompt, the dimming with its spotlights, leaving.
#include <numeric>

#include "game/ranks.h"
#include "shell/obj_panel.h"
#include "shell/screens.h"
#include "tests/tutorial/lesson.h"

namespace {

using namespace lesson;

TEST(Guide, StartsAtOnceAndGrowsItsTooltipBeforeShowingText) {
  Harness h;
  h.start("rm_t2_1");
  auto* g = guide(h);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->state, 1);
  EXPECT_EQ(g->show_box, 1);
  std::vector<std::string> texts;
  g->texts(texts);
  // Ten steps of 0.1 to full size; the text and the prompt only then.
  for (int f = 1; f < 10; ++f) {
    EXPECT_FALSE(h.drew(texts[0].substr(0, 12))) << f;
    EXPECT_EQ(g->can_click, 0);
    h.step();
  }
  h.step();
  EXPECT_DOUBLE_EQ(g->box.scale, 1);
  EXPECT_TRUE(g->settled());
  EXPECT_EQ(g->can_click, 1);
  EXPECT_TRUE(h.drew("SENTUH UNTUK MELANJUTKAN!"));
}

// Step 5 sits at the centre at size 1; step 6 glides to three quarters down in 2 frames and
// shrinks to 0.8 in 2. A touch while it moves is lost; the touch after it has settled counts once.
TEST(Guide, ATouchDuringAGlideDoesNothingAndOneTouchCompletesOneStep) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 5);
  ASSERT_TRUE(settle(h));
  h.press(712, 1100);  // completes step 5
  auto* g = guide(h);
  EXPECT_EQ(g->state, 6);
  EXPECT_FALSE(g->settled());
  h.release();
  h.press(712, 1100);  // during the glide
  h.release();
  EXPECT_EQ(g->state, 6);
  ASSERT_TRUE(settle(h));
  EXPECT_DOUBLE_EQ(g->box.box_y, eng::kLayoutHeight * 3 / 4.0);
  EXPECT_DOUBLE_EQ(g->box.scale, 0.8);
  // Held for many frames, one touch is one step.
  h.press(712, 1100);
  h.step(30);
  EXPECT_EQ(g->state, 7);
  h.release();
  EXPECT_EQ(g->state, 7);
}

TEST(Guide, TheGlideTakesTwentyTimesItsFactorInFrames) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 10);
  ASSERT_TRUE(settle(h));
  touch(h);  // step 11: to a quarter down, factor 0.2, so 4 frames
  auto* g = guide(h);
  ASSERT_EQ(g->state, 11);
  int frames = 0;
  while (g->box.box_y != eng::kLayoutHeight / 4.0 && frames < 50) {
    h.step();
    ++frames;
  }
  // The tap's release frame already moved it once.
  EXPECT_EQ(frames + 1, 4);
}

TEST(Guide, ATouchOnTheBackButtonAsksAndSkipsNoStep) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 3);
  ASSERT_TRUE(settle(h));
  h.tap("obj_backtomenu");
  h.step(12);
  EXPECT_EQ(h.count("obj_panel"), 1);
  EXPECT_EQ(guide(h)->state, 3);
}

// The back key asks first; No returns to the same step; Yes leaves keeping nothing, and the
// lesson starts again at step 1.
TEST(Guide, LeavingWithTheBackKeyAsksFirstAndKeepsNothing) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 4);
  ASSERT_TRUE(settle(h));
  h.key(eng::kKeyBack);
  h.step(12);
  auto* panel = h.first<game::obj_panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->type, game::PanelType::Question);
  EXPECT_NE(panel->text.find("PROGRESS TUTORIAL TIDAK AKAN DISIMPAN"), std::string::npos);
  EXPECT_EQ(h.screen(), "rm_t2_1");
  ASSERT_TRUE(h.tap("obj_cross"));
  h.step(15);
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_EQ(guide(h)->state, 4);
  h.key(eng::kKeyBack);
  h.step(12);
  ASSERT_TRUE(h.tap("obj_checklist"));
  h.step(15);
  EXPECT_EQ(h.screen(), "rm_tutorial");
  EXPECT_FALSE(h.has_save("game_save.ini", "Tutorial", "Time Trial 2"));
  h.rt().goto_screen(game::rm_t2_1);
  h.step(2);
  EXPECT_EQ(guide(h)->state, 1);
}

TEST(Guide, ThePromptBlinks) {
  Harness h;
  h.start("rm_t2_1");
  ASSERT_TRUE(settle(h));
  auto* g = guide(h);
  double low = 1, high = 0;
  for (int f = 0; f < 60; ++f) {
    h.step();
    low = std::min(low, g->alpha);
    high = std::max(high, g->alpha);
  }
  EXPECT_DOUBLE_EQ(low, 0);
  EXPECT_DOUBLE_EQ(high, 1);
}

// The dim covers the whole screen but the back button and the step's spotlight, which are left
// exactly as bright as undimmed, each with a soft edge of its own shape around it (round for
// the round back button); nothing is dimmed twice.
TEST(Guide, TheSpotlightExactlyUndoesTheDim) {
  Harness h;
  h.start("rm_t2_1");
  go_to_step(h, 6);
  ASSERT_TRUE(settle(h));
  h.step();
  const auto& a = h.rt().assets();
  const auto& clock = a.sprite_info(a.need_sprite("spr_timerBox"));
  const eng::Rect spot{10, 10, 10.0 + clock.width, 10.0 + clock.height};
  const eng::Rect back = game::object_rect(*h.find("obj_backtomenu"));
  auto feathered = [](const eng::Rect& r) {
    const double f = game::kSpotFeather;
    return eng::Rect{std::max(0.0, std::round(r.left) - f), std::max(0.0, std::round(r.top) - f),
                     std::min(720.0, std::round(r.right) + f),
                     std::min(1280.0, std::round(r.bottom) + f)};
  };
  const auto dims = dim_rects(h);
  ASSERT_FALSE(dims.empty());
  double total = 0;
  for (std::size_t i = 0; i < dims.size(); ++i) {
    EXPECT_EQ(overlap(dims[i], feathered(spot)), 0);
    EXPECT_EQ(overlap(dims[i], feathered(back)), 0);
    for (std::size_t j = i + 1; j < dims.size(); ++j) EXPECT_EQ(overlap(dims[i], dims[j]), 0);
    total += area(dims[i]);
  }
  EXPECT_DOUBLE_EQ(total, eng::kLayoutWidth * eng::kLayoutHeight - area(feathered(spot)) -
                              area(feathered(back)));
  // The soft edges: rings outside each lit part, none reaching into it, fading in outward.
  int rings_round = 0, rings = 0;
  double last_alpha = 0;
  for (const auto& call : h.backend().canvas().last_frame()) {
    auto* s = std::get_if<eng::ShapeDraw>(&call);
    if (!s || s->shape != eng::Shape::RoundRect || s->color != eng::kBlack) continue;
    ++rings;
    const eng::Rect r{s->x1, s->y1, s->x2 + 1, s->y2 + 1};
    for (const eng::Rect& lit : {spot, back})
      if (overlap(r, lit) > 0) {
        EXPECT_LE(r.left, lit.left);
        EXPECT_GE(r.right, lit.right);
      }
    if (std::fabs(s->radius - (r.right - r.left) / 2) < 1) ++rings_round;
    EXPECT_LE(s->alpha, game::kDimAlpha);
    if (s->alpha < last_alpha) last_alpha = 0;  // the next spot's rings
    EXPECT_GE(s->alpha, last_alpha);
    last_alpha = s->alpha;
  }
  EXPECT_EQ(rings, game::kSpotFeather);            // two pixels each, for both parts
  EXPECT_EQ(rings_round, game::kSpotFeather / 2);  // the back button's
}

TEST(Spotlight, SubtractsHolesIntoDisjointRectangles) {
  struct Case {
    std::vector<eng::Rect> holes;
    double left;  // area left
  };
  const eng::Rect area_{0, 0, 100, 100};
  const Case cases[] = {
      {{}, 10000},
      {{{10, 10, 20, 20}}, 9900},
      {{{10, 10, 20, 20}, {15, 15, 30, 30}}, 10000 - 100 - 225 + 25},  // overlapping holes
      {{{-50, -50, 200, 200}}, 0},                                     // covers all
      {{{90, 90, 150, 150}}, 9900},                                    // reaches outside
      {{{200, 200, 300, 300}}, 10000},                                 // outside
  };
  for (const Case& c : cases) {
    std::vector<eng::Rect> out;
    game::subtract_rects(area_, c.holes, out);
    double total = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      total += area(out[i]);
      for (const auto& hole : c.holes) EXPECT_EQ(overlap(out[i], hole), 0);
      for (std::size_t j = i + 1; j < out.size(); ++j) EXPECT_EQ(overlap(out[i], out[j]), 0);
    }
    EXPECT_DOUBLE_EQ(total, c.left) << c.holes.size();
  }
}

// A frame that is not drawn (the desktop catching up after a stall) changes nothing of a
// lesson: a guide that is never drawn goes through every step exactly as a drawn one, frame by
// frame, the tries of the keyboard and both hints included.
TEST(Guide, ALessonGoesOnTheSameWhenItsFramesAreNotDrawn) {
  for (const char* screen : {"rm_t1_1", "rm_t1_2", "rm_t2_1"}) {
    SCOPED_TRACE(screen);
    Harness drawn, undrawn;
    for (Harness* h : {&drawn, &undrawn}) {
      h->write_save("game_save.ini", "Tutorial", "Challenge 2", 1);
      h->start(screen);
    }
    guide(undrawn)->visible = false;
    auto both = [&](auto&& act) {
      act(drawn);
      act(undrawn);
      const auto* a = guide(drawn);
      const auto* b = guide(undrawn);
      ASSERT_EQ(a->state, b->state);
      ASSERT_EQ(a->next, b->next) << "step " << a->state;
      ASSERT_EQ(a->can_click, b->can_click) << "step " << a->state;
      ASSERT_EQ(a->settled(), b->settled()) << "step " << a->state;
      ASSERT_EQ(a->box.scale, b->box.scale) << "step " << a->state;
      ASSERT_EQ(a->box.box_x, b->box.box_x) << "step " << a->state;
      ASSERT_EQ(a->box.box_y, b->box.box_y) << "step " << a->state;
    };
    const int last = guide(drawn)->step_count();
    for (int f = 0; f < 2000 && !(guide(drawn)->state == last && guide(drawn)->settled()); ++f) {
      const std::string_view wait = guide(drawn)->next;
      const char* control = wait == "key"     ? "obj_key"
                            : wait == "hint1" ? "obj_hint"
                            : wait == "hint2" ? "obj_hint2"
                                              : nullptr;
      if (control != nullptr)
        both([&](Harness& h) { ASSERT_TRUE(h.tap(control)); });
      else if (wait == "text")
        both([](Harness& h) { touch(h); });
      else
        both([](Harness& h) { h.step(); });
      if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(guide(undrawn)->state, last);
    EXPECT_TRUE(guide(undrawn)->settled());
  }
}

// Each guide handles a frame after the controls it watches, so a touch is used by the control
// before it completes the lesson's step.
TEST(Ranks, GuidesRunAfterTheControlsTheyWatch) {
  for (const char* guide_type : {"obj_timeline", "obj_timeline2", "obj_timeline3"})
    for (const char* control : {"obj_key", "obj_inputBoxes", "obj_buttonAnswer", "obj_hint",
                                "obj_hint2", "obj_buttonAnswer2", "obj_hint3", "obj_hint4"})
      EXPECT_GT(game::type_rank(guide_type), game::type_rank(control))
          << guide_type << " after " << control;
}

}  // namespace
