/*
 * Lays out the four option buttons and settles the question with the first one clicked. on_click
 * sets the shared answered flag, which shuts out further clicks on all of them, saves the next
 * level if the choice is right and marks the other buttons. Timer 0 of the chosen button then
 * opens the panel, while timer 1 blinks a right option that was not chosen.
 */
#include "challenge/obj_buttonAnswer.h"

#include "challenge/levels.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/save.h"

namespace game {

namespace {
constexpr int kPanelDelay = 60;
constexpr int kBlinkFrames = 15;
constexpr double kGap = 36, kLeft = 72;
// Both panels of this form show this one fun fact, whatever the level.
constexpr std::string_view kFactCategory = "science";
constexpr int kFactLevel = 4;
}  // namespace

void create_answer_buttons(eng::Runtime& rt, const std::array<std::string, 4>& options) {
  const auto& s = rt.assets().sprite_info(rt.assets().need_sprite("spr_buttonAnswer"));
  for (int i = 0; i < 4; ++i) {
    // i % 2 is the column and i / 2 the row, so option 2 starts the second row at the left. The
    // sprite's origin is added below because a button is placed by its origin, not by its corner.
    const double left = kLeft + (i % 2) * (s.width + kGap);
    const double top = eng::kLayoutHeight / 2.0 + (i / 2) * (s.height + kGap);
    auto* b = rt.create<obj_buttonAnswer>(left + s.xorigin, top + s.yorigin);
    b->button_name = options[i];
  }
}

void obj_buttonAnswer::on_create() {
  sprite_index = rt().assets().need_sprite("spr_buttonAnswer");
  set_size = 0.9;
  grow_limit = 1;
  image_xscale = image_yscale = 0.9;
}

bool obj_buttonAnswer::right() const {
  auto* box = rt().first<obj_questBox>();
  return box != nullptr && button_name == box->correct_answer;
}

void obj_buttonAnswer::on_update() {
  if (gs(rt()).answered == 0) obj_buttonMenu::on_update();
  // The press's own release puts the button back to idle; the chosen one keeps its verdict.
  if (chosen == 1) image_index = right() ? 1 : 2;
}

void obj_buttonAnswer::on_click() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  if (g.answered != 0) return;
  g.answered = 1;
  chosen = 1;
  alarm[0] = kPanelDelay;
  // The key names the level that opens: solving level 4 writes the one built from 5 and the
  // category.
  if (right())
    write_save(r, store::kSaveFile, "Levels", store::key(g.level + 1, " ", g.category), 1);
  r.each<obj_buttonAnswer>([&](obj_buttonAnswer& b) {
    if (&b == this) return;
    b.image_index = b.right() ? 1 : 3;
    if (b.right()) b.alarm[1] = kBlinkFrames;
  });
}

void obj_buttonAnswer::on_timer(int i) {
  eng::Runtime& r = rt();
  if (i == 1) {
    // Swaps between frames 1 and 3, and sets the alarm again so that the blinking goes on.
    image_index = image_index == 1 ? 3 : 1;
    alarm[1] = kBlinkFrames;
    return;
  }
  if (i != 0) return;
  if (right())
    message_box(r, "", PanelType::LevelSolved, PanelAction::None, PanelAction::None, "Horee!!!", 0);
  else
    message_box(r, "", PanelType::WrongAnswer, PanelAction::None, PanelAction::None, "Maaf!!!", 0);
  scr_funfact(r, kFactCategory, kFactLevel);
}

}  // namespace game
