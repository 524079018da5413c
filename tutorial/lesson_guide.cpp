#include "tutorial/lesson_guide.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/obj_backtomenu.h"
#include "shell/palette.h"
#include "shell/sound_priority.h"
#include "shell/text_util.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/spotlight.h"

namespace game {

namespace {

// Smaller than the lesson tooltip's own text, so it fits under it in the smallest box.
constexpr std::string_view kPromptFont = "fnt_prompt";

// One axis of the glide: `dist / (20 x factor)` a frame, stopping exactly on the target.
void glide_axis(double& pos, double target, double dist, double factor, double limit) {
  if (eng::approx_eq(pos, target) || factor <= 0 || dist <= 0) {
    pos = target;
  } else {
    const double v = dist / (20 * factor);
    pos = pos < target ? std::min(pos + v, target) : std::max(pos - v, target);
    if (eng::approx_eq(pos, target)) pos = target;
  }
  pos = std::clamp(pos, 0.0, limit);
}

bool empty(const eng::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

std::string LessonGuide::prompt_text() { return upper("Sentuh untuk melanjutkan!"); }

void LessonGuide::on_create() {
  depth = kDepthLessonGuide;
  box.box_x = box.last_box_x = W() / 2;
  box.box_y = box.last_box_y = H() / 2;
}

double LessonGuide::box_width() const {
  const auto& a = rt().assets();
  return a.sprite_info(a.need_sprite("spr_tooltip_box")).width;
}

double LessonGuide::box_height() const {
  const auto& a = rt().assets();
  return a.sprite_info(a.need_sprite("spr_tooltip_box")).height;
}

int LessonGuide::shown_step() const { return std::clamp(state, 1, step_count()); }

GuideStep LessonGuide::step(int n) const {
  const LessonStep& s = row(n);
  GuideStep g{s.target.x, s.target.y, s.size, s.glide, wait_name(s.wait), false};
  switch (s.target.anchor) {
    case Anchor::Point:
      break;
    case Anchor::Held:
      g.centre = true;
      break;
    // The box at its size touches the corner.
    case Anchor::TopLeft:
      g.x = s.size * box_width() / 2;
      g.y = s.size * box_height() / 2;
      break;
    case Anchor::BottomRight:
      g.x = W() - s.size * box_width() / 2;
      g.y = H() - s.size * box_height() / 2;
      break;
    case Anchor::AbovePictures:
      g.y = anchored_y(s.target.anchor, s.size);
      break;
  }
  return g;
}

void LessonGuide::texts(std::vector<std::string>& out) const {
  for (const LessonStep& s : steps_)
    out.push_back(s.text.empty() ? std::string() : filled(lesson_texts().text(lesson_, s.text)));
}

bool LessonGuide::answering() const {
  return state > 0 && settled_ && is_free_answering(row(shown_step()).wait);
}

void LessonGuide::on_update() {
  if (hold_question_box() && state == 0) {
    state = 1;
    show_box = 1;
    box.set_size = 1;
    lesson_started();
  }
  if (state == 0) return;
  if (rt().input().pressed()) touch_spent_ = false;
  move_box();
  step_prompt();
  if (!next.empty() && !over_) {
    if (is_touch_wait(wait_)) {
      if (touch_completes()) {
        if (wait_ == Wait::Close) {
          over_ = true;
          next = {};
          can_click = 0;
          close_lesson();
        } else {
          complete(true);
        }
      }
    } else if (wait_met(wait_)) {
      complete(false);
    }
  }
  aim();
}

// The step's place, size and glide for the box, whether it has settled there, and once it has,
// what it waits for and what it switches on.
void LessonGuide::aim() {
  if (texts_.empty()) texts(texts_);
  const int n = shown_step();
  const GuideStep s = step(n);
  if (n != aimed_step_) {
    // The glide runs from the last step's place to this one's.
    box.selisih_x = std::fabs(s.x - box.last_box_x);
    box.selisih_y = std::fabs(s.y - box.last_box_y);
    aimed_step_ = n;
  }
  if (s.centre) {
    box.box_x = s.x;
    box.box_y = s.y;
  }
  settled_ = eng::approx_eq(box.scale, s.size) && eng::approx_eq(box.box_x, s.x) &&
             eng::approx_eq(box.box_y, s.y);
  aim_introtext(box, s.x, s.y, box.selisih_x, box.selisih_y, s.size, s.glide);
  if (!settled_ || over_) return;
  wait_ = row(n).wait;
  next = wait_name(wait_);
  can_click = is_touch_wait(wait_) ? 1 : 0;
  while_settled(wait_);
}

bool LessonGuide::touch_completes() const {
  const auto& in = rt().input();
  if (!in.pressed() || can_click != 1 || box.scale <= 0.5 || show_box != 1) return false;
  // Reaching for the back button leaves (after asking), it does not skip a step.
  if (auto* back = rt().first<obj_backtomenu>(); back && back->contains(in.touch_x(), in.touch_y()))
    return false;
  return true;
}

void LessonGuide::complete(bool by_touch) {
  ++state;
  can_click = 0;
  touch_spent_ = true;
  // The new step waits only once it has settled: a wait left over from the last step must not
  // complete it while its tooltip still moves.
  next = {};
  settled_ = false;
  if (by_touch) {
    const eng::SoundId click = rt().assets().need_sound("snd_click");
    if (!rt().sound().is_playing(click)) rt().sound().play(click, kPriorityClick, false);
  }
}

void LessonGuide::move_box() {
  if (show_box == 1) {
    if (eng::approx_eq(box.scale, box.set_size))
      box.scale = box.set_size;
    else if (box.scale < box.set_size)
      box.scale = std::min(box.scale + 0.1, box.set_size);
    else
      box.scale = std::max(box.scale - 0.1, box.set_size);
  } else {
    box.scale = std::max(box.scale - 0.1, 0.0);
  }
  glide_axis(box.box_x, box.last_box_x, box.selisih_x, box.box_diff, W());
  glide_axis(box.box_y, box.last_box_y, box.selisih_y, box.box_diff, H());
}

// The prompt fades in, blinks out and comes back.
void LessonGuide::step_prompt() {
  if (blink == 0) {
    alpha = std::min(alpha + 0.1, 1.0);
    if (eng::approx_ge(alpha, 1)) {
      alpha = 1;
      blink = 1;
      alarm[0] = 10;
    }
  } else {
    alpha -= 0.1;
    if (alpha <= 0 || eng::approx_eq(alpha, 0)) {
      alpha = 0;
      blink = 0;
    }
  }
}

void LessonGuide::on_timer(int i) {
  if (i == 0) alpha = std::max(alpha - 0.1, 0.0);
}

void LessonGuide::on_draw(eng::Draw& d) {
  eng::Runtime& r = rt();
  dim_.clear();
  lit_.clear();
  dim_areas(dim_);
  // The back button is kept bright where the dim reaches it; where the dim stops above the
  // bar, a lit box would only cut a bright patch out of the dim's edge.
  if (auto* back = r.first<obj_backtomenu>()) {
    const eng::Rect b = object_rect(*back);
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    if (std::any_of(dim_.begin(), dim_.end(), [&](const eng::Rect& a) {
          return cx >= a.left && cx < a.right && cy >= a.top && cy < a.bottom;
        }))
      lit_.push_back(b);
  }
  if (state == 0) {
    draw_dim(d, dim_, lit_, scratch_);
    return;
  }
  const int n = shown_step();
  const LessonStep& s = row(n);
  if (settled_)
    for (Lit part : s.lit)
      if (part != Lit::None)
        if (const eng::Rect p = place(part); !empty(p)) lit_.push_back(p);
  draw_dim(d, dim_, lit_, scratch_);
  d.set_color(kBrown);
  static const std::string kNoText;
  draw_introtext(d, box, n <= static_cast<int>(texts_.size()) ? texts_[n - 1] : kNoText);
  d.reset();
  if (!settled_) return;
  d.set_color(kBrown);
  for (const Label& l : s.labels)
    if (!l.word.empty()) draw_label(d, l);
  d.reset();
  if (can_click == 1) {
    static const std::string prompt = prompt_text();
    d.set_font(r.assets().need_font(kPromptFont));
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    d.set_color(kBrown);
    d.set_alpha(std::clamp(alpha, 0.0, 1.0));
    d.text(box.box_x, box.box_y + 0.7 * box.scale * box_height() / 2, prompt);
    d.reset();
  }
}

}  // namespace game
