#include "tutorial/obj_timeline.h"

#include "challenge/obj_questBox.h"

namespace game {

void obj_timeline::dim_areas(std::vector<eng::Rect>& out) const {
  const auto* qb = question_box();
  if (qb == nullptr || !qb->full_size()) return;
  // Free answering dims the whole screen; its spotlight brings back all above the bar.
  if (answering())
    out.push_back({0, 0, W(), H()});
  else
    out.push_back({0, 0, W(), bar_top()});
}

}  // namespace game
