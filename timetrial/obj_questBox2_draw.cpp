// What the question box draws: the question or the right answer, the question number and the
// total, the clock with its hand, bar and time text, the hint counts and "TIME STOPPED".
#include <algorithm>
#include <vector>
#include <cmath>

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/hint_labels.h"
#include "shell/palette.h"
#include "shell/text_util.h"
#include "timetrial/obj_hint.h"
#include "timetrial/obj_questBox2.h"

namespace game {

namespace {
constexpr int F = eng::kFrameRate;

// Text with the box's vertical gradient.
void gradient_text(eng::Draw& d, double x, double y, const std::string& s) {
  d.text_color(x, y, s, kBrown, kBrown, kBrownLow, kBrownLow, 1);
}
}  // namespace

// Negative input counts as 0. Numbers are not padded: 65 seconds give 1:5. Below a minute the part
// after the point is the rest of the second in hundredths, so seven and a half seconds give 7.50.
std::string obj_questBox2::time_text(int frames) {
  frames = std::max(frames, 0);
  const int s = frames / F, m = s / 60;
  if (m >= 1) return std::to_string(m) + ":" + std::to_string(s % 60);
  const int hundredths = static_cast<int>(std::lround((frames % F) * 100.0 / F));
  return std::to_string(s % 60) + "." + std::to_string(hundredths);
}

void obj_questBox2::on_draw(eng::Draw& d) {
  d.sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, eng::kWhite, 1);
  // The text is laid out for the full width of the box, so it waits until the box has opened.
  if (eng::approx_ge(image_xscale, 1)) draw_question(d);
  draw_clock(d);
  draw_time_stopped(d);
}

void obj_questBox2::draw_question(eng::Draw& d) {
  const auto& a = rt().assets();
  const auto& info = a.sprite_info(sprite_index);
  // x and y mark the sprite's origin, so subtracting the origin gives the top left corner from
  // which the number and the total are placed.
  const double left = x - info.xorigin, top = y - info.yorigin;
  const double right = left + info.width, bottom = top + info.height;
  d.set_font(a.need_font("fnt_soal"));
  if (quest_show == 1) {
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    gradient_text(d, x, y, wrapped(d, question_lines_, text, info.width - 32));
    d.set_align(eng::HAlign::Left, eng::VAlign::Top);
    gradient_text(d, left + 12, top + 10, std::to_string(urut + 1) + ".");
  }
  // Uses the same centre as the question. The answer has its own cache, so showing it does not
  // discard the wrapped question.
  if (ans_show == 1) {
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    d.text_color(x, y, wrapped(d, answer_lines_, upper(correct_answer), info.width - 32), kGreen,
                 kGreen, kGreen, kGreen, 1);
  }
  if (h3 != nullptr || h4 != nullptr) {
    d.set_align(eng::HAlign::Right, eng::VAlign::Bottom);
    gradient_text(d, right - 12, bottom - 5, "TOTAL:" + std::to_string(gs(rt()).jml));
    draw_counts(d);
  }
  d.reset();
}

const std::string& obj_questBox2::wrapped(eng::Draw& d, Wrapped& cache, const std::string& s,
                                          double width) {
  // The width is not part of the key, so a cache must be used with one width throughout. An empty
  // result is wrapped again on each call.
  if (cache.lines.empty() || cache.source != s) {
    cache.source = s;
    cache.lines = d.wrap(s, width);
  }
  return cache.lines;
}

void obj_questBox2::draw_counts(eng::Draw& d) {
  const auto& a = rt().assets();
  d.set_font(a.need_font("fnt_message"));
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  // Each label centred under its button; left to right as they stand.
  std::vector<HintLabel> row;
  auto add = [&](const eng::Object* button, const char* name, int count) {
    if (button == nullptr) return;
    // Name and count are centred as one piece: with a button at x 480 and a total width of 200,
    // the label starts at 380.
    const double w = d.text_width(name) + d.text_width(std::to_string(count));
    row.push_back({name, count, button->x - w / 2, kBrown, kBlue});
  };
  // h4 stands at the middle of the layout and h3 near the right edge, so this order gives left to
  // right.
  add(h4, "TIME STOPPER:", hint4);
  add(h3, "50 | 50:", hint3);
  game::draw_hint_labels(d, row, hint_labels_left(rt()), eng::kLayoutHeight - 20,
                         a.need_font("fnt_fact"));
}

void obj_questBox2::draw_clock(eng::Draw& d) {
  const auto& a = rt().assets();
  d.sprite(a.need_sprite("spr_timerBox"), 0, 10, 10);
  // The share of time left, from 1 down to 0; a zero full_time gives 0 instead of a division by
  // zero.
  const double left = full_time > 0 ? static_cast<double>(timer) / full_time : 0;
  // The hand makes one full turn over the clock's time: 450 degrees when full, 270 at half, 90 at
  // zero.
  double angle = 90 + 360 * left;
  // The intro adds one extra turn while scale grows to 1. A whole turn equals none, so the hand
  // does not jump when the intro ends.
  if (scale < 1) angle += std::fmod(360 * scale, 360);
  d.sprite_ext(a.need_sprite("spr_clockFinger"), 0, 67, 60, 1, 1, angle, eng::kWhite, 1);
  const eng::SpriteId bar = a.need_sprite("spr_timeBar");
  const auto& bi = a.sprite_info(bar);
  // Frame 1 is the bar's background, uncovered from the left as scale grows.
  d.sprite_part(bar, 1, 0, 0, static_cast<int>(std::lround(scale * bi.width)), bi.height, 115, 37,
                1, 1, eng::kWhite, 1);
  // The fill shrinks with both scale and time: 200 pixels wide with a quarter left shows 50. alpha
  // is used here alone, so the low-time blink fades the fill and not the background or the text.
  if (timer > 0)
    d.sprite_part(bar, 0, 0, 0, static_cast<int>(std::lround(scale * left * bi.width)), bi.height,
                  115, 37, 1, 1, eng::kWhite, alpha);
  d.set_font(a.need_font("fnt_messageBig"));
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  d.set_color(kBlue);
  d.set_alpha(0.8);
  d.text(95 + bi.width / 2.0, 60, time_text(timer));
  d.reset();
}

void obj_questBox2::draw_time_stopped(eng::Draw& d) {
  // A count of -1 means that play has not started. At 0 the box is still drawn, so that it can be
  // seen closing.
  if (box_show <= 0 || count_stop < 0) return;
  const auto& a = rt().assets();
  const eng::SpriteId box = a.need_sprite("spr_textBox");
  const auto& bi = a.sprite_info(box);
  const double bar = a.sprite_info(a.need_sprite("spr_line")).height;
  // Just above the bar, clear of the back and hint buttons that rise out of it.
  const double cy = eng::kLayoutHeight - bar - 12 - bi.height + bi.yorigin;
  d.sprite_ext(box, 0, eng::kLayoutWidth / 2.0, cy, box_show, 1, 0, eng::kWhite, 1);
  // The exact comparison works because on_end_update sets box_show to exactly 1 once it is close.
  // The text goes as soon as the count is 0, before the box narrows.
  if (box_show == 1 && count_stop > 0) {
    d.set_font(a.need_font("fnt_input"));
    d.set_color(kBrown);
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    // cy is where the sprite's origin lies, so the text's middle is worked out from the box's top
    // edge.
    d.text(eng::kLayoutWidth / 2.0, cy - bi.yorigin + bi.height / 2.0,
           "TIME STOPPED:" + std::to_string(count_stop));
    d.reset();
  }
}

}  // namespace game
