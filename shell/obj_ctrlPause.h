#pragma once
// The controller on every screen: resets the per-screen state, fills the run tables, shows
// the unlock notices, freezes the screen while a panel is open with a dimmed picture behind
// it, draws the menu title and the bottom bar, and carries out the action a closed panel
// hands over. It is the only place that ends the game.
#include <string>

#include "engine/object.h"
#include "shell/panel_types.h"

namespace game {

class obj_ctrlPause : public eng::Object {
  KG_OBJECT(obj_ctrlPause, eng::Object)
 public:
  ~obj_ctrlPause() override;
  void on_create() override;
  void on_timer(int i) override;
  void on_update() override;
  void on_end_update() override;
  void on_draw(eng::Draw& d) override;
  void on_screen_start() override;
  void on_game_end() override;

  // Takes a new picture of the screen for the backdrop of the next panel.
  void capture();
  // Freezes the screen while `paused` is 1 (all but the panel and the objects it needs), frees
  // it otherwise. Run every frame, and by the panel the moment it opens or goes, so that no
  // frame draws a half-frozen screen.
  void follow_pause();

  PanelAction set = PanelAction::None;
  PanelAction set2 = PanelAction::None;
  PanelAction act = PanelAction::None;
  eng::ImageId spr = eng::kNone;
  double view_x = 0, view_y = 0, view_w = 0, view_h = 0;
  double a = 0;

 private:
  void show_unlock_notices();
  long first_frame_ = 0;  // the runtime's frame count when the screen started
  // An unlock notice waits for the screen's first drawn frame, so that the picture behind it
  // is this screen and not the one before.
  std::string notice_;
  int notice_picture_ = -1;
  bool drawn_ = false;
  bool holding_ = false;  // the screen is held for a panel
  void carry_out(PanelAction action);
};

}  // namespace game
