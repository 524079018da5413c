/*
 * Steps a runtime frame by frame and checks which handlers run, in what order and on which
 * objects. Probe objects write to the shared World::log, so one list shows the order across
 * objects as well as phases. A test usually defines screens, starts the runtime, creates its
 * objects, clears the log of their creation entries and then steps. Timers, hit tests, rounding
 * and sound voices are checked through their own state where a log would say less.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/fixture.h"

namespace {

using test::World;

// Logs every handler call as "<tag>:<handler>".
class Probe : public eng::Object {
  KG_OBJECT(obj_probe, eng::Object)
 public:
  Probe(World* w, std::string tag) : w_(w), tag_(std::move(tag)) {}
  void on_create() override { log("create"); }
  void on_async(const eng::AsyncEvent&) override { log("async"); }
  void on_timer(int i) override { log("timer" + std::to_string(i)); }
  void on_update() override {
    log("update");
    if (spawn_in_update) {
      // Cleared before the create, so the object spawns one child; the child's own flag starts as
      // false, so the chain ends there.
      spawn_in_update = false;
      rt().create<Probe>(0, 0, w_, tag_ + "'");
    }
  }
  void on_end_update() override { log("end"); }
  void on_draw(eng::Draw&) override { log("draw"); }
  void on_screen_start() override { log("start"); }
  void on_screen_end() override { log("stop"); }
  void on_game_end() override { log("game end"); }
  bool spawn_in_update = false;

 private:
  void log(const std::string& what) { w_->log.push_back(tag_ + ":" + what); }
  World* w_;
  std::string tag_;
};

// Inherits the logging handlers but has its own type name, so rank functions and queries by name
// or type can tell it from a Probe.
class Late : public Probe {
  KG_OBJECT(obj_late, Probe)
 public:
  using Probe::Probe;
};

TEST(Runtime, FrameRunsPhasesInOrderByRankThenCreation) {
  World w;
  w.screens(1);
  // The rank is looked up by type name, and the lower number goes first: "late" runs before "a"
  // although it is created after it. The draws at equal depth do not follow the rank; there "a"
  // comes first, as created.
  w.rt->set_rank([](std::string_view t) { return t == "obj_late" ? 0 : 1; });
  w.rt->start(0);
  auto* a = w.rt->create<Probe>(0, 0, &w, "a");
  w.rt->create<Late>(0, 0, &w, "late");
  // A timer at 1 reaches zero on its first tick, so it fires within the single step below.
  a->alarm[3] = 1;
  w.rt->post_async({eng::AsyncKind::VideoCompleted});
  w.log.clear();
  w.step();
  std::vector<std::string> want = {"late:async", "a:async", "a:timer3", "late:update", "a:update",
                                   "late:end",   "a:end",   "a:draw",   "late:draw"};
  EXPECT_EQ(w.log, want);
}

TEST(Runtime, TimerSetToNFiresOnTheNthTick) {
  World w;
  w.screens(1);
  w.rt->start(0);
  auto* p = w.rt->create<Probe>(0, 0, &w, "p");
  p->alarm[0] = 3;
  for (int frame = 1; frame <= 4; ++frame) {
    w.log.clear();
    w.step();
    bool fired = std::find(w.log.begin(), w.log.end(), "p:timer0") != w.log.end();
    // Set to 3, the timer must fire in the third step, not earlier, and not again in the fourth.
    EXPECT_EQ(fired, frame == 3) << "frame " << frame;
  }
  // A timer that has fired rests at -1, which means it is off, rather than at 0.
  EXPECT_EQ(p->alarm[0], -1);
}

TEST(Runtime, ObjectCreatedInAHandlerJoinsFromTheNextPhase) {
  World w;
  w.screens(1);
  w.rt->start(0);
  auto* p = w.rt->create<Probe>(0, 0, &w, "p");
  p->spawn_in_update = true;
  w.log.clear();
  w.step();
  // The child's creation runs at once, it misses this update but takes part from end-update on.
  std::vector<std::string> want = {"p:update", "p':create", "p:end", "p':end", "p:draw", "p':draw"};
  EXPECT_EQ(w.log, want);
  EXPECT_EQ(w.rt->count<Probe>(), 2);
}

TEST(Runtime, QueriesSeeNewObjectsAtOnceAndIncludeDerivedTypes) {
  World w;
  w.screens(1);
  w.rt->start(0);
  w.rt->create<Late>(0, 0, &w, "l");
  EXPECT_EQ(w.rt->count<Probe>(), 1);
  // The one object is a Late, yet it counts under its base type's name as well as its own.
  EXPECT_EQ(w.rt->count_named("obj_probe"), 1);
  EXPECT_EQ(w.rt->count_named("obj_late"), 1);
  w.rt->create<Probe>(0, 0, &w, "p");
  EXPECT_EQ(w.rt->count<Late>(), 1);
  EXPECT_EQ(w.rt->count<Probe>(), 2);
}

TEST(Runtime, DestroyIsDeferredButHidesAtOnce) {
  World w;
  w.screens(1);
  w.rt->start(0);
  auto* p = w.rt->create<Probe>(0, 0, &w, "p");
  w.step();
  p->destroy();
  // The object leaves the queries before the next step has had a chance to remove it.
  EXPECT_EQ(w.rt->count<Probe>(), 0);
  w.log.clear();
  w.step();
  EXPECT_TRUE(w.log.empty());
}

TEST(Runtime, LastScreenChangeOfAFrameWinsAndHappensAtItsEnd) {
  World w;
  w.screens(4);
  w.rt->start(0);
  w.rt->goto_screen(2);
  w.rt->goto_screen(3);
  // Both requests are still pending here; the screen changes during the step, and the later
  // request, 3, replaces 2.
  EXPECT_EQ(w.rt->screen(), 0);
  w.step();
  EXPECT_EQ(w.rt->screen(), 3);
}

TEST(Runtime, ScreenStartRunsCreationThenStartCodeThenStartHandlers) {
  World w;
  std::vector<eng::ScreenDef> defs(2);
  defs[0].name = "rm_a";
  defs[1].name = "rm_b";
  defs[1].placed.push_back([&](eng::Runtime& rt) { rt.create<Probe>(0, 0, &w, "placed"); });
  defs[1].start_code = [&](eng::Runtime&) { w.log.push_back("code"); };
  w.rt->set_screens(std::move(defs));
  w.rt->start(0);
  auto* keep = w.rt->create<Probe>(0, 0, &w, "keep");
  // Persistent objects live through a screen change, while "gone" is left at the default and is
  // removed with its screen.
  keep->persistent = true;
  w.rt->create<Probe>(0, 0, &w, "gone");
  w.log.clear();
  w.rt->goto_screen(1);
  w.step();
  // The step first runs the ordinary phases of the old screen; searching for "keep:stop" cuts
  // these off and leaves the change itself.
  auto from = std::find(w.log.begin(), w.log.end(), "keep:stop");
  std::vector<std::string> tail(from, w.log.end());
  std::vector<std::string> want = {"keep:stop", "gone:stop",  "placed:create",
                                   "code",      "keep:start", "placed:start"};
  EXPECT_EQ(tail, want);
  // The two are "keep", carried over, and "placed", made by the new screen.
  EXPECT_EQ(w.rt->count<Probe>(), 2);
}

TEST(Runtime, FrozenObjectKeepsItsTimersAndIsOutOfPlay) {
  World w;
  w.screens(1);
  w.rt->start(0);
  auto* p = w.rt->create<Probe>(0, 0, &w, "p");
  // The first step takes this from 2 to 1. Ten frozen steps leave it at 1, and the first step
  // after unfreezing takes it to 0, so the timer handler is the first entry in the log.
  p->alarm[5] = 2;
  w.step();
  w.rt->freeze(*p);
  w.log.clear();
  w.step(10);
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(p->alarm[5], 1);
  EXPECT_EQ(w.rt->count<Probe>(), 0);
  w.rt->unfreeze(*p);
  w.log.clear();
  w.step();
  EXPECT_EQ(w.log.front(), "p:timer5");
}

// Freezing holds an object out of play, not out of the game: its end and the outside's
// notices still reach it (a shop behind a panel must still store its day and pay a video).
TEST(Runtime, EndsAndNoticesReachFrozenObjects) {
  struct Case {
    const char* handler;
    // Takes the World as an argument because a fresh one is built for each case.
    void (*cause)(World&);
  };
  const Case cases[] = {
      {"p:stop", [](World& w) { w.rt->goto_screen(1); }},
      {"p:game end", [](World& w) { w.rt->end_game(); }},
      {"p:async", [](World& w) { w.rt->post_async({eng::AsyncKind::VideoCompleted}); }},
  };
  for (const Case& c : cases) {
    World w;
    w.screens(2);
    w.rt->start(0);
    auto* p = w.rt->create<Probe>(0, 0, &w, "p");
    w.step();
    w.rt->freeze(*p);
    w.log.clear();
    c.cause(w);
    w.step();
    // Comparing the whole log also proves that the frozen object got no update and no draw in that
    // step.
    EXPECT_EQ(w.log, std::vector<std::string>{c.handler}) << c.handler;
  }
}

TEST(Runtime, DrawsDeeperObjectsFirst) {
  World w;
  w.screens(1);
  w.rt->start(0);
  // The larger depth is drawn first, so an object with a smaller depth lies on top of it.
  w.rt->create<Probe>(0, 0, &w, "front")->depth = -5;
  w.rt->create<Probe>(0, 0, &w, "back")->depth = 10;
  w.log.clear();
  w.step();
  std::vector<std::string> draws;
  for (auto& l : w.log)
    if (l.ends_with(":draw")) draws.push_back(l);
  EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "front:draw"}));
}

TEST(Runtime, PointInObjectFollowsScaleAndRotation) {
  World w;
  w.screens(1);
  w.rt->start(0);
  auto* o = w.rt->create<eng::Object>(300, 300);
  o->sprite_index = w.assets.sprite("spr_box");  // 100 x 50, origin at its centre
  struct Case {
    double xscale, yscale, angle, px, py;
    bool inside;
  };
  // Unscaled, the box around (300, 300) spans x 250 to 350 and y 275 to 325, so 349 is inside and
  // 351 outside. Angles turn anticlockwise on a screen whose y grows downwards. At 45 degrees the
  // point (330, 270) lies about 42 along the long half of 50 and is inside, while (330, 330) lies
  // about 42 along the short half of 25 and is outside.
  const Case cases[] = {
      {1, 1, 0, 349, 300, true},   {1, 1, 0, 351, 300, false}, {1, 1, 0, 300, 326, false},
      {2, 1, 0, 399, 300, true},   {2, 1, 0, 401, 300, false}, {0.5, 0.5, 0, 326, 300, false},
      {1, 1, 90, 300, 251, true},  // turned a quarter: the long side stands upright
      {1, 1, 90, 340, 300, false}, {-1, 1, 0, 260, 300, true}, {1, 1, 45, 330, 270, true},
      {1, 1, 45, 330, 330, false},
  };
  // One object serves all the cases, so both scales and the angle are set afresh each time.
  for (const Case& c : cases) {
    o->image_xscale = c.xscale;
    o->image_yscale = c.yscale;
    o->image_angle = c.angle;
    EXPECT_EQ(o->contains(c.px, c.py), c.inside) << c.xscale << "x" << c.yscale << " at " << c.angle
                                                 << " deg, point " << c.px << "," << c.py;
  }
}

TEST(Runtime, TenStepsOfATenthReachOne) {
  double v = 0;
  for (int i = 0; i < 10; ++i) v += 0.1;
  // 0.1 has no exact binary form, so ten additions end just beside 1. Steps that count up to a
  // limit need approx_eq, which accepts that error but not a gap of 0.0001.
  EXPECT_NE(v, 1.0);
  EXPECT_TRUE(eng::approx_eq(v, 1.0));
  EXPECT_FALSE(eng::approx_eq(0.9999, 1.0));
}

TEST(Runtime, EndGameRunsGameEndAndStopsStepping) {
  World w;
  w.screens(1);
  w.rt->start(0);
  w.rt->create<Probe>(0, 0, &w, "p");
  w.rt->end_game();
  // end_game() is a request: neither flag changes until the next step has run the end handlers.
  EXPECT_FALSE(w.rt->ended());
  EXPECT_FALSE(w.services.program_ended);
  w.step();
  EXPECT_TRUE(w.rt->ended());
  EXPECT_TRUE(w.services.program_ended);
  w.log.clear();
  w.step();
  EXPECT_TRUE(w.log.empty());
}

TEST(Sound, VoicesAgeByTheirLengthUnlessLoopingOrPaused) {
  eng::Assets a;
  // The 3 is the length in frames, as the steps below show: two frames played, one paused and not
  // counted, then a third that ends the voice.
  eng::SoundInfo s{"snd_a", "a.wav", 3, false};
  eng::SoundId id = a.add_sound(s);
  eng::LogicalSound snd(a);
  snd.play(id, 10, false);
  snd.step_frame();
  snd.step_frame();
  EXPECT_TRUE(snd.is_playing(id));
  snd.pause(id);
  snd.step_frame();
  EXPECT_TRUE(snd.is_paused(id));
  snd.resume(id);
  snd.step_frame();
  EXPECT_FALSE(snd.is_playing(id));
  snd.play(id, 10, true);
  // Far more than the three frames of the sound, so a voice that ignored looping would have ended.
  for (int i = 0; i < 100; ++i) snd.step_frame();
  EXPECT_TRUE(snd.is_playing(id));
  snd.stop(id);
  EXPECT_FALSE(snd.is_playing(id));
}

}  // namespace

namespace {

// Sets timer 1 from timer 0's handler.
class Chain : public eng::Object {
  KG_OBJECT(obj_chain, eng::Object)
 public:
  void on_timer(int i) override {
    // Timer 1 has the higher index and could be reached later in the same pass, which is the case
    // the test below is about.
    if (i == 0) alarm[1] = 2;
    if (i == 1) fired_at = rt().frame();
  }
  // Stays -1 if timer 1 does not fire, which no real frame number can match.
  long fired_at = -1;
};

TEST(Runtime, ATimerSetByAnotherTimerStartsTickingNextFrame) {
  test::World w;
  w.screens(1);
  w.rt->start(0);
  auto* c = w.rt->create<Chain>(0, 0);
  c->alarm[0] = 1;
  // Were timer 1 to tick in the frame that sets it, it would fire in frame 1 instead of 2. Five
  // steps leave room for it to fire late and be noticed.
  w.step(5);
  // Timer 0 fires in frame 0; timer 1, set to 2 there, ticks in frames 1 and 2.
  EXPECT_EQ(c->fired_at, 2);
}

}  // namespace
