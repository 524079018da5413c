#include "tutorial/obj_timeline.h"

#include <algorithm>

#include "challenge/obj_check.h"
#include "challenge/obj_clear.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/spotlight.h"

namespace game {

GuideStep obj_timeline::step(int n) const {
  const double cx = W() / 2;
  switch (n) {
    case 1: case 2: return {cx, H() / 2, 1, 0, "text", true};
    case 3: return {cx, H() * 3 / 5, 0.7, 0.3};
    case 4: return {cx, H() * 3 / 5, 0.7, 0};
    case 5: return {cx, H() * 3 / 4, 0.7, 0.1};
    case 6: return {cx, H() / 4, 0.9, 0.3};
    // Over the title, clear of the pictures, while the player tries a key.
    case 7: return {cx, above_pictures(), 0.6, 0.1, "key"};
    case 8: return {cx, above_pictures(), 0.6, 0};
    case 9: return {cx, H() * 3 / 4, 0.8, 0.3};
    case 17:
      // Shrunk into the bottom-right corner, out of the way of the answer.
      return {W() - 0.1 * box_width() / 2, H() - 0.1 * box_height() / 2, 0.1, 0.4, "full"};
    default: return {cx, H() * 3 / 4, 0.8, 0};
  }
}

void obj_timeline::texts(std::vector<std::string>& out) const {
  for (const std::string& t : lesson_texts().challenge_1) out.push_back(filled(t));
  out.emplace_back();  // the last step shows no text
}

void obj_timeline::dim_areas(std::vector<eng::Rect>& out) const {
  const auto* qb = question_box();
  if (qb == nullptr || !qb->full_size()) return;
  // Free answering dims the whole screen; its spotlight brings back all above the bar.
  if (state == 17 && settled())
    out.push_back({0, 0, W(), H()});
  else
    out.push_back({0, 0, W(), bar_top()});
}

void obj_timeline::spotlights(int n, std::vector<eng::Rect>& out) const {
  const eng::Rect row = answer_row(), keys = keyboard();
  switch (n) {
    case 3: case 9: case 10: out.push_back(pictures()); return;
    case 4: out.push_back(row); return;
    case 5: {
      const auto* check = rt().first<obj_check>();
      const auto* clear = rt().first<obj_clear>();
      if (check == nullptr || clear == nullptr) return;
      const eng::Rect a = object_rect(*check), b = object_rect(*clear);
      out.push_back({a.left, std::min(a.top, b.top), b.right, std::max(a.bottom, b.bottom)});
      return;
    }
    case 6: out.push_back({0, keys.top, W(), keys.bottom}); return;
    case 7: case 8: {
      const double half_box = (row.bottom - row.top) / 2;
      out.push_back({0, row.top - half_box, W(), keys.bottom});
      return;
    }
    case 11: out.push_back(picture(2)); return;
    case 12: out.push_back(picture(1)); return;
    case 13: out.push_back(picture(0)); return;
    case 14: case 15: case 16: out.push_back(question()); return;
    case 17: out.push_back({0, 0, W(), bar_top()}); return;
    default: return;
  }
}

void obj_timeline::draw_labels(eng::Draw& d, int n) {
  if (n < 12) return;
  d.set_font(rt().assets().need_font("fnt_tutorial"));
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  const double y = label_y();
  auto over = [&](int i, const char* word) {
    const eng::Rect p = picture(i);
    d.text((p.left + p.right) / 2, y, word);
  };
  over(2, n == 17 ? "SEPAKBOLA  ?" : "SEPAKBOLA");
  if (n >= 13) over(1, "PEMAIN");
  if (n >= 14) over(0, "JUMLAH");
}

void obj_timeline::while_settled(int n) {
  // The keyboard is tried once its step has settled; the wait switches it off again.
  if (n == 7) keyboard(1);
}

}  // namespace game
