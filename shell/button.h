#pragma once
// The look and touch behaviour shared by every button: four frames (0 idle, 1 highlighted,
// 2 pressed, 3 disabled), a caption, and one of three press styles. A button acts on the
// release of a touch that began on it.
#include <string>

#include "engine/object.h"

namespace game {

enum class PressStyle { Grow, Highlight, Pop };

class obj_buttonMenu : public eng::Object {
  KG_OBJECT(obj_buttonMenu, eng::Object)
 public:
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  std::string button_name;  // caption, drawn centred in white
  int enabled = 1;
  int clicked = 0;
  double set_size = 1;    // rest scale
  double grow_limit = 1;  // a grow press grows up to this
  PressStyle style = PressStyle::Grow;
  int idle_frame = 0;
  eng::FontId caption_font = eng::kNone;  // default: fnt_message
  bool silent = false;                    // no click: the button plays sounds of its own

 protected:
  // The button's action, on a release that began on it.
  virtual void on_click() {}
  // Whether the touch position lies on the button.
  bool pointer_on() const;
  void set_scale(double s) { image_xscale = image_yscale = s; }
  double scale() const { return image_yscale; }
  void draw_caption(eng::Draw& d, eng::FontId font);
  void play_click();
  // A highlight press with the pointer off the button: whether it goes back to idle (else it
  // shrinks toward its rest scale).
  virtual bool idle_when_off() const;

 private:
  // A press (or a touch held on frame 2) marks the button; a release while marked fires.
  // False when neither happened this frame.
  bool press_or_fire();
  void grow_press(bool on);
  void highlight_press(bool on);
  void pop_press(bool on);
};

// A button that shows its tooltip text in a bubble above itself while pressed.
class obj_buttonInfo : public obj_buttonMenu {
  KG_OBJECT(obj_buttonInfo, obj_buttonMenu)
 public:
  void on_draw(eng::Draw& d) override;
  std::string button_text;
};

}  // namespace game
