// The question bank, the draw of a run and the opening of its first question.
#include <algorithm>
#include <set>

#include "tests/timetrial/run.h"
#include "timetrial/question_bank.h"

namespace {

using namespace tt;

TEST(Bank, FillsFiftyFiveEntriesWithTheSharedStrips) {
  Harness h;
  h.start("rm_menu");
  game::scr_question(h.rt());
  auto& g = h.gs();
  ASSERT_EQ(g.total_soal, 55);
  ASSERT_EQ(g.jawab.size(), 55u);
  std::set<eng::SpriteId> strips(g.gbr.begin(), g.gbr.end());
  // Two pairs sharing a strip take 55 down to 53, so together with the next two checks this proves
  // that no other entries share one.
  EXPECT_EQ(strips.size(), 53u);
  EXPECT_EQ(g.gbr[10], g.gbr[11]);
  EXPECT_EQ(g.gbr[24], g.gbr[25]);
  EXPECT_NE(g.jb_benar[10], g.jb_benar[11]);
  EXPECT_NE(g.jb_benar[24], g.jb_benar[25]);
  // The lesson relies on this: it shows its answers in bank order and expects the right one on
  // button 0.
  EXPECT_EQ(g.jawab[game::kLessonQuestion][0], g.jb_benar[game::kLessonQuestion]);
}

TEST(Bank, DrawsNeverRepeatAQuestionOverManySeeds) {
  Harness h;
  h.start("rm_menu");
  game::scr_question(h.rt());
  auto& g = h.gs();
  for (int length : {10, 20, 25}) {
    std::set<int> seen_first;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      h.rt().random().seed(seed);
      // draw_run takes the run length from jml, so it is set before each draw. Only the first
      // `length` entries of n belong to the run.
      g.jml = length;
      game::draw_run(h.rt());
      std::set<int> run(g.n.begin(), g.n.begin() + length);
      ASSERT_EQ(run.size(), static_cast<size_t>(length)) << "seed " << seed;
      // The set is sorted, so its first and last elements are the smallest and largest entry
      // drawn.
      ASSERT_GE(*run.begin(), 0);
      ASSERT_LE(*run.rbegin(), 54);
      seen_first.insert(g.n[0]);
    }
    EXPECT_EQ(seen_first.size(), 55u) << "every entry can be asked first";
  }
}

TEST(Bank, EachRunStartDrawsAfresh) {
  Harness h;
  open_run(h, 0, 2);
  // Copied out, because the restarted screen draws into the same n.
  std::vector<int> first(h.gs().n.begin(), h.gs().n.begin() + 25);
  h.rt().restart_screen();
  h.step();
  std::vector<int> second(h.gs().n.begin(), h.gs().n.begin() + 25);
  EXPECT_EQ(h.gs().jml, 25);
  EXPECT_NE(first, second);
}

TEST(Bank, FirstQuestionUpperCasedWithItsAnswersInBankOrder) {
  Harness h;
  open_run(h, 0, 0);
  auto& g = h.gs();
  EXPECT_EQ(g.jml, 10);
  const int e = g.n[0];
  auto* b = box(h);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, 360);
  EXPECT_EQ(b->y, 320);
  EXPECT_EQ(b->text, game::upper(g.pertanyaan[e]));
  // The answer is compared with the button texts exactly, so upper-casing it like the question
  // would leave no button right.
  EXPECT_EQ(b->correct_answer, g.jb_benar[e]);  // its case kept
  h.step(10);
  auto bs = buttons(h);
  ASSERT_EQ(bs.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Only the first question keeps the bank's order; later ones are shuffled.
    EXPECT_EQ(bs[i]->index, i);
    EXPECT_EQ(bs[i]->button_name, g.jawab[e][i]);
    EXPECT_EQ(bs[i]->spr, g.gbr[e]);
  }
}

TEST(Bank, GridStandsBelowTheBoxTwoColumnsAndTwoRows) {
  Harness h;
  open_run(h, 0, 0);
  h.step(10);
  auto bs = buttons(h);
  ASSERT_EQ(bs.size(), 4u);
  // The order is row by row, left to right. The columns lie 186 either side of the box's centre at
  // 360, and the rows are 308 apart.
  const double want[4][2] = {{174, 640}, {546, 640}, {174, 948}, {546, 948}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(bs[i]->x, want[i][0]) << i;
    EXPECT_DOUBLE_EQ(bs[i]->y, want[i][1]) << i;
  }
}

// The lesson's question stands still: shown at once, right answer on button 0, a full 7.0
// clock that never runs, no answers, hints switched off and no clock sound or track.
TEST(Lesson, FixedQuestionStandsStill) {
  Harness h;
  h.start("rm_t2_1");
  game::open_lesson_question(h.rt());
  auto* b = box(h);
  ASSERT_NE(b, nullptr);
  // At 60 frames a second the full clock is 420, so one that was running would be nearly empty
  // after these 400 frames.
  for (int f = 0; f < 400; ++f) {
    b->tutorial = 1;  // as the lesson's guide does every frame
    h.step();
  }
  auto& g = h.gs();
  EXPECT_EQ(g.jml, 1);
  EXPECT_EQ(g.n[0], 4);
  EXPECT_EQ(b->quest_show, 1);
  EXPECT_EQ(b->timer, 7 * eng::kFrameRate);
  EXPECT_TRUE(h.drew("7.0"));
  EXPECT_TRUE(h.drew("1."));
  EXPECT_TRUE(h.drew("TOTAL:1"));
  auto bs = buttons(h);
  ASSERT_EQ(bs.size(), 4u);
  EXPECT_EQ(bs[0]->button_name, b->correct_answer);
  EXPECT_FALSE(taking(h));
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_EQ(h.find("obj_hint3")->image_index, 3);
  EXPECT_EQ(h.find("obj_hint4")->image_index, 3);
  tap(h, bs[0]);
  // Longer than the ten frames that follow an answer, so a tap that was wrongly accepted would
  // have taken effect by now.
  h.step(20);
  EXPECT_EQ(bs[0]->image_index, 0);
  EXPECT_EQ(g.Score, 0);
  EXPECT_FALSE(h.playing("snd_timer"));
  EXPECT_FALSE(h.playing("snd_bgm_play2"));
}

TEST(Lesson, AFormulaWithALineBreakShowsOnTwoLines) {
  Harness h;
  h.start("rm_t2_1");
  // box() returns the first box it visits, so one left over could be checked in place of the new
  // one.
  h.rt().destroy_all<obj_questBox2>();  // the lesson's own question makes way for this one
  h.step();
  game::scr_question(h.rt());
  auto& g = h.gs();
  // '#' is the line break in question texts. Searching for it keeps the test independent of where
  // such an entry stands in the bank.
  auto it = std::find_if(g.pertanyaan.begin(), g.pertanyaan.end(),
                         [](const std::string& q) { return q.find('#') != std::string::npos; });
  ASSERT_NE(it, g.pertanyaan.end());
  // The question, answer, right-answer and strip arrays are parallel, so one index serves all
  // four.
  const int e = static_cast<int>(it - g.pertanyaan.begin());
  game::set_soal2(h.rt(), g.pertanyaan[e], g.jawab[e], g.jb_benar[e], g.gbr[e]);
  auto* b = box(h);
  for (int f = 0; f < 30; ++f) {
    b->tutorial = 1;
    h.step();
  }
  // The line break stays where the text has it, whatever else wrapping adds.
  const std::string before = game::upper(it->substr(0, it->find('#')));
  // Finding this text whole also shows that wrapping put no break of its own before the '#'.
  auto drawn = h.text(before);
  ASSERT_TRUE(drawn.has_value());
  EXPECT_EQ(drawn->text.substr(before.size(), 1), "#");
}

}  // namespace
