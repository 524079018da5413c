// What the question box draws: itself, the title, the picture row, the hint labels with their
// counts, the clue box and the "INCORRECT" flash.
#include <algorithm>
#include <vector>
#include <string>

#include "challenge/levels.h"
#include "challenge/obj_check.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/hint_labels.h"
#include "shell/palette.h"
#include "shell/screens.h"

namespace game {

namespace {
constexpr double kTitleGap = 40;  // from the box's top edge to the title's centre
}  // namespace

void obj_questBox::on_draw(eng::Draw& d) {
  if (!strip_looked_up_) {
    // A strip not baked yet shows no pictures rather than stopping the game.
    strip_looked_up_ = true;
    spr = strip.empty() ? eng::kNone : rt().assets().sprite(strip);
  }
  d.sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, eng::kWhite, 1);
  draw_title(d);
  if (full_size()) {
    draw_pictures(d);
    if (h1 != nullptr) draw_hint_labels(d);
  }
  if (quest_show == 1) draw_clue(d);
  draw_incorrect(d);
  d.reset();
}

void obj_questBox::draw_title(eng::Draw& d) {
  eng::Runtime& r = rt();
  const GameState& g = gs(r);
  const bool lesson = r.screen() == rm_t1_1 || r.screen() == rm_t1_2;
  const std::string title =
      (lesson ? std::string(kLessonCategory) : g.category) + " - " + std::to_string(g.level);
  const auto& box = r.assets().sprite_info(sprite_index);
  d.set_font(g.fnt_title);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text_color(x, y - box.yorigin - kTitleGap, title, kRed, kRed, kOrange, kOrange, 1);
}

void obj_questBox::draw_pictures(eng::Draw& d) {
  const auto& a = rt().assets();
  if (spr == eng::kNone) return;
  const auto& s = a.sprite_info(spr);
  const double left = x - s.frames * s.width / 2.0;
  for (int i = 0; i < s.frames; ++i)
    d.sprite(spr, i, left + i * s.width + s.xorigin, y - s.height / 2.0 + s.yorigin);
}

void obj_questBox::draw_hint_labels(eng::Draw& d) {
  if (h1 == nullptr) return;
  const auto& a = rt().assets();
  d.set_font(a.need_font("fnt_message"));
  // Each name centred under its button, the count after it; left to right as they stand.
  std::vector<HintLabel> row;
  auto add = [&](const eng::Object* button, double offset, const char* name, int count) {
    if (button != nullptr)
      row.push_back({name, count, button->x + offset - d.text_width(name) / 2, eng::kBlack, kRed});
  };
  add(h2, 0, "SPECIAL HINT:", hint2);
  add(h1, -3, "NORMAL HINT:", hint1);
  game::draw_hint_labels(d, row, hint_labels_left(rt()), eng::kLayoutHeight - 20,
                         a.need_font("fnt_fact"));
}

void obj_questBox::draw_clue(eng::Draw& d) {
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  const eng::SpriteId box = a.need_sprite("spr_textBox");
  const auto& bi = a.sprite_info(box);
  const double bar = a.sprite_info(a.need_sprite("spr_line")).height;
  // Under the keyboard, just above the bar and clear of the buttons that rise out of it.
  const double cy = eng::kLayoutHeight - bar - 12 - bi.height + bi.yorigin;
  d.sprite_ext(box, 0, eng::kLayoutWidth / 2.0, cy, box_show, 1, 0, eng::kWhite, 1);
  if (box_show < 1) return;
  if (clue_.empty()) clue_ = upper(clue_text(text));
  d.set_font(a.need_font("fnt_input"));
  d.set_color(eng::kBlack);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  // Underscores would run into one line; a small gap after each lets the letters be counted.
  // Words are drawn whole, so their letters keep their pairs.
  constexpr double kGap = 5;
  auto pieces = [&](auto&& piece) {
    std::size_t i = 0;
    while (i < clue_.size()) {
      const std::size_t end = clue_[i] == '_' ? i + 1 : std::min(clue_.find('_', i), clue_.size());
      piece(std::string_view(clue_).substr(i, end - i));
      i = end;
    }
  };
  double width = 0;
  pieces([&](std::string_view p) { width += d.text_width(p) + (p == "_" ? kGap : 0); });
  double left = eng::kLayoutWidth / 2.0 - width / 2;
  const double mid = cy - bi.yorigin + bi.height / 2.0;
  pieces([&](std::string_view p) {
    d.text(left, mid, p);
    left += d.text_width(p) + (p == "_" ? kGap : 0);
  });
}

void obj_questBox::draw_incorrect(eng::Draw& d) {
  auto* check = rt().first<obj_check>();
  if (check == nullptr || alph <= 0) return;
  d.set_font(rt().assets().need_font("fnt_message2"));
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text_color(eng::kLayoutWidth / 2.0, check->y, "INCORRECT", kDarkRed, kDarkRed, kRed, kRed,
               eng::approx_ge(alph, 1) ? 1.0 : alph);
}

}  // namespace game
