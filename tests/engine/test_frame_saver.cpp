// Unchanged frames never reach the canvas behind the saver; every changed one does, whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/frame_saver.h"

namespace {

// Logs every call that reaches it, one word a call.
class LogCanvas final : public eng::Canvas {
 public:
  std::vector<std::string> log;
  void begin_frame() override { log.push_back("begin"); }
  void sprite(const eng::SpriteDraw& d) override { log.push_back("sprite" + std::to_string(d.x)); }
  void text(const eng::TextDraw& d) override { log.push_back("text:" + d.text); }
  void shape(const eng::ShapeDraw&) override { log.push_back("shape"); }
  void set_blend(eng::BlendMode m) override {
    log.push_back(m == eng::BlendMode::Add ? "add" : "blend");
  }
  eng::ImageId capture_screen() override {
    // The fixed id 0 lets a test see that the saver hands back the answer of the canvas behind it.
    log.push_back("capture");
    return 0;
  }
  void image(eng::ImageId, double, double, double, double, double) override {
    log.push_back("image");
  }
  void free_image(eng::ImageId) override {}
  void end_frame() override { log.push_back("end"); }
};

class FrameSaverTest : public ::testing::Test {
 protected:
  LogCanvas next;
  // Declared after next because it is built on it; members are constructed in the order they are
  // declared.
  eng::FrameSaver saver{next};

  // Runs one frame and returns what reached the canvas behind.
  std::vector<std::string> frame(const std::function<void(eng::Canvas&)>& draw) {
    // Cleared first, so the result holds this frame's calls alone; an empty result means the saver
    // held the frame back.
    next.log.clear();
    saver.begin_frame();
    draw(saver);
    saver.end_frame();
    return next.log;
  }
};

void menu(eng::Canvas& c, double x, const std::string& title) {
  c.sprite({.sprite = 1, .x = 10});
  c.text({.font = 0, .text = title});
  c.sprite({.sprite = 2, .x = x});
}

using Log = std::vector<std::string>;

// std::to_string writes a double with six decimals, so x = 5 is logged as "sprite5.000000".
TEST_F(FrameSaverTest, OnlyFramesThatDifferAreDrawnAndThenWhole) {
  const Log whole{"begin", "sprite10.000000", "text:KUIS", "sprite5.000000", "end"};
  EXPECT_EQ(frame([](eng::Canvas& c) { menu(c, 5, "KUIS"); }), whole) << "the first frame";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(frame([](eng::Canvas& c) { menu(c, 5, "KUIS"); }), Log{}) << "a still frame";
  // Four equal frames so far: the first was drawn and the three repeats were skipped.
  EXPECT_EQ(saver.frames_drawn(), 1);
  EXPECT_EQ(saver.frames_skipped(), 3);
  // A change at the end, in the middle, a call fewer, a call more, a blend: each drawn whole.
  const std::vector<std::pair<std::function<void(eng::Canvas&)>, Log>> rows{
      {[](eng::Canvas& c) { menu(c, 6, "KUIS"); },
       {"begin", "sprite10.000000", "text:KUIS", "sprite6.000000", "end"}},
      {[](eng::Canvas& c) { menu(c, 6, "KUIS!"); },
       {"begin", "sprite10.000000", "text:KUIS!", "sprite6.000000", "end"}},
      {[](eng::Canvas& c) { c.sprite({.sprite = 1, .x = 10}); },
       {"begin", "sprite10.000000", "end"}},
      {[](eng::Canvas& c) { menu(c, 6, "KUIS!"); },
       {"begin", "sprite10.000000", "text:KUIS!", "sprite6.000000", "end"}},
      {[](eng::Canvas& c) {
         c.set_blend(eng::BlendMode::Add);
         menu(c, 6, "KUIS!");
       },
       {"begin", "add", "sprite10.000000", "text:KUIS!", "sprite6.000000", "end"}},
  };
  // The order of the rows matters, because a row is compared with the one before it. The first
  // differs from the still menu in x (5 to 6), the second in the title alone, and the fourth has
  // two calls more than the third. The second run of a row then meets its own picture and must
  // give nothing.
  for (const auto& [draw, want] : rows) {
    EXPECT_EQ(frame(draw), want);
    EXPECT_EQ(frame(draw), Log{}) << "and then still";
  }
}

// An equal list of calls does not prove that the screen still shows the same picture. Three events
// therefore make the saver draw a frame it would otherwise skip.
TEST_F(FrameSaverTest, InvalidatingCapturingOrDisablingDrawsTheSameFrameAgain) {
  auto same = [](eng::Canvas& c) { menu(c, 5, "KUIS"); };
  const Log whole{"begin", "sprite10.000000", "text:KUIS", "sprite5.000000", "end"};
  frame(same);
  saver.invalidate();  // the window was exposed
  EXPECT_EQ(frame(same), whole);
  EXPECT_EQ(frame(same), Log{});

  next.log.clear();
  // The 0 comes from LogCanvas, so the call went through. It also makes the saver forget the last
  // frame, and the unchanged menu is drawn once more.
  EXPECT_EQ(saver.capture_screen(), 0);
  EXPECT_EQ(frame(same), whole) << "an image id may now name other pixels";

  saver.set_enabled(false);
  // Drawn twice on purpose: with the saver disabled the second, identical frame must come out
  // whole too.
  EXPECT_EQ(frame(same), whole);
  EXPECT_EQ(frame(same), whole);
}

TEST_F(FrameSaverTest, ReplayDrawsThePresentedFrameEvenWhileTheNextIsHalfDrawn) {
  frame([](eng::Canvas& c) { menu(c, 5, "KUIS"); });
  saver.begin_frame();
  menu(saver, 7, "LAIN");  // diverges: the new calls are on their way
  LogCanvas copy;
  saver.replay(copy);
  // The replay holds x = 5 and "KUIS" from the finished frame, not 7 and "LAIN" from the open one.
  // It has no "begin" or "end", so framing the copy is left to the caller.
  EXPECT_EQ(copy.log, (Log{"sprite10.000000", "text:KUIS", "sprite5.000000"}));
  saver.end_frame();
}

}  // namespace
