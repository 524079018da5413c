/*
 * Scrolls the credits as one column hung from the object's y, and opens outside pages from two
 * buttons. The update moves y up by 1 and wraps it; drawing derives each row from y, so no row
 * keeps a position of its own. Names and page addresses come from credits(), the heading font from
 * the shared state.
 */
#include "shell/credits.h"

#include "engine/runtime.h"
#include "shell/config.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/palette.h"
#include "shell/screens.h"

namespace game {

namespace {
// The column's offsets are spaced for small type; the credits use readable type, so the
// whole column is stretched by this much.
constexpr double kSpread = 1.75;
}  // namespace

void obj_scrolling_credit::on_create() { depth = kDepthCredits; }

void obj_scrolling_credit::on_update() {
  eng::Runtime& r = rt();
  if (r.input().key_down(eng::kKeyBack)) r.goto_screen(rm_menu);
  y -= 1;
  // The column returns to its start once it has travelled far enough: with ystart at 800 the limit
  // is -820, passed on update 1621. An ystart of 260 or less would reset it on every update.
  if (y < -2 * (ystart - 390) || y > ystart) y = ystart;
}

void obj_scrolling_credit::on_draw(eng::Draw& d) {
  const auto& a = rt().assets();
  const Credits& c = credits();
  eng::SpriteId title = a.need_sprite("spr_tittle"), logo = a.need_sprite("spr_logo");
  const auto& ti = a.sprite_info(title);
  const auto& li = a.sprite_info(logo);
  // Rows are measured from R, not y: offset 60 lands 60 * 1.75 = 105 below it.
  const double R = y + 0.8 * ti.yorigin;
  d.sprite_ext(title, 0, x, y + ti.yorigin / 2, 0.5, 0.5, 0, eng::kWhite, 1);
  eng::FontId name_font = a.need_font("fnt_credit"), head_font = gs(rt()).fnt_white;
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  auto line = [&](double offset, const std::string& s, bool heading) {
    d.set_font(heading ? head_font : name_font);
    d.set_color(heading ? kSilver : eng::kBlack);
    d.text(x, R + offset * kSpread, s);
  };
  line(60, c.version, false);
  line(100, "Programmer", true);
  line(120, c.programmer, false);
  line(160, "2D Artist", true);
  line(180, c.artist, false);
  line(220, "Sound Engineer", true);
  // Fixed indexes hold because parse_credits sizes the lists to 2, 2 and 5; a short list leaves
  // blank rows rather than closing the gap.
  line(240, c.sound[0], false);
  line(260, c.sound[1], false);
  line(300, "Game Documenter", true);
  line(320, c.documenter, false);
  line(360, "Game Idea", true);
  line(380, c.idea[0], false);
  line(400, c.idea[1], false);
  line(440, "Thanks To:", true);
  for (int i = 0; i < 5; ++i) line(460 + 20 * i, c.thanks[i], false);
  line(590, "Published By:", true);
  // The studio publishes its own game: the same logo stands for both.
  d.sprite_ext(logo, 0, x, R + 610 * kSpread + li.yorigin / 2, 0.5, 0.5, 0, eng::kWhite, 1);
  // line() multiplies by kSpread, so half the logo's height is divided by it first. A height of 70
  // gives offset 660, which is 1155 below R: 1120 plus the plain 35.
  line(640 + li.height / 2.0 / kSpread, "Developed By:", true);
  d.sprite_ext(logo, 0, x, R + 670 * kSpread + li.yorigin / 2 + li.height / 2.0, 0.5, 0.5, 0,
               eng::kWhite, 1);
  d.set_font(a.need_font("fnt_message"));
  d.set_color(eng::kBlack);
  d.text(x, R + 710 * kSpread + li.height, c.notice);
}

void obj_sendQuest::on_create() {
  sprite_index = rt().assets().need_sprite("spr_sendQuest");
  // With the rest scale equal to the growth limit, a Grow press changes the frame but not the
  // size.
  set_size = grow_limit = 0.8;
  image_xscale = image_yscale = 0.8;
  button_text = "Kirim soal ke pengembang!";
  gs(rt()).answered = 0;
}

void obj_sendQuest::on_click() { rt().services().open_url(credits().send_question_url); }

void obj_fb_button::on_create() {
  sprite_index = rt().assets().need_sprite("spr_social");
  set_size = grow_limit = 1;
  gs(rt()).answered = 0;
}

void obj_fb_button::on_click() { rt().services().open_url(credits().social_page_url); }

}  // namespace game
