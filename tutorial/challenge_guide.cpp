#include "tutorial/challenge_guide.h"

#include <algorithm>

#include "challenge/obj_check.h"
#include "challenge/obj_clear.h"
#include "challenge/obj_hint.h"
#include "challenge/obj_hint2.h"
#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_key.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/spotlight.h"

namespace game {

obj_questBox* ChallengeGuide::question_box() const { return rt().first<obj_questBox>(); }

bool ChallengeGuide::hold_question_box() {
  auto* qb = question_box();
  if (qb == nullptr) return false;
  qb->tutorial = 1;
  return true;
}

void ChallengeGuide::answer_controls(int enabled) const {
  eng::Runtime& r = rt();
  keyboard(enabled);
  r.each<obj_check>([&](obj_check& b) { b.enabled = enabled; });
  r.each<obj_clear>([&](obj_clear& b) { b.enabled = enabled; });
}

void ChallengeGuide::keyboard(int enabled) const {
  rt().each<obj_key>([&](obj_key& k) { k.enabled = enabled; });
}

void ChallengeGuide::normal_hint(int enabled) const {
  rt().each<obj_hint>([&](obj_hint& b) { b.enabled = enabled; });
}

void ChallengeGuide::special_hint(int enabled) const {
  rt().each<obj_hint2>([&](obj_hint2& b) { b.enabled = enabled; });
}

bool ChallengeGuide::row_filled() const {
  auto* row = rt().first<obj_inputBoxes>();
  return row != nullptr && !row->text.empty();
}

bool ChallengeGuide::wait_met(std::string_view kind) {
  eng::Runtime& r = rt();
  if (kind == "key") {
    if (!row_filled()) return false;
    keyboard(0);
    return true;
  }
  if (kind == "hint1") {
    if (!row_filled()) return false;
    normal_hint(0);
    return true;
  }
  if (kind == "hint2") {
    // Any touch of this step lifted over the button, after the button itself has handled it
    // this frame.
    const auto& in = r.input();
    auto* b = r.first<obj_hint2>();
    if (b == nullptr || !in.released() || !touch_is_new() ||
        !b->contains(in.touch_x(), in.touch_y()))
      return false;
    special_hint(0);
    return true;
  }
  // Free answering never completes: the lesson ends through the check.
  if (kind == "full" || kind == "open") {
    answer_controls(1);
    if (kind == "open") {
      normal_hint(0);
      special_hint(0);
    }
  }
  return false;
}

eng::SpriteId ChallengeGuide::strip() const {
  const auto* qb = question_box();
  return qb == nullptr || qb->strip.empty() ? eng::kNone : rt().assets().sprite(qb->strip);
}

int ChallengeGuide::picture_count() const {
  const eng::SpriteId s = strip();
  return s == eng::kNone ? unbaked_pictures_ : std::max(1, rt().assets().sprite_info(s).frames);
}

eng::Rect ChallengeGuide::picture(int i) const {
  const auto* qb = question_box();
  if (qb == nullptr) return {};
  const auto& a = rt().assets();
  const eng::SpriteId s = strip();
  const int n = picture_count();
  const auto& box = a.sprite_info(qb->sprite_index);
  const double side = std::min(box.height - 40.0, (box.width - 40.0) / n);
  const double w = s == eng::kNone ? side : a.sprite_info(s).width;
  const double h = s == eng::kNone ? side : a.sprite_info(s).height;
  const double left = qb->x - n * w / 2 + i * w;
  return {left, qb->y - h / 2, left + w, qb->y + h / 2};
}

eng::Rect ChallengeGuide::pictures() const {
  const eng::Rect first = picture(0), last = picture(picture_count() - 1);
  return {first.left, first.top, last.right, last.bottom};
}

eng::Rect ChallengeGuide::answer_row() const {
  auto* row = rt().first<obj_inputBoxes>();
  if (row == nullptr) return {};
  const auto& cell = rt().assets().sprite_info(row->sprite_index);
  const double n = static_cast<double>(row->answer().size());
  const double top = row->y - cell.yorigin;
  return {row->x - (cell.width + 2) * n / 2, top, row->x + (cell.width + 2) * n / 2,
          top + cell.height};
}

eng::Rect ChallengeGuide::keyboard() const {
  auto* keys = rt().first<obj_key>();
  if (keys == nullptr) return {};
  eng::Rect all{W(), H(), 0, 0};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < static_cast<int>(keys->key_char[r].size()); ++c) {
      const eng::Rect k = keys->key_rect(r, c);
      all = {std::min(all.left, k.left), std::min(all.top, k.top), std::max(all.right, k.right),
             std::max(all.bottom, k.bottom)};
    }
  return all;
}

eng::Rect ChallengeGuide::question() const {
  const auto* qb = question_box();
  return qb == nullptr ? eng::Rect{} : object_rect(*qb);
}

double ChallengeGuide::bar_top() const {
  const auto& a = rt().assets();
  return H() - a.sprite_info(a.need_sprite("spr_line")).height;
}

double ChallengeGuide::label_y() const {
  const auto* qb = question_box();
  if (qb == nullptr) return 0;
  return qb->y - 0.75 * rt().assets().sprite_info(qb->sprite_index).yorigin;
}

std::string ChallengeGuide::filled(const std::string& text) const {
  const auto* qb = question_box();
  return fill_in(fill_in(text, "n", std::to_string(picture_count())), "soal",
                 qb != nullptr ? qb->text : "");
}

}  // namespace game
