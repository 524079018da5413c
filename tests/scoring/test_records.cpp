// One table of runs: submode, questions, right answers, seconds left -> score, and which of the
// two records the run replaces, from what was stored before.
#include <optional>
#include <string>

#include "persistence/ini_store.h"
#include "tests/scoring/result_panel.h"

namespace {

using scoring_test::Figures;
using scoring_test::open_result;
using test::Harness;

constexpr const char* kSave = "game_save.ini";

// The four values of one stored record. It serves both as what is written before a run and as what
// is expected after it.
struct Stored {
  int benar = 0, jumlah = 0, waktu = 0, nilai = 0;
};

// An empty prior means that the section gets no record before the run, and a prior_played of 0
// that no count is written. The two priors are separate because a run can replace one record and
// leave the other.
struct Case {
  const char* name;
  Figures run;
  int score;
  bool score_record;  // the best-score record becomes this run
  bool share_record;  // the best-share record becomes this run
  std::optional<Stored> prior_score{};
  std::optional<Stored> prior_share{};
  int prior_played = 0;
};

// Writes a record as an earlier run of submode m would have left it; m ends each key, as in "waktu
// 0". Only submode 0 gets a time. The function shares its name with the store namespace, which
// store::key still reaches because a name before :: is never looked up as a function.
void store(Harness& h, const char* section, int m, const Stored& s) {
  h.write_save(kSave, section, store::key("benar ", m), s.benar);
  h.write_save(kSave, section, store::key("jumlah ", m), s.jumlah);
  if (m == 0) h.write_save(kSave, section, store::key("waktu ", m), s.waktu);
  h.write_save(kSave, section, store::key("nilai ", m), s.nilai);
}

// Checks one section after the run: the run's own figures if the record was replaced, otherwise
// the prior ones unchanged. Reads fall back to -1, which no expected value equals, so a missing
// key fails instead of passing as 0.
void expect_record(Harness& h, const Case& c, const char* section, bool replaced,
                   const std::optional<Stored>& prior) {
  const int m = c.run.mode;
  Stored want = prior.value_or(Stored{});
  if (replaced) want = {c.run.right, c.run.jml, c.run.secs, c.score};
  SCOPED_TRACE(std::string(c.name) + ", section " + section);
  EXPECT_EQ(h.read_save(kSave, section, store::key("benar ", m), -1), want.benar);
  EXPECT_EQ(h.read_save(kSave, section, store::key("jumlah ", m), -1), want.jumlah);
  EXPECT_EQ(h.read_save(kSave, section, store::key("nilai ", m), -1), want.nilai);
  if (m == 0)
    EXPECT_EQ(h.read_save(kSave, section, "waktu 0", -1), want.waktu);
  else
    EXPECT_FALSE(h.has_save(kSave, section, "waktu 1"));  // Part Time keeps no time
}

// The score is the percentage of right answers, plus two points for each second left in Full Time
// from 70 % up: 15 of 20 with 30 s gives 75 + 60 = 135, while 13 of 20 stays at 65. On equal
// scores the run with more questions wins. Shares compare as ratios, so 24 of 25 (96 %) loses to
// 10 of 10; equal shares go to the longer run, then to the higher score. In the last row -3 of 10
// and 30 of 10 are impossible, so even a stored 500 gives way to 50.
const Case kCases[] = {
    {"Full Time 15 of 20, 30 s: 75 % earns the bonus", {0, 20, 15, 30}, 135, true, true},
    {"Full Time 13 of 20, 30 s: 65 %, no bonus", {0, 20, 13, 30}, 65, true, true},
    {"Part Time 10 of 10", {1, 10, 10, 0}, 100, true, true},
    {"Full Time 7 of 10, 12 s: exactly 70 %", {0, 10, 7, 12}, 94, true, true},
    {"Full Time 6 of 10, 40 s", {0, 10, 6, 40}, 60, true, true},
    {"Full Time time-out, 8 of 10", {0, 10, 8, 0}, 80, true, true},
    {"Part Time seconds never count", {1, 20, 20, 5}, 100, true, true},
    {"a lower score and share replace nothing",
     {0, 10, 8, 0},
     80,
     false,
     false,
     Stored{9, 10, 20, 130},
     Stored{9, 10, 20, 130},
     3},
    {"a higher score with a lower share",
     {0, 10, 8, 30},
     140,
     true,
     false,
     Stored{9, 10, 20, 130},
     Stored{9, 10, 20, 130}},
    {"equal score: 25 questions replace 10",
     {1, 25, 25, 0},
     100,
     true,
     true,
     Stored{10, 10, 0, 100},
     Stored{10, 10, 0, 100}},
    {"equal score: 10 questions do not replace 25",
     {1, 10, 10, 0},
     100,
     false,
     false,
     Stored{25, 25, 0, 100},
     Stored{25, 25, 0, 100}},
    {"share: 10 of 10 beats 24 of 25",
     {0, 10, 10, 0},
     100,
     false,
     true,
     Stored{24, 25, 10, 116},
     Stored{24, 25, 10, 116}},
    {"share: 20 of 20 beats 10 of 10",
     {0, 20, 20, 0},
     100,
     false,
     true,
     Stored{10, 10, 5, 110},
     Stored{10, 10, 5, 110}},
    {"share: two 10 of 10, the higher score wins",
     {0, 10, 10, 20},
     140,
     true,
     true,
     Stored{10, 10, 5, 110},
     Stored{10, 10, 5, 110}},
    {"share: two 10 of 10, the lower score loses",
     {0, 10, 10, 5},
     110,
     false,
     false,
     Stored{10, 10, 30, 160},
     Stored{10, 10, 30, 160}},
    {"share: 14 of 20 equals 7 of 10, the longer wins",
     {1, 20, 14, 0},
     70,
     true,
     true,
     Stored{7, 10, 0, 70},
     Stored{7, 10, 0, 70}},
    {"share: 7 of 10 equals 14 of 20, the shorter loses",
     {1, 10, 7, 0},
     70,
     false,
     false,
     Stored{14, 20, 0, 70},
     Stored{14, 20, 0, 70}},
    {"damaged records count as none",
     {0, 10, 5, 10},
     50,
     true,
     true,
     Stored{-3, 10, 0, 500},
     Stored{30, 10, 0, 40},
     -7},
};

TEST(Records, TableOfRuns) {
  for (const Case& c : kCases) {
    Harness h;
    const int m = c.run.mode;
    // The earlier records must be in the save before the panel opens, because the counter compares
    // and stores as soon as it is made.
    if (c.prior_score) store(h, "Score", m, *c.prior_score);
    if (c.prior_share) store(h, "Benar", m, *c.prior_share);
    if (c.prior_played) h.write_save(kSave, "Score", store::key("played ", m), c.prior_played);
    auto* counter = open_result(h, c.run);
    ASSERT_NE(counter, nullptr) << c.name;
    // tmp_skor holds the final score from the start, while skor climbs to it during the count-up
    // and is checked at the end.
    EXPECT_EQ(counter->tmp_skor, c.score) << c.name;
    // Stored at once, when the counter is made.
    EXPECT_EQ(h.read_save(kSave, "Score", store::key("played ", m), -1),
              std::max(c.prior_played, 0) + 1)
        << c.name;
    expect_record(h, c, "Score", c.score_record, c.prior_score);
    expect_record(h, c, "Benar", c.share_record, c.prior_share);
    // The other submode is left alone.
    EXPECT_FALSE(h.has_save(kSave, "Score", store::key("played ", 1 - m))) << c.name;
    // Counting up changes nothing more and ends on the same score.
    ASSERT_GE(scoring_test::count_to_end(h), 0) << c.name;
    // The shown score has to arrive at the value that was stored before the counting began.
    EXPECT_EQ(counter->skor, c.score) << c.name;
    EXPECT_TRUE(h.drew("SKOR AKHIR:")) << c.name;
    // The played count is read a second time to catch a run counted twice: a prior 3 must still
    // give 4, and the damaged -7, taken as 0, must still give 1.
    EXPECT_EQ(h.read_save(kSave, "Score", store::key("played ", m), -1),
              std::max(c.prior_played, 0) + 1)
        << c.name;
  }
}

// One of one right with 7 s left would score 100 + 14 = 114 on a normal screen and set both
// records, so what is missing here is due to the screen alone.
TEST(Records, TheTutorialScreenStoresNothingAndItsButtonsWorkAtOnce) {
  Harness h;
  auto* counter = open_result(h, {0, 1, 1, 7}, "rm_t2_1");
  // Without a counter nothing is counted up, stored or sounded, and the checks below look for each
  // of these traces.
  EXPECT_EQ(counter, nullptr);
  // The long wait gives a late counter or a late save time to show up.
  h.step(200);
  EXPECT_FALSE(h.has_save(kSave, "Score", "played 0"));
  EXPECT_FALSE(h.has_save(kSave, "Score", "nilai 0"));
  EXPECT_FALSE(h.has_save(kSave, "Benar", "nilai 0"));
  EXPECT_FALSE(h.playing("snd_calc"));
  EXPECT_FALSE(h.drew("SKOR AKHIR:"));
  ASSERT_EQ(h.count("obj_restart"), 1);
  // The same button leads to rm_submode after a normal run, but back to rm_tutorial from here.
  EXPECT_TRUE(h.tap("obj_level_select"));
  h.step();
  EXPECT_EQ(h.screen(), "rm_tutorial");
}

}  // namespace
