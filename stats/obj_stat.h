#pragma once
// The statistics screen: the Time Trial records of both submodes, read once, shown in a tall
// box that unrolls below its ribbon.
#include <array>
#include <string>

#include "engine/object.h"
#include "timetrial/scoring_records.h"

namespace game {

class obj_stat : public eng::Object {
  KG_OBJECT(obj_stat, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  // The ribbon and the box move after the frame's updates, a step a frame.
  void on_end_update() override;
  void on_draw(eng::Draw& d) override;

  double yy = 0;     // the ribbon's height on the screen
  double scale = 0;  // how far the box has unrolled
  // Per submode (0 Full Time, 1 Part Time).
  std::array<RunRecord, 2> best_score{};
  std::array<RunRecord, 2> best_share{};
  std::array<int, 2> played{};

  // The lines as shown, label and value: section 0 rows 0-3, section 1 rows 0-1, and the
  // runs played (section 2, value only).
  std::string line(int section, int mode, int row) const;

 private:
  void draw_sections(eng::Draw& d);
  double ribbon_stop_ = 0;  // L: where the ribbon comes to rest
};

}  // namespace game
