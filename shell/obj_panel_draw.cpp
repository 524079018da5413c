// The layouts of the level-end, instruction and result panels.
#include <string>

#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/palette.h"
#include "shell/score_counter.h"
#include "shell/text_util.h"

namespace game {

namespace {

// The ribbon on the panel's top edge with `info` on it; from the very first frame.
void draw_ribbon(eng::Draw& d, const obj_panel& p, WrapCache& info, double top, double text_top) {
  // The sprite is scaled with the panel and so grows along with it, while the text on it is drawn
  // at its own size from the start.
  const auto& a = d.assets();
  eng::SpriteId ribbon = a.need_sprite("spr_ribbon");
  d.sprite_ext(ribbon, 0, p.x, top, p.scale(), p.scale(), 0, eng::kWhite, 1);
  d.set_font(gs(p.rt()).fnt_white);
  d.set_color(eng::kWhite);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  // Wrapping 32 short of the panel's width leaves 16 free on each side of the centred text.
  d.text(p.x, text_top, info.wrap(d, p.info, p.width() - 32));
}
}  // namespace

// The ribbon and the plate show while the panel is still growing; the big box and the body wait
// for open().
void obj_panel::draw_fun_fact(eng::Draw& d, double top) {
  const auto& a = d.assets();
  draw_ribbon(d, *this, info_wrap_, top, top);
  eng::SpriteId big = a.need_sprite("spr_bigBox");
  const double bw = a.sprite_info(big).width;
  // The box goes under the heading plate, which reaches into its top edge.
  const double box_top = top + big_box_offset(type);
  // The box has to be drawn before the plate that overlaps it, so open() is tested here and again
  // before the body instead of once.
  if (open()) d.sprite(big, 0, x - bw / 2, box_top);
  eng::SpriteId plate = a.need_sprite("spr_buttonize");
  d.sprite(plate, 0, x, top + 70);
  d.set_font(gs(rt()).fnt_white);
  d.set_color(kRed);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  d.text(x, top + 85, "FUN FACT");
  if (!open()) return;
  d.set_font(a.need_font("fnt_fact"));
  d.set_color(kBrown);
  d.set_align(eng::HAlign::Left, eng::VAlign::Top);
  // The body starts kBoxMargin inside the box and wraps two margins short of its width: in a box
  // 500 wide it runs from x - 230 to x + 230.
  d.text(x - bw / 2 + kBoxMargin, box_top + 10, body_wrap_.wrap(d, text, bw - 2 * kBoxMargin));
}

// The wrapped strings and their positions come from layout_, so nothing is measured here, and a
// changed text shows only after fit() has made the layout again.
void obj_panel::draw_message(eng::Draw& d, double top) {
  const auto& a = d.assets();
  d.set_font(a.need_font("fnt_message"));
  d.set_color(kBrown);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  d.text(x, top + kTextTop, layout_.text);
  if (!layout_.detail.empty()) {
    d.set_font(a.need_font("fnt_fact"));
    d.set_align(eng::HAlign::Left, eng::VAlign::Top);
    d.text(x - width() / 2 + kDetailMargin, top + layout_.detail_top, layout_.detail);
  }
  // -1 stands for no picture, since 0 is a valid frame. The card is drawn first so that the
  // picture lies on top of it.
  if (picture_ >= 0) {
    const double py = top + layout_.picture_y;
    d.sprite_ext(a.need_sprite("spr_modeCard"), 0, x, py, kPictureScale, kPictureScale, 0,
                 eng::kWhite, 1);
    d.sprite_ext(a.need_sprite("spr_mode"), picture_, x, py, kPictureScale, kPictureScale, 0,
                 eng::kWhite, 1);
  }
}

void obj_panel::draw_result(eng::Draw& d, double top) {
  const auto& a = d.assets();
  draw_ribbon(d, *this, info_wrap_, top, top - 5);
  if (!open()) return;
  eng::SpriteId big = a.need_sprite("spr_bigBox");
  const double bw = a.sprite_info(big).width, bh = a.sprite_info(big).height;
  const double box_top = top + big_box_offset(type);
  d.sprite(big, 0, x - bw / 2, box_top);
  d.set_font(a.need_font("fnt_fact"));
  d.set_color(kBrown);
  auto* counter = rt().first<ScoreCounter>();
  // The prompt to skip shows only while a counter exists and has not been skipped. It takes the
  // blinking alpha, which must go back to 1 or the body below would blink too.
  if (counter && !counter->skipped) {
    d.set_align(eng::HAlign::Center, eng::VAlign::Top);
    d.set_alpha(alpha);
    d.text(x, y + bh / 2 - 96, upper("Sentuh 2x untuk melewati!"));
    d.set_alpha(1);
  }
  d.set_align(eng::HAlign::Left, eng::VAlign::Top);
  d.text(x - bw / 2 + kBoxMargin, box_top + 10, body_wrap_.wrap(d, text, bw - 2 * kBoxMargin));
}

void obj_panel::draw_instructions(eng::Draw& d, double top) {
  const auto& a = d.assets();
  GameState& g = gs(rt());
  eng::SpriteId plate = a.need_sprite("spr_buttonize");
  const auto& pi = a.sprite_info(plate);
  // The y used for the plate comes to top - ph + yorigin. With ph 80 and an origin 40 down, that
  // is top - 40, and the plate spans top - 80 to top.
  const double ph = pi.height;
  // The plate stands on the panel's top edge; placed by its origin.
  d.sprite(plate, 0, x, top - ph / 2 - (ph / 2 - pi.yorigin));
  d.set_font(g.fnt_white);
  d.set_color(kRed);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  d.text(x, top - ph / 2 + 15 - ph / 2, "INSTRUCTION!");

  eng::SpriteId big = a.need_sprite("spr_bigBox");
  const double bw = a.sprite_info(big).width;
  d.sprite(big, 0, x - bw / 2, top + 50);

  eng::SpriteId icons = a.need_sprite("spr_score_icon");
  const double ih = a.sprite_info(icons).height, iw = a.sprite_info(icons).width;
  const double left = x - bw / 2 + 18;
  d.set_font(a.need_font("fnt_fact"));
  d.set_color(kBrown);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  // Gives the middle of row i, to suit the Middle alignment. With icons 40 high, the rows lie 90,
  // 140 and 190 below top.
  auto row_y = [&](int i) { return top + 70 + i * (ih + 10) + ih / 2; };
  // Every mode but 1 counts as 0, which keeps m a valid index for the name, the icon frame and the
  // times.
  const int m = g.mode == 1 ? 1 : 0;
  const std::string name = m == 0 ? "FULL TIME" : "PART TIME";
  // Row 0: the submode with its icon.
  double y0 = row_y(0);
  d.text(left, y0, "MODE :");
  // The value column is measured from the "SOAL" label. Rows 1 and 2 move label and value alike by
  // the width of their leading icon, so the gap of 16 after that label stays the same.
  double vx = left + d.text_width("SOAL   :") + 16;
  d.text(vx, y0, name);
  d.sprite_ext(icons, 4 + m, vx + d.text_width(name) + iw * 0.3 + 10, y0, 0.6, 0.6, 0, kBrown, 1);
  // Row 1: the question count.
  double y1 = row_y(1);
  d.sprite_ext(icons, 6, left + iw / 2 * 0.6, y1, 0.6, 0.6, 0, kBrown, 1);
  d.text(left + iw * 0.6 + 8, y1, "SOAL   :");
  d.text(vx + iw * 0.6 + 8, y1, std::to_string(g.jml));
  // Row 2: the time.
  double y2 = row_y(2);
  d.sprite_ext(icons, 2, left + iw / 2 * 0.6, y2, 0.6, 0.6, 0, kBrown, 1);
  d.text(left + iw * 0.6 + 8, y2, "WAKTU:");
  // The clamp keeps the index within 0..2, so a pilihan of -1 reads entry 0. For m 0 the seconds
  // cover the whole run, 150 giving "2 MENIT 30 DETIK"; for m 1 they are per question.
  const int secs = g.wkt[m][std::clamp(g.pilihan, 0, 2)];
  std::string time =
      m == 0 ? std::to_string(secs / 60) + " MENIT " + std::to_string(secs % 60) + " DETIK"
             : std::to_string(secs) + " DETIK/SOAL";
  d.text(vx + iw * 0.6 + 8, y2, time);

  d.set_font(a.need_font("fnt_message"));
  d.set_color(kDarkBrown);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  // Only the prompt to start blinks; alpha returns to 1 before the line about cancelling, which
  // stays steady.
  d.set_alpha(alpha);
  d.text(x, y + height() / 2 - 114, upper("Sentuh layar untuk mulai!"));
  d.set_alpha(1);
  d.text(x, y + height() / 2 - 64, upper("Tekan kembali untuk membatalkan!"));
}

}  // namespace game
