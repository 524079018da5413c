/*
 * Scores a finished run and keeps two record runs per mode in an ini file. store_run drives the
 * storing: it raises the played count, then reads each record, compares the run with it and
 * overwrites the record when the run wins. The two records sit in separate sections and are judged
 * independently, so one run can replace both, one or neither.
 */
#include "timetrial/scoring_records.h"

#include <climits>

#include "persistence/counts.h"

namespace game {

std::int64_t percent_right(std::int64_t right, std::int64_t questions) {
  // Multiplying before dividing keeps the digits: 7 of 10 gives 700 / 10 = 70, while 7 / 10 would
  // already be 0.
  return questions > 0 ? right * 100 / questions : 0;
}

bool bonus_applies(int mode, int right, int questions) {
  return mode == 0 && questions > 0 && std::int64_t{right} * 100 >= std::int64_t{70} * questions;
}

int final_score(int mode, int right, int questions, int seconds_left) {
  std::int64_t score = percent_right(right, questions);
  // In mode 0, 18 of 20 with 12 seconds left gives 90 + 24 = 114.
  if (bonus_applies(mode, right, questions)) score += std::int64_t{2} * seconds_left;
  return static_cast<int>(score);
}

bool beats_best_score(const RunRecord& run, const RunRecord& best) {
  return run.nilai > best.nilai || (run.nilai == best.nilai && run.jumlah > best.jumlah);
}

bool beats_best_share(const RunRecord& run, const RunRecord& best) {
  if (best.jumlah == 0) return true;
  // run.benar / run.jumlah against best.benar / best.jumlah, without dividing.
  const std::int64_t mine = std::int64_t{run.benar} * best.jumlah;
  const std::int64_t theirs = std::int64_t{best.benar} * run.jumlah;
  // 9 of 10 against 17 of 20 compares 180 with 170, so the run wins. Against 18 of 20 both sides
  // are 180, and the stored record keeps its place with more questions.
  if (mine != theirs) return mine > theirs;
  if (run.jumlah != best.jumlah) return run.jumlah > best.jumlah;
  return run.nilai > best.nilai;
}

RunRecord read_record(const store::IniFile& f, const char* section, int mode) {
  RunRecord r;
  r.benar = f.read_int(section, store::key("benar ", mode), 0);
  r.jumlah = f.read_int(section, store::key("jumlah ", mode), 0);
  // Other modes leave waktu at its default 0, which passes the check below.
  if (mode == 0) r.waktu = f.read_int(section, store::key("waktu ", mode), 0);
  r.nilai = f.read_int(section, store::key("nilai ", mode), 0);
  if (r.benar < 0 || r.jumlah < 0 || r.waktu < 0 || r.nilai < 0 || r.benar > r.jumlah)
    return RunRecord{};
  return r;
}

void write_record(store::IniFile& f, const char* section, int mode, const RunRecord& r) {
  f.write(section, store::key("benar ", mode), r.benar);
  f.write(section, store::key("jumlah ", mode), r.jumlah);
  if (mode == 0) f.write(section, store::key("waktu ", mode), r.waktu);
  f.write(section, store::key("nilai ", mode), r.nilai);
}

int read_played(const store::IniFile& f, int mode) {
  return f.read_count("Score", store::key("played ", mode), 0);
}

StoredRun store_run(store::IniFile& f, int mode, const RunRecord& run) {
  const int played = read_played(f, mode);
  f.write_count("Score", store::key("played ", mode), store::add_count(played, 1));
  StoredRun stored;
  // A run that ties on both score and questions leaves the stored record in place.
  if (beats_best_score(run, read_record(f, "Score", mode))) {
    write_record(f, "Score", mode, run);
    stored.best_score = true;
  }
  if (beats_best_share(run, read_record(f, "Benar", mode))) {
    write_record(f, "Benar", mode, run);
    stored.best_share = true;
  }
  return stored;
}

}  // namespace game
