/*
 * Opens, sizes, animates and draws the one modal panel, then passes its answer to the controller.
 * message_box creates it and stores the Yes and No actions in the controller, while on_create
 * pauses the game. Updates grow the panel to full size and then add its buttons. Once `out` is set
 * it shrinks, and at scale 0 it lifts the pause and moves the chosen action into the controller's
 * `act`. The wrapped text and its positions live in layout_, which fit recomputes.
 */
#include "shell/obj_panel.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/runtime.h"
#include "engine/text.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/obj_ctrlPause.h"
#include "shell/palette.h"
#include "shell/panel_buttons.h"
#include "shell/score_counter.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"

namespace game {

obj_panel* message_box(eng::Runtime& rt, const std::string& text, PanelType type,
                       PanelAction yes_action, PanelAction no_action, const std::string& info,
                       int mode) {
  // An open panel wins: the new request is dropped and the stored actions stay those of the first.
  // Callers must therefore check for null.
  if (rt.exists<obj_panel>()) return nullptr;
  auto* p = rt.create<obj_panel>(eng::kLayoutWidth / 2.0, eng::kLayoutHeight / 2.0);
  p->text = text;
  p->type = type;
  p->info = info;
  p->mode = mode;
  if (auto* c = rt.first<obj_ctrlPause>()) {
    // Kept in the controller because the panel is destroyed before either action runs.
    c->set = yes_action;
    c->set2 = no_action;
  }
  // fit reads the text and the type, so it has to follow the assignments above.
  p->fit();
  return p;
}

void obj_panel::on_create() {
  sprite_index = rt().assets().need_sprite("spr_panel");
  image_xscale = image_yscale = 0.1;
  depth = kDepthPanel;
  // Set before follow_pause is called, because that method reads it to choose between freezing and
  // freeing.
  gs(rt()).paused = 1;
  // Objects that would still act or draw later in this frame freeze now, or this frame would
  // show them undimmed over the dimmed picture.
  if (auto* c = rt().first<obj_ctrlPause>()) c->follow_pause();
}

// Stacks text, detail and picture downwards from the panel's top, adding up the height, then picks
// a frame that holds the sum. The other panel types keep the sprite they have.
void obj_panel::fit() {
  if (type != PanelType::Message && type != PanelType::Question) return;
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  const auto& m = r.measure();
  const double W = a.sprite_info(a.need_sprite("spr_panel")).width;  // every frame's width
  MessageLayout& l = layout_;
  eng::FontId message = a.need_font("fnt_message"), fact = a.need_font("fnt_fact");
  // Remembers which text this layout belongs to; on_end_update compares it with `text` to notice a
  // change.
  l.source = text;
  l.text = eng::scr_wrap(m, message, text, W - 2 * kTextMargin);
  double y = kTextTop + m.height(message, l.text);
  if (!detail_.empty()) {
    l.detail = eng::scr_wrap(m, fact, detail_, W - 2 * kDetailMargin);
    l.detail_top = y + 18;
    y = l.detail_top + m.height(fact, l.detail);
  }
  if (picture_ >= 0) {
    const double card = a.sprite_info(a.need_sprite("spr_modeCard")).height * kPictureScale;
    // The picture's centre, measured from the panel's top. With y at 200 and a card 100 high, the
    // centre is 270 and the body then ends at 320.
    l.picture_y = y + 20 + card / 2;
    y += 20 + card;
  }
  // Room under the body for the row of Yes and No (grown to full size), or a plain margin.
  const bool question = type == PanelType::Question;
  // A question adds 126 under its body, a message 40.
  l.needed = y + (question ? 54 + 60 + 12 : 40);
  static constexpr const char* kFrames[] = {"spr_panel_tiny", "spr_panel_small", "spr_panel_medium",
                                            "spr_panel"};
  // A question's buttons want a panel of some height, however short its text.
  for (const char* name : std::span(kFrames).subspan(question ? 1 : 0)) {
    // The first frame tall enough is kept. When none is, the loop ends with the last name,
    // spr_panel, still set, and the body is taller than the panel.
    sprite_index = a.need_sprite(name);
    if (l.needed <= a.sprite_info(sprite_index).height) break;
  }
}

void obj_panel::show_detail(const std::string& detail) {
  detail_ = detail;
  // Laid out again because the detail adds height and may call for a taller frame.
  fit();
}

void obj_panel::show_picture(int frame) {
  picture_ = frame;
  fit();
}

bool obj_panel::ends_play() const {
  return type == PanelType::LevelSolved || type == PanelType::RunResult;
}

double obj_panel::big_box_offset(PanelType type) {
  return type == PanelType::LevelSolved || type == PanelType::WrongAnswer ? 110 : 90;
}

// Both tests need `out` to be 0, so a message's text disappears as soon as its panel starts to
// close.
bool obj_panel::showing_all() const { return open() || (out == 0 && eng::approx_eq(scale(), 1)); }

bool obj_panel::open() const { return out == 0 && eng::approx_ge(scale(), 1); }
double obj_panel::width() const { return sprite_width(); }
double obj_panel::height() const { return sprite_height(); }

// Runs on every update while the panel stands at full size, so each case that creates buttons
// first counts those already there. Without the counts a new row would be added every frame.
void obj_panel::create_buttons() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  const double W = width(), H = height();
  auto count = [&](std::string_view t) { return r.count_named(t); };
  // The line for button rows, 54 above the panel's bottom edge; the same 54 is part of the room
  // fit leaves under a question.
  auto row_y = y + H / 2 - 54;
  switch (type) {
    case PanelType::Message:
      if (!count("obj_cross")) r.create<obj_cross>(x + W / 2 - 38, y - H / 2);
      break;
    case PanelType::Question:
      if (!count("obj_checklist") && !count("obj_cross")) {
        r.create<obj_cross>(x + W / 4 - 38, row_y);
        r.create<obj_checklist>(x - W / 4, row_y);
      }
      break;
    case PanelType::LevelSolved:
      if (!count("obj_buttonPaused")) {
        double bw = r.assets().sprite_info(r.assets().need_sprite("spr_btn_next")).width * 0.8;
        // The row of four stands centred under the fun fact.
        double left = x - 1.5 * (bw + 3);
        // With bw at 97 and x at 400, the four stand at 250, 350, 450 and 550, evenly about x.
        r.create<obj_next>(left, row_y);
        r.create<obj_restart>(left + (bw + 3), row_y);
        r.create<obj_level_select>(left + 2 * (bw + 3), row_y);
        r.create<obj_mainmenu>(left + 3 * (bw + 3), row_y);
      }
      break;
    case PanelType::WrongAnswer:
      if (!count("obj_buttonPaused")) {
        double bw = r.assets().sprite_info(r.assets().need_sprite("spr_btn_restart")).width * 0.8;
        r.create<obj_restart>(x, row_y);
        r.create<obj_level_select>(x + bw + 16, row_y);
        r.create<obj_mainmenu>(x - bw - 16, row_y);
      }
      break;
    case PanelType::RunLength:
      if (!count("obj_cross")) {
        r.create<obj_cross>(x + W / 2 - 38, y - H / 2);
        double lw = r.assets().sprite_info(r.assets().need_sprite("spr_level")).width;
        // The hook may be unset, which leaves only the cross. With lw at 100 the three buttons
        // stand at x - 60, x and x + 60. `mode` picks a row of jmlh, which has two, so it must be
        // 0 or 1.
        if (g.hooks.make_run_length_button)
          for (int i = 0; i < 3; ++i)
            g.hooks.make_run_length_button(r, x - 0.4 * lw * 3 / 2 + i * 0.6 * lw, y,
                                           g.jmlh[mode][i], i);
      }
      break;
    case PanelType::Instructions:
      break;  // no buttons: a press on the panel closes it
    case PanelType::RunResult:
      if (!count("obj_buttonPaused")) {
        double bw = r.assets().sprite_info(r.assets().need_sprite("spr_btn_levels")).width;
        double gap = bw * 3 / 4 + 4;
        obj_buttonMenu* row[] = {r.create<obj_restart>(x - gap, row_y),
                                 r.create<obj_level_select>(x, row_y),
                                 r.create<obj_mainmenu>(x + gap, row_y)};
        // On rm_t2_1 the buttons keep the state they were created with; on other screens they
        // start switched off.
        if (r.screen() != rm_t2_1)
          for (auto* b : row) {
            b->enabled = 0;
            b->image_index = 3;  // drawn switched off already in this frame
          }
        eng::SpriteId big = r.assets().need_sprite("spr_bigBox");
        const auto& bb = r.assets().sprite_info(big);
        // The position is the top left corner of a spr_bigBox centred on the panel.
        if (g.hooks.make_score_counter)
          g.hooks.make_score_counter(r, x - bb.width / 2.0, y - bb.height / 2.0);
      }
      break;
  }
}

// Cycles alpha through three states: 0 raises it by 0.1 a frame, 1 holds it for 10 frames, 2
// lowers it again. From alpha 0 a full round takes about 30 frames. It stands still on other
// screens and while the panel is growing or closing.
void obj_panel::step_blink() {
  if (rt().screen() != rm_fulltime || !open()) return;
  if (blink == 0) {
    alpha = std::min(1.0, alpha + 0.1);
    if (eng::approx_ge(alpha, 1)) {
      alpha = 1;
      blink = 1;
      hold_ = 10;
    }
  } else if (blink == 1) {
    if (--hold_ <= 0) blink = 2;
  } else {
    alpha = std::max(0.0, alpha - 0.1);
    if (eng::approx_le(alpha, 0)) {
      alpha = 0;
      blink = 0;
    }
  }
}

void obj_panel::on_update() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  // The scale is still 0.1 on the first update, before the growth below, so the sound starts as
  // the panel begins to open.
  if (type == PanelType::LevelSolved && eng::approx_eq(scale(), 0.1)) {
    eng::SoundId win = r.assets().need_sound("snd_win");
    if (!r.sound().is_playing(win)) r.sound().play(win, kPriorityWin, false);
  }
  if (out == 0) {
    // Nine steps lead from 0.1 to 1. The update after them sets exactly 1, which clears any
    // rounding error, and creates the buttons. Presses are looked at only in that branch, so a
    // panel still growing ignores them.
    if (scale() < 1 && !eng::approx_eq(scale(), 1)) {
      image_xscale = image_yscale = std::min(1.0, scale() + 0.1);
    } else {
      image_xscale = image_yscale = 1;
      create_buttons();
      const auto& in = r.input();
      if (type == PanelType::Instructions && in.pressed() && contains(in.touch_x(), in.touch_y())) {
        out = 1;
        g.message_shown = 1;
      } else if (type == PanelType::RunResult && in.secondary_pressed &&
                 contains(in.touch_x(), in.touch_y())) {
        if (auto* counter = r.first<ScoreCounter>(); counter && !counter->skipped)
          counter->skipped = 1;
      }
    }
  } else {
    // Closing from full size takes ten steps of 0.1.
    image_xscale = image_yscale = std::max(0.0, scale() - 0.1);
    if (eng::approx_le(scale(), 0)) {
      destroy();
      // Cleared before follow_pause, which would otherwise freeze the screen again.
      g.paused = 0;
      if (auto* c = r.first<obj_ctrlPause>()) {
        // Freed at once: the controller ran before the panel in this frame, and a screen still
        // frozen would draw nothing of itself but the background.
        c->follow_pause();
        // Each flag is cleared as it is used, so that the next panel does not inherit this answer.
        // If neither is set, as when a message is simply closed, no action is handed over.
        if (g.Y == 1) {
          c->act = c->set;
          g.Y = 0;
        } else if (g.N == 1) {
          c->act = c->set2;
          g.N = 0;
        }
      }
    }
  }
  step_blink();
  // Unlike a press on the panel, the back key leaves the screen instead of closing the
  // instructions.
  if (type == PanelType::Instructions && open() && r.input().key_down(eng::kKeyBack))
    r.goto_screen(rm_submode);
  if (ends_play()) {
    // Repeated on every update from the first step of growth, so a play track started while the
    // panel is up is stopped too.
    r.sound().stop(r.assets().need_sound("snd_bgm_play"));
    r.sound().stop(r.assets().need_sound("snd_bgm_play2"));
  }
}

void obj_panel::on_end_update() {
  // A message's text put in after it opened gets its frame before it is drawn.
  if (showing_all() && layout_.source != text) fit();
  // Waits for full size, and the count keeps the display from being made again on later frames.
  if (ends_play() && open() && gs(rt()).hooks.make_reward_display &&
      !rt().count_named("obj_bonus_draw"))
    gs(rt()).hooks.make_reward_display(rt(), x, y);
}

void obj_panel::on_draw(eng::Draw& d) {
  eng::Object::on_draw(d);
  const auto& a = rt().assets();
  const double H = height(), top = y - H / 2;
  const bool full = showing_all();
  eng::FontId fnt_message = a.need_font("fnt_message");
  auto body = [&](eng::FontId font, double width) -> const std::string& {
    // wrap is given the drawing context and no font, so the font must be set before the call.
    d.set_font(font);
    return body_wrap_.wrap(d, text, width);
  };
  const double wrap_w = width() - 36;
  switch (type) {
    case PanelType::Message:
    case PanelType::Question:
      if (full) draw_message(d, top);
      break;
    case PanelType::LevelSolved:
    case PanelType::WrongAnswer:
      // Called at every scale, unlike the message and instruction bodies, which wait for full
      // size.
      draw_fun_fact(d, top);
      break;
    case PanelType::RunLength: {
      if (!full) break;
      eng::SpriteId box = a.need_sprite("spr_box2"), plate = a.need_sprite("spr_buttonize");
      d.sprite(box, 0, x, y);
      const auto& bi = a.sprite_info(box);
      double btop = y - bi.yorigin;
      const auto& pi = a.sprite_info(plate);
      // Stands the plate on the box's top edge with an overlap of 2: for btop 200 and a plate 50
      // high it covers 152 to 202.
      double plate_y = btop - pi.height + 2 + pi.yorigin;
      d.sprite(plate, 0, x, plate_y);
      d.set_font(gs(rt()).fnt_white);
      d.set_color(kRed);
      d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
      d.text(x, plate_y - pi.yorigin + pi.height / 2.0, mode == 0 ? "FULL TIME" : "PART TIME");
      d.set_color(kDarkRed);
      d.set_align(eng::HAlign::Center, eng::VAlign::Top);
      d.text(x, top + 46, body(a.need_font("fnt_message2"), wrap_w));
      break;
    }
    case PanelType::Instructions:
      if (full) draw_instructions(d, top);
      break;
    case PanelType::RunResult:
      draw_result(d, top);
      break;
  }
  d.reset();
  // Set after the reset, so fnt_message is the current font when the panel has finished drawing.
  d.set_font(fnt_message);
}

}  // namespace game
