/*
 * Lays the hints gained out in two columns inside the panel's big box and pops them in together.
 * Creation moves the four gains from the shared `get` into `n` and gives each kind with a gain the
 * next free cell. Updates then hold the scale at zero while a score counter is still unskipped,
 * and drawing reads the counts back from `n`, so those four entries must stay untouched while this
 * object lives.
 */
#include "timetrial/obj_bonus_draw.h"

#include <algorithm>
#include <string>

#include "engine/runtime.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/palette.h"
#include "shell/score_counter.h"

namespace game {

namespace {
constexpr const char* kIcons[4] = {"spr_letterButton", "spr_questButton", "spr_50_50",
                                   "spr_time_stopper"};
}  // namespace

void obj_bonus_draw::on_create() {
  GameState& g = gs(rt());
  depth = kDepthPanelContent;
  if (g.get.size() < 4) g.get.resize(4, 0);
  if (g.n.size() < 4) g.n.resize(4, 0);
  int next = 0;
  for (int kind = 0; kind < 4; ++kind) {
    g.n[kind] = g.get[kind];
    // Kinds without a gain take no cell, so the grid has no gaps: gains 2, 0, 1, 0 give slots 0,
    // -1, 1, -1.
    if (g.get[kind] > 0) slot[kind] = next++;
    // Cleared once moved, so a later display can't show the same gains again.
    g.get[kind] = 0;
  }
  scale = 0;
}

void obj_bonus_draw::on_update() {
  const auto* counter = rt().first<ScoreCounter>();
  if (counter && !counter->skipped) return;
  // A pop: up to 1.6, then back to full size.
  if (!grown_) {
    // Eight frames of 0.2 reach 1.6, then six of 0.1 come back to 1.
    scale = std::min(1.6, scale + 0.2);
    if (eng::approx_ge(scale, 1.6)) {
      scale = 1.6;
      grown_ = true;
    }
  } else if (scale > 1 && !eng::approx_eq(scale, 1)) {
    scale = std::max(1.0, scale - 0.1);
  } else {
    scale = 1;
  }
}

void obj_bonus_draw::on_draw(eng::Draw& d) {
  if (scale <= 0) return;
  eng::Runtime& r = rt();
  const GameState& g = gs(r);
  const auto& a = d.assets();
  const auto& box = a.sprite_info(a.need_sprite("spr_bigBox"));
  const auto* panel = r.first<obj_panel>();
  const double panel_h = panel ? panel->height() : a.sprite_info(a.need_sprite("spr_panel")).height;
  const double box_left = x - box.width / 2.0;
  const double box_bottom = y - panel_h / 2 +
                            obj_panel::big_box_offset(panel ? panel->type : PanelType::RunResult) +
                            box.height;
  const auto& quest = a.sprite_info(a.need_sprite("spr_questButton"));
  const double row_step = 0.6 * quest.height;
  const double icon_half = quest.width / 4.0;  // half a hint icon drawn at half size
  // The second row rests just above the box's bottom edge, the first one row higher.
  const double first_row = box_bottom - 8 - icon_half - row_step;
  d.set_font(a.need_font("fnt_fact"));
  d.set_color(kBrown);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  for (int kind = 0; kind < 4; ++kind) {
    const int s = slot[kind];
    if (s < 0 || static_cast<int>(g.n.size()) <= kind || g.n[kind] == 0) continue;
    // Slot 3 gives column 1 and row 1, the lower right cell.
    const double cx = box_left + 16 + (s % 2) * box.width / 2.0 + icon_half;
    const double cy = first_row + (s / 2) * row_step;
    d.sprite_ext(a.need_sprite(kIcons[kind]), 0, cx, cy, 0.5 * scale, 0.5 * scale, 0, eng::kWhite,
                 1);
    d.text_transformed(cx + icon_half * scale + 6, cy, ":+" + std::to_string(g.n[kind]), scale,
                       scale, 0);
  }
}

}  // namespace game
