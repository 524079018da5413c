#include "tutorial/obj_timeline2.h"

#include "challenge/obj_questBox.h"
#include "persistence/counts.h"

namespace game {

namespace {
// The lens that holds the number, in from the edges of the lesson's magnifier picture (they
// belong to that picture's art and move with it).
constexpr double kNumberLeft = 28, kNumberTop = 28, kNumberRight = 54, kNumberBottom = 54;
}  // namespace

void obj_timeline2::lesson_started() {
  if (const auto* qb = question_box()) {
    h1 = qb->hint1;
    h2 = qb->hint2;
  }
}

void obj_timeline2::dim_areas(std::vector<eng::Rect>& out) const {
  // Free answering dims only the bar: the playing area, the clue and the reminder are bright.
  if (answering())
    out.push_back({0, bar_top(), W(), H()});
  else
    out.push_back({0, 0, W(), H()});
}

eng::Rect obj_timeline2::place(Lit part) const {
  if (part != Lit::Lens) return ChallengeGuide::place(part);
  const eng::Rect p = picture(0);
  return {p.left + kNumberLeft, p.top + kNumberTop, p.right - kNumberRight,
          p.bottom - kNumberBottom};
}

void obj_timeline2::while_settled(Wait w) {
  auto* qb = question_box();
  if (qb == nullptr) return;
  // One hint of the kind being tried, in memory only: using it writes back what was stored.
  if (w == Wait::Hint1 && qb->hint1 == h1) qb->hint1 = store::add_count(qb->hint1, 1);
  if (w == Wait::Hint2 && qb->hint2 == h2) qb->hint2 = store::add_count(qb->hint2, 1);
  ChallengeGuide::while_settled(w);
}

}  // namespace game
