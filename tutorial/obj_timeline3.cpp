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
  if (gs(r).mscOn == 1 && !r.sound().is_playing(bgm)) r.sound().play(bgm, kPriorityNormal, true);
}

void obj_timeline3::on_screen_end() {
  eng::Runtime& r = rt();
  const eng::SoundId bgm = r.assets().need_sound("snd_bgm_play");
  if (r.sound().is_playing(bgm)) r.sound().stop(bgm);
}

GuideStep obj_timeline3::step(int n) const {
  const double cx = W() / 2;
  if (n <= 5) return {cx, H() / 2, 1, 0, "text", true};
  if (n <= 10) return {cx, H() * 3 / 4, 0.8, n == 6 ? 0.1 : 0};
  if (n == 11) return {cx, H() / 4, 0.7, 0.2};
  if (n == 12) return {cx, H() / 2, 0.8, 0.15};
  return {cx, H() / 2, 0.8, 0, n == 16 ? "close" : "text"};
}

void obj_timeline3::texts(std::vector<std::string>& out) const {
  const int seconds = gs(rt()).wkt[1][0];
  for (const std::string& t : lesson_texts().time_trial)
    out.push_back(fill_in(t, "detik", std::to_string(seconds)));
}

bool obj_timeline3::hold_question_box() {
  auto* qb = rt().first<obj_questBox2>();
  if (qb == nullptr) return false;
  qb->tutorial = 1;
  return true;
}

void obj_timeline3::dim_areas(std::vector<eng::Rect>& out) const { out.push_back({0, 0, W(), H()}); }

void obj_timeline3::spotlights(int n, std::vector<eng::Rect>& out) const {
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  const auto* qb = r.first<obj_questBox2>();
  switch (n) {
    case 6: out.push_back(sprite_at(a, "spr_timerBox", 10, 10)); return;
    case 7: out.push_back(sprite_at(a, "spr_timeBar", 115, 37)); return;
    case 8: case 9: case 10: {
      if (qb == nullptr) return;
      const eng::Rect q = object_rect(*qb);
      const eng::FontId font = a.need_font("fnt_soal");
      const auto& m = r.measure();
      if (n == 8) {
        // The question stands still, so its text is wrapped and measured once.
        if (question_height_ < 0)
          question_height_ =
              m.height(font, eng::scr_wrap(m, font, qb->text, q.right - q.left - 32));
        const double h = question_height_;
        out.push_back({q.left, qb->y - h / 2, q.right, qb->y + h / 2});
      } else if (n == 9) {
        const std::string number = std::to_string(qb->urut + 1) + ".";
        out.push_back({q.left + 12, q.top + 10, q.left + 12 + m.width(font, number),
                       q.top + 10 + m.height(font, number)});
      } else {
        const std::string total = "TOTAL:" + std::to_string(gs(r).jml);
        out.push_back({q.right - 12 - m.width(font, total), q.bottom - 5 - m.height(font, total),
                       q.right - 12, q.bottom - 5});
      }
      return;
    }
    case 11: {
      bool any = false;
      eng::Rect all{};
      r.each<obj_buttonAnswer2>([&](obj_buttonAnswer2& b) {
        const eng::Rect e = object_rect(b);
        all = any ? eng::Rect{std::min(all.left, e.left), std::min(all.top, e.top),
                              std::max(all.right, e.right), std::max(all.bottom, e.bottom)}
                  : e;
        any = true;
      });
      if (any) out.push_back(all);
      return;
    }
    case 13:
      if (auto* b = r.first<obj_hint4>()) out.push_back(object_rect(*b));
      return;
    case 14:
      if (auto* b = r.first<obj_hint3>()) out.push_back(object_rect(*b));
      return;
    default: return;
  }
}

void obj_timeline3::close_lesson() {
  eng::Runtime& r = rt();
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
