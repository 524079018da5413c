/*
 * Puts up a timed note when the store's trouble count differs from the one kept in the game state,
 * and sets storage_told so that later calls do nothing. The kind of the last trouble picks the
 * text; each update then takes one frame off the countdown, and drawing derives the fade from what
 * is left.
 */
#include "shell/obj_saveNote.h"

#include <algorithm>

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/palette.h"

namespace game {

namespace {
constexpr int kShownFrames = 5 * eng::kFrameRate;
constexpr int kFadeFrames = eng::kFrameRate / 2;
constexpr double kMargin = 24;
constexpr double kPad = 16;
}  // namespace

void obj_saveNote::show_if_needed(eng::Runtime& rt) {
  GameState& g = gs(rt);
  if (g.storage_told || store::trouble_count() == g.troubles_before) return;
  g.storage_told = true;
  auto* note = rt.create<obj_saveNote>(0, 0);
  note->text = store::last_trouble() == store::Trouble::CannotRead
                   ? "DATA SIMPANAN TIDAK DAPAT DIBACA.#Permainan berlanjut, tetapi kemajuan "
                     "tidak tersimpan."
                   : "DATA TIDAK DAPAT DISIMPAN.#Permainan berlanjut, tetapi kemajuan tidak "
                     "tersimpan.";
}

void obj_saveNote::on_create() {
  persistent = true;
  depth = kDepthSaveNote;
  frames_left = kShownFrames;
}

void obj_saveNote::on_update() {
  if (--frames_left <= 0) destroy();
}

void obj_saveNote::on_draw(eng::Draw& d) {
  const auto& a = d.assets();
  // Stays at 1 until fewer than kFadeFrames are left, then falls evenly: with 30 fade frames, 15
  // left give 0.5.
  const double alpha = std::min(1.0, static_cast<double>(frames_left) / kFadeFrames);
  d.set_font(a.need_font("fnt_small"));
  const double W = eng::kLayoutWidth;
  // The font must be set before this, as the height of the wrapped text sizes the box.
  const std::string shown = d.wrap(text, W - 2 * (kMargin + kPad));
  const double h = d.text_height(shown);
  d.set_color(kNoteBack);
  d.set_alpha(0.85 * alpha);
  d.round_rect(kMargin, kMargin, W - kMargin, kMargin + h + 2 * kPad, 16, false);
  d.set_color(eng::kWhite);
  d.set_alpha(alpha);
  d.set_align(eng::HAlign::Center, eng::VAlign::Top);
  d.text(W / 2, kMargin + kPad, shown);
  d.reset();
}

}  // namespace game
