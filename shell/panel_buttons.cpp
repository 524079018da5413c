/*
 * Gives a message panel's buttons their looks and their effects. Yes and No remove all the
 * buttons, set the panel's out and leave the outcome in Y and N of the game state, whereas the
 * other buttons change or restart the screen directly.
 */
#include "shell/panel_buttons.h"

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/screens.h"

namespace game {

namespace {
void look(obj_buttonMenu& b, const char* sprite, double scale, double rest, PressStyle style) {
  b.sprite_index = b.rt().assets().need_sprite(sprite);
  b.image_xscale = b.image_yscale = scale;
  b.set_size = rest;
  b.style = style;
  b.depth = kDepthOverPanel;
}

// Yes, No and close end the panel with an outcome.
void close_panel(eng::Runtime& rt, bool yes) {
  remove_panel_buttons(rt);
  // The outcome is written even when no panel is found, and Y and N always end up opposite.
  if (auto* p = rt.first<obj_panel>()) p->out = 1;
  GameState& g = gs(rt);
  g.Y = yes ? 1 : 0;
  g.N = yes ? 0 : 1;
}
}  // namespace

void remove_panel_buttons(eng::Runtime& rt) {
  rt.visit_all([](eng::Object& o) {
    // The test names the base class, so a new button derived from it is removed as well.
    if (o.is_a("obj_buttonPaused")) o.destroy();
  });
}

void obj_buttonPaused::on_draw(eng::Draw& d) {
  // Calls the engine's drawing directly, bypassing obj_buttonMenu's, and then adds the caption in
  // its own font.
  eng::Object::on_draw(d);
  draw_caption(d, rt().assets().need_font("fnt_number"));
}

void obj_checklist::on_create() { look(*this, "spr_btn_yes", 1, 0.8, PressStyle::Highlight); }
void obj_checklist::on_click() { close_panel(rt(), true); }

void obj_cross::on_create() { look(*this, "spr_btn_no", 1, 0.8, PressStyle::Highlight); }
void obj_cross::on_click() {
  auto* p = rt().first<obj_panel>();
  // On these two types the cross counts as Yes; on any other type, or without a panel, it counts
  // as No.
  close_panel(rt(), p && (p->type == PanelType::Message || p->type == PanelType::RunLength));
}

namespace {
// No next level after the last one of a category (or the last lesson).
bool at_last_level(eng::Runtime& rt) { return gs(rt).level == gs(rt).levels; }
}  // namespace

void obj_next::on_create() {
  look(*this, "spr_btn_next", 0.8, 0.8, PressStyle::Highlight);
  // Also at once, so it is not drawn in the frame the row appears.
  if (at_last_level(rt())) destroy();
}
void obj_next::on_update() {
  obj_buttonPaused::on_update();
  // Tested again on each update, so the button also goes if the level or the level count changes
  // while it is up.
  if (at_last_level(rt())) destroy();
}
void obj_next::on_click() {
  // Level and screen advance together, which relies on consecutive levels having consecutive
  // screen numbers.
  gs(rt()).level += 1;
  rt().goto_screen(rt().screen() + 1);
}

void obj_restart::on_create() { look(*this, "spr_btn_restart", 0.8, 0.8, PressStyle::Pop); }
void obj_restart::on_click() { rt().restart_screen(); }

void obj_level_select::on_create() { look(*this, "spr_btn_levels", 0.8, 0.8, PressStyle::Pop); }
void obj_level_select::on_click() {
  int s = rt().screen();
  if (s == rm_fulltime)
    rt().goto_screen(rm_submode);
  else if (s == rm_t1_1 || s == rm_t1_2 || s == rm_t2_1)
    rt().goto_screen(rm_tutorial);
  else
    rt().goto_screen(rm_levels);
}

void obj_mainmenu::on_create() { look(*this, "spr_btn_home", 0.8, 0.8, PressStyle::Pop); }
void obj_mainmenu::on_click() { rt().goto_screen(rm_menu); }

}  // namespace game
