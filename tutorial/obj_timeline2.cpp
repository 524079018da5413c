#include "tutorial/obj_timeline2.h"

#include "challenge/obj_hint.h"
#include "challenge/obj_hint2.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "persistence/counts.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/spotlight.h"

namespace game {

namespace {
// The lens that holds the number, in from the edges of the lesson's magnifier picture (they
// belong to that picture's art and move with it).
constexpr double kNumberLeft = 28, kNumberTop = 28, kNumberRight = 54, kNumberBottom = 54;
}  // namespace

GuideStep obj_timeline2::step(int n) const {
  const double cx = W() / 2;
  switch (n) {
    case 1: case 2: return {cx, H() / 2, 1, 0, "text", true};
    case 3: return {cx, H() * 3 / 5, 0.7, 0.3};
    case 4: return {cx, H() * 3 / 5, 0.8, 0};
    case 5: return {cx, H() * 3 / 4, 0.8, 0.1};
    case 12: return {cx, H() * 3 / 4, 0.6, 0};
    case 13: return {cx, H() * 4 / 5, 0.6, 0.1, "hint1"};
    case 14: return {cx, H() * 4 / 5, 0.6, 0};
    case 15: return {cx, H() * 4 / 5, 0.6, 0, "hint2"};
    case 16: return {cx, H() * 3 / 5, 0.8, 0.1};
    case 17: return {cx, H() * 3 / 5, 0.8, 0};
    case 18:
      // The reminder touches the top-left corner at half size and stays there.
      return {box_width() / 4, box_height() / 4, 0.5, 0.4, "open"};
    default: return {cx, H() * 3 / 4, 0.8, 0};  // 6 to 11
  }
}

void obj_timeline2::texts(std::vector<std::string>& out) const {
  for (const std::string& t : lesson_texts().challenge_2) out.push_back(filled(t));
}

void obj_timeline2::lesson_started() {
  if (const auto* qb = question_box()) {
    h1 = qb->hint1;
    h2 = qb->hint2;
  }
}

void obj_timeline2::dim_areas(std::vector<eng::Rect>& out) const {
  // Free answering dims only the bar: the playing area, the clue and the reminder are bright.
  if (state == 18 && settled())
    out.push_back({0, bar_top(), W(), H()});
  else
    out.push_back({0, 0, W(), H()});
}

eng::Rect obj_timeline2::hint_button(bool special) const {
  const eng::Object* b = special ? static_cast<const eng::Object*>(rt().first<obj_hint2>())
                                 : rt().first<obj_hint>();
  return b == nullptr ? eng::Rect{} : object_rect(*b);
}

void obj_timeline2::spotlights(int n, std::vector<eng::Rect>& out) const {
  const eng::Rect p = picture(0);
  switch (n) {
    case 3: case 8: out.push_back(question()); return;
    case 4: case 7: out.push_back(p); return;
    case 5: case 6:
      out.push_back({p.left + kNumberLeft, p.top + kNumberTop, p.right - kNumberRight,
                     p.bottom - kNumberBottom});
      return;
    case 9: {
      const auto* b = rt().first<obj_hint2>();
      if (b == nullptr) return;
      const auto& info = rt().assets().sprite_info(b->sprite_index);
      out.push_back({b->x - 2 * info.xorigin, b->y - info.yorigin, W(), H()});
      return;
    }
    case 10: out.push_back(hint_button(false)); return;
    case 11: out.push_back(hint_button(true)); return;
    case 13: out.push_back(answer_row()); out.push_back(hint_button(false)); return;
    case 14: out.push_back(answer_row()); return;
    case 15: out.push_back(answer_row()); out.push_back(hint_button(true)); return;
    case 16: case 17: {
      out.push_back(answer_row());
      const auto& clue = rt().assets().sprite_info(rt().assets().need_sprite("spr_textBox"));
      const double bottom = bar_top() - 10;
      out.push_back({W() / 2 - clue.width / 2.0, bottom - clue.height - 5, W() / 2 + clue.width / 2.0,
                     bottom});
      return;
    }
    default: return;
  }
}

void obj_timeline2::draw_labels(eng::Draw& d, int n) {
  if (n < 7) return;
  d.set_font(rt().assets().need_font("fnt_tutorial"));
  const eng::Rect p = picture(0);
  const auto* qb = question_box();
  if (qb == nullptr) return;
  d.set_align(eng::HAlign::Right, eng::VAlign::Middle);
  d.text(p.left, qb->y, "ANGKA 0");
  if (n < 8) return;
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text(qb->x, label_y(), "PENEMU");
}

void obj_timeline2::while_settled(int n) {
  auto* qb = question_box();
  if (qb == nullptr) return;
  // One hint of the kind being tried, in memory only: using it writes back what was stored.
  if (n == 13) {
    if (qb->hint1 == h1) qb->hint1 = store::add_count(qb->hint1, 1);
    normal_hint(1);
  } else if (n == 15) {
    if (qb->hint2 == h2) qb->hint2 = store::add_count(qb->hint2, 1);
    special_hint(1);
  }
}

}  // namespace game
