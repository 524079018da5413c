#pragma once
// The score counter of a run's result panel: computes the final score, stores the records
// once, then counts the four rows up in stages that a double tap on the panel skips.
#include <string>

#include "shell/score_counter.h"

namespace game {

class obj_scoring : public ScoreCounter {
  KG_OBJECT(obj_scoring, ScoreCounter)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_create() override;
  void on_timer(int i) override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  // Final values.
  int tmp_benar = 0, tmp_salah = 0, tmp_sisa = 0, tmp_skor = 0;
  // Shown values, counted up from 0.
  int benar = 0, salah = 0, sisa = 0, skor = 0;
  int calc = 0;  // a shown value is moving
  int off = 0;   // the time bonus applies and is shown

  // The row texts as drawn: label (with its ":") and value.
  std::string label(int row) const;
  std::string value(int row) const;

 private:
  void finish();
  int mode_ = 0;
  int jml_ = 0;
  int p_ = 0;  // percentage of right answers
  bool bonus_ = false;
};

}  // namespace game
