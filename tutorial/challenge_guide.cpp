/*
 * Runs the challenge screen's side of a guided lesson: it switches the answer and hint controls on
 * and off, decides when a waiting step is met, and measures the areas to light up or label.
 * Objects are looked up in the runtime on each call, and the geometry follows their current
 * position and sprite sizes, so a missing object gives false or an empty rectangle. For a step
 * that tries a control, while_settled() turns the control on and wait_met() turns it off once it
 * has been used.
 */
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

double ChallengeGuide::anchored_y(Anchor a, double size) const {
  if (a != Anchor::AbovePictures) return LessonGuide::anchored_y(a, size);
  // Over the title, its lower edge on the picture strip's top (the cards stand a little inside
  // it), yet never above the screen's top.
  const double half = box_height() * size / 2;
  const double top = pictures().top;
  // The result is the box's centre. With half 50 and top 200 it is 152, which puts the lower edge
  // at 202; with top 60 the lower bound of 48 wins. Without a strip to measure, the centre falls
  // back to H() / 4 + 2 under the same bound.
  return std::max(half - 2, (top > 0 ? top : H() / 4 + half) + 2 - half);
}

void ChallengeGuide::answer_controls(int enabled) const {
  eng::Runtime& r = rt();
  keyboard(enabled);
  r.each<obj_check>([&](obj_check& b) { b.enabled = enabled; });
  r.each<obj_clear>([&](obj_clear& b) { b.enabled = enabled; });
}

// This overload switches the keys; the one without arguments measures them.
void ChallengeGuide::keyboard(int enabled) const {
  rt().each<obj_key>([&](obj_key& k) { k.enabled = enabled; });
}

void ChallengeGuide::normal_hint(int enabled) const {
  rt().each<obj_hint>([&](obj_hint& b) { b.enabled = enabled; });
}

void ChallengeGuide::special_hint(int enabled) const {
  rt().each<obj_hint2>([&](obj_hint2& b) { b.enabled = enabled; });
}

// True from the first character on; the row need not be complete.
bool ChallengeGuide::row_filled() const {
  auto* row = rt().first<obj_inputBoxes>();
  return row != nullptr && !row->text.empty();
}

// Not a plain query: meeting a wait also disables the control that the step had the player try.
bool ChallengeGuide::wait_met(Wait w) {
  eng::Runtime& r = rt();
  switch (w) {
    case Wait::Key:
      if (!row_filled()) return false;
      keyboard(0);
      return true;
    case Wait::Hint1:
      // The hint is recognised by the text it leaves in the row, not by the press, so the row has
      // to be empty when the step begins.
      if (!row_filled()) return false;
      normal_hint(0);
      return true;
    case Wait::Hint2: {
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
    case Wait::Full:
    case Wait::Open:
      // Repeated on every call while the step lasts. Open also holds both hints off, whereas Full
      // leaves them as they are.
      answer_controls(1);
      if (w == Wait::Open) {
        normal_hint(0);
        special_hint(0);
      }
      return false;
    case Wait::Text:
    case Wait::Close:
      return false;
  }
  return false;
}

// Must not run again for a step whose wait has been met, as it would turn the control back on.
void ChallengeGuide::while_settled(Wait w) {
  // The control a step has the player try is on once the step has settled; its wait switches
  // it off again.
  if (w == Wait::Key) keyboard(1);
  if (w == Wait::Hint1) normal_hint(1);
  if (w == Wait::Hint2) special_hint(1);
}

eng::Rect ChallengeGuide::place(Lit part) const {
  eng::Runtime& r = rt();
  auto rect_of = [](const eng::Object* o) { return o == nullptr ? eng::Rect{} : object_rect(*o); };
  switch (part) {
    case Lit::Pictures:
      return pictures();
    case Lit::Picture1:
      return picture(0);
    case Lit::Picture2:
      return picture(1);
    case Lit::Picture3:
      return picture(2);
    case Lit::QuestionBox:
      return question();
    case Lit::AnswerRow:
      return answer_row();
    case Lit::CheckAndClear: {
      const auto* check = r.first<obj_check>();
      const auto* clear = r.first<obj_clear>();
      if (check == nullptr || clear == nullptr) return {};
      const eng::Rect a = object_rect(*check), b = object_rect(*clear);
      // Takes the left edge from check and the right edge from clear, so it relies on check
      // standing to the left of clear.
      return {a.left, std::min(a.top, b.top), b.right, std::max(a.bottom, b.bottom)};
    }
    case Lit::KeyboardBand: {
      const eng::Rect keys = keyboard();
      return {0, keys.top, W(), keys.bottom};
    }
    case Lit::TryKeys: {
      const eng::Rect row = answer_row();
      const double half_box = (row.bottom - row.top) / 2;
      // Starts half a row height above the answer row: a row from 400 to 460 is lit from 370 down
      // to the keyboard's lower edge.
      return {0, row.top - half_box, W(), keyboard().bottom};
    }
    case Lit::AboveBar:
      return {0, 0, W(), bar_top()};
    case Lit::HintButtons: {
      const auto* b = r.first<obj_hint2>();
      if (b == nullptr) return {};
      const auto& info = r.assets().sprite_info(b->sprite_index);
      // Only the special hint is measured. With x 600 and xorigin 40 the area starts at 520 and
      // runs to the right and bottom edges of the screen.
      return {b->x - 2 * info.xorigin, b->y - info.yorigin, W(), H()};
    }
    case Lit::NormalHint:
      return rect_of(r.first<obj_hint>());
    case Lit::SpecialHint:
      return rect_of(r.first<obj_hint2>());
    case Lit::ClueBox: {
      // Where the clue box opens: centred, from 10 pixels above the bar up its height and 5.
      const auto& clue = r.assets().sprite_info(r.assets().need_sprite("spr_textBox"));
      const double bottom = bar_top() - 10;
      return {W() / 2 - clue.width / 2.0, bottom - clue.height - 5, W() / 2 + clue.width / 2.0,
              bottom};
    }
    default:
      return {};
  }
}

void ChallengeGuide::draw_label(eng::Draw& d, const Label& label) const {
  const auto* qb = question_box();
  if (qb == nullptr) return;
  d.set_font(rt().assets().need_font("fnt_tutorial"));
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  auto over = [&](int i) {
    const eng::Rect p = picture(i);
    d.text((p.left + p.right) / 2, label_y(), label.word);
  };
  switch (label.at) {
    case LabelAt::OverPicture1:
      over(0);
      return;
    case LabelAt::OverPicture2:
      over(1);
      return;
    case LabelAt::OverPicture3:
      over(2);
      return;
    case LabelAt::LeftOfPictures:
      // Right alignment makes the word end at the strip's left edge, however long it is.
      d.set_align(eng::HAlign::Right, eng::VAlign::Middle);
      d.text(pictures().left, qb->y, label.word);
      return;
    case LabelAt::OverQuestion:
      d.text(qb->x, label_y(), label.word);
      return;
  }
}

eng::SpriteId ChallengeGuide::strip() const {
  const auto* qb = question_box();
  return qb == nullptr || qb->strip.empty() ? eng::kNone : rt().assets().sprite(qb->strip);
}

int ChallengeGuide::picture_count() const {
  const eng::SpriteId s = strip();
  // The strip holds one picture per frame. The lower bound of 1 keeps picture() from dividing by
  // zero and pictures() from asking for index -1.
  return s == eng::kNone ? unbaked_pictures_ : std::max(1, rt().assets().sprite_info(s).frames);
}

eng::Rect ChallengeGuide::picture(int i) const {
  const auto* qb = question_box();
  if (qb == nullptr) return {};
  const auto& a = rt().assets();
  const eng::SpriteId s = strip();
  const int n = picture_count();
  const auto& box = a.sprite_info(qb->sprite_index);
  // Without a strip the pictures are squares that fit the box with 40 pixels to spare each way: a
  // 400 by 200 box with 3 pictures gives min(160, 120) = 120. With qb->x at 360, picture 1 then
  // spans 300 to 420. The index is not checked against the count, so a larger one lands to the
  // right of the strip.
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
  // Each cell takes its width plus 2, centred on row->x: 5 characters with 48-pixel cells span 125
  // to either side.
  return {row->x - (cell.width + 2) * n / 2, top, row->x + (cell.width + 2) * n / 2,
          top + cell.height};
}

eng::Rect ChallengeGuide::keyboard() const {
  auto* keys = rt().first<obj_key>();
  if (keys == nullptr) return {};
  // Starts inside out, with left and top at the far edges and right and bottom at 0, so that the
  // first key sets all four sides.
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
  // With y 300 and yorigin 100 the labels stand at 225, three quarters of the way from the box's
  // origin to its top.
  return qb->y - 0.75 * rt().assets().sprite_info(qb->sprite_index).yorigin;
}

std::string ChallengeGuide::filled(const std::string& text) const {
  const auto* qb = question_box();
  // The count goes in first, so the question's own text is not searched for the "n" placeholder.
  return fill_in(fill_in(text, "n", std::to_string(picture_count())), "soal",
                 qb != nullptr ? qb->text : "");
}

}  // namespace game
