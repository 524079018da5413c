/*
 * Drives a lesson laid over a single time trial question. start_time_trial_lesson creates the
 * guide first and then opens the question, so the question box is looked up again on each use and
 * may be absent. The whole screen is dimmed, and place turns the part a step names into the
 * rectangle to light, read from live objects or fixed sprite positions. Closing the lesson records
 * it and then shows the result panel.
 */
#include "tutorial/obj_timeline3.h"

#include <algorithm>

#include "engine/runtime.h"
#include "persistence/save_files.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/save.h"
#include "shell/sound_priority.h"
#include "timetrial/obj_buttonAnswer2.h"
#include "timetrial/obj_hint.h"
#include "timetrial/obj_questBox2.h"
#include "timetrial/question_bank.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/spotlight.h"

namespace game {

namespace {
// The given point is the top-left corner: sprite origin and scale are ignored, unlike in
// object_rect. A 100 by 40 sprite at (10, 10) gives (10, 10, 110, 50).
eng::Rect sprite_at(const eng::Assets& a, std::string_view name, double left, double top) {
  const auto& info = a.sprite_info(a.need_sprite(name));
  return {left, top, left + info.width, top + info.height};
}
}  // namespace

void obj_timeline3::on_create() {
  LessonGuide::on_create();
  alarm[1] = 10;  // the lesson's music
}

void obj_timeline3::on_timer(int i) {
  LessonGuide::on_timer(i);
  if (i != 1) return;
  eng::Runtime& r = rt();
  const eng::SoundId bgm = r.assets().need_sound("snd_bgm_play");
  // The is_playing test keeps a second copy from starting over music that is already running.
  if (gs(r).mscOn == 1 && !r.sound().is_playing(bgm)) r.sound().play(bgm, kPriorityNormal, true);
}

void obj_timeline3::on_screen_end() {
  eng::Runtime& r = rt();
  const eng::SoundId bgm = r.assets().need_sound("snd_bgm_play");
  // Stops the music whatever mscOn says now, since the setting may have changed after it started.
  if (r.sound().is_playing(bgm)) r.sound().stop(bgm);
}

std::string obj_timeline3::filled(const std::string& text) const {
  return fill_in(text, "detik", std::to_string(gs(rt()).wkt[1][0]));
}

bool obj_timeline3::hold_question_box() {
  auto* qb = rt().first<obj_questBox2>();
  if (qb == nullptr) return false;
  qb->tutorial = 1;
  return true;
}

void obj_timeline3::dim_areas(std::vector<eng::Rect>& out) const {
  out.push_back({0, 0, W(), H()});
}

eng::Rect obj_timeline3::place(Lit part) const {
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  const auto* qb = r.first<obj_questBox2>();
  const eng::FontId font = a.need_font("fnt_soal");
  const auto& m = r.measure();
  auto rect_of = [](const eng::Object* o) { return o == nullptr ? eng::Rect{} : object_rect(*o); };
  switch (part) {
    case Lit::Clock:
      return sprite_at(a, "spr_timerBox", 10, 10);
    case Lit::TimeBar:
      return sprite_at(a, "spr_timeBar", 115, 37);
    case Lit::QuestionText: {
      if (qb == nullptr) return {};
      const eng::Rect q = object_rect(*qb);
      // The question stands still, so its text is wrapped and measured once.
      if (question_height_ < 0)
        question_height_ = m.height(font, eng::scr_wrap(m, font, qb->text, q.right - q.left - 32));
      // The cached height stays for the guide's lifetime, so a later change of text would keep the
      // old size. The text is centred on y: height 60 at y 300 spans 270 to 330.
      const double h = question_height_;
      return {q.left, qb->y - h / 2, q.right, qb->y + h / 2};
    }
    case Lit::QuestionNumber: {
      if (qb == nullptr) return {};
      const eng::Rect q = object_rect(*qb);
      // urut counts from zero, so 0 shows as "1.".
      const std::string number = std::to_string(qb->urut + 1) + ".";
      return {q.left + 12, q.top + 10, q.left + 12 + m.width(font, number),
              q.top + 10 + m.height(font, number)};
    }
    case Lit::QuestionTotal: {
      if (qb == nullptr) return {};
      const eng::Rect q = object_rect(*qb);
      const std::string total = "TOTAL:" + std::to_string(gs(r).jml);
      // Anchored at the bottom right, so a longer total grows leftward.
      return {q.right - 12 - m.width(font, total), q.bottom - 5 - m.height(font, total),
              q.right - 12, q.bottom - 5};
    }
    case Lit::Answers: {
      bool any = false;
      eng::Rect all{};
      r.each<obj_buttonAnswer2>([&](obj_buttonAnswer2& b) {
        const eng::Rect e = object_rect(b);
        // The first button replaces the zero rectangle; merging with it would stretch the result
        // to the screen's origin. Buttons spanning 40 to 200 and 220 to 380 give 40 to 380.
        all = any ? eng::Rect{std::min(all.left, e.left), std::min(all.top, e.top),
                              std::max(all.right, e.right), std::max(all.bottom, e.bottom)}
                  : e;
        any = true;
      });
      return all;
    }
    case Lit::TimeStopper:
      return rect_of(r.first<obj_hint4>());
    case Lit::FiftyFifty:
      return rect_of(r.first<obj_hint3>());
    default:
      return {};
  }
}

void obj_timeline3::close_lesson() {
  eng::Runtime& r = rt();
  // Saved before the panel opens, so the record does not depend on how the panel is left.
  write_save(r, saves::kTutorial, saves::time_trial_lesson_done(), 1);
  message_box(r, "Skor akhir muncul disini!", PanelType::RunResult, PanelAction::None,
              PanelAction::None, "STATISTIC", 0);
  r.sound().play(r.assets().need_sound("snd_win"), kPriorityWin, false);
}

void start_time_trial_lesson(eng::Runtime& rt) {
  rt.create<obj_timeline3>(0, 0);
  open_lesson_question(rt);
}

}  // namespace game
