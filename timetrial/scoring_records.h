#pragma once
// The score of a Time Trial run and the records kept per submode in "game_save.ini": the
// best-score run (section "Score"), the best-share run (section "Benar") and the runs played
// ("Score" "played m"). Shares are compared as whole-number cross products, never as rounded
// percentages, so 20 of 20 and 10 of 10 are equal shares.
#include <cstdint>

#include "persistence/ini_store.h"
#include "shell/save_layout.h"

namespace game {

// A finished run, or a stored record of one.
struct RunRecord {
  int benar = 0;   // right answers
  int jumlah = 0;  // questions
  int waktu = 0;   // whole seconds left (Full Time only)
  int nilai = 0;   // score
};

// Percentage of right answers, whole (10, 20 and 25 questions always divide evenly).
std::int64_t percent_right(std::int64_t right, std::int64_t questions);
// Whether right / questions is at least 70 %, exactly.
bool bonus_applies(int mode, int right, int questions);
// The final score: the percentage, plus two points per second left in Full Time from 70 %.
int final_score(int mode, int right, int questions, int seconds_left);

// Whether a run takes the best-score record: a higher score, or an equal one with more
// questions. An empty record (no questions) is always taken.
bool beats_best_score(const RunRecord& run, const RunRecord& best);
// Whether a run takes the best-share record: no record yet, a higher share of right answers,
// an equal share with more questions, or equal share and questions with a higher score.
bool beats_best_share(const RunRecord& run, const RunRecord& best);

// A record of submode `mode` from `section`. A damaged record (a negative value, or more right
// answers than questions) reads as the empty record, so nothing shows a negative count.
RunRecord read_record(const store::IniFile& f, SaveSection section, int mode);
void write_record(store::IniFile& f, SaveSection section, int mode, const RunRecord& r);
// Runs played to the end in submode `mode`; a damaged (negative) count reads as 0.
int read_played(const store::IniFile& f, int mode);

// Stores a finished run: one more run played, and each record the run beats. Returns which
// records it replaced, for the caller's information.
struct StoredRun {
  bool best_score = false;
  bool best_share = false;
};
StoredRun store_run(store::IniFile& f, int mode, const RunRecord& run);

}  // namespace game
