#pragma once
// A lesson driven headless: wait for its step to settle, touch to go on, and read the dimming
// the guide drew in the last frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "tests/support/harness.h"
#include "tutorial/lesson_guide.h"
#include "tutorial/spotlight.h"

namespace lesson {

using test::Harness;

// The guide, also while a panel holds it frozen.
inline game::LessonGuide* guide(Harness& h) {
  game::LessonGuide* found = nullptr;
  h.rt().visit_all([&](eng::Object& o) {
    if (auto* g = dynamic_cast<game::LessonGuide*>(&o)) found = g;
  });
  return found;
}

// Steps frames until the guide's step has settled (at most `limit` frames); true when it has.
inline bool settle(Harness& h, int limit = 40) {
  for (int f = 0; f < limit; ++f) {
    auto* g = guide(h);
    if (g != nullptr && g->settled() && !g->next.empty()) return true;
    h.step();
  }
  return false;
}

// A touch away from every control: on the screen's empty right margin above the bottom bar.
inline void touch(Harness& h) { h.tap(712, 1100); }

// Settles and touches until the guide shows step n.
inline void go_to_step(Harness& h, int n) {
  while (guide(h)->state < n) {
    ASSERT_TRUE(settle(h)) << "step " << guide(h)->state << " never settled";
    ASSERT_EQ(guide(h)->next, "text") << "step " << guide(h)->state;
    const int before = guide(h)->state;
    touch(h);
    ASSERT_EQ(guide(h)->state, before + 1) << "a touch did not complete step " << before;
  }
}

// The dimming rectangles of the last frame, in whole pixels, far edges excluded.
inline std::vector<eng::Rect> dim_rects(Harness& h) {
  std::vector<eng::Rect> out;
  for (const auto& call : h.backend().canvas().last_frame())
    if (auto* s = std::get_if<eng::ShapeDraw>(&call); s && s->shape == eng::Shape::Rect &&
                                                      !s->outline && s->color == eng::kBlack &&
                                                      s->alpha == game::kDimAlpha)
      out.push_back({s->x1, s->y1, s->x2 + 1, s->y2 + 1});
  return out;
}

inline double area(const eng::Rect& r) {
  return std::max(0.0, r.right - r.left) * std::max(0.0, r.bottom - r.top);
}
inline double overlap(const eng::Rect& a, const eng::Rect& b) {
  return area({std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)});
}

}  // namespace lesson
