#pragma once
// The shop's buttons: they grow in from nothing (those that are created on the open shop),
// ignore touches until fully grown, show their pressed frame while a touch that began on them
// is held, and act when it is let go over them.
#include "shell/button.h"

namespace game {

class TapButton : public obj_buttonInfo {
  KG_OBJECT(TapButton, obj_buttonInfo)
 public:
  void on_create() override;
  void on_update() override;

 protected:
  // Starts at scale 0 and is switched on once it has grown to full size.
  void grow_in();

 private:
  bool growing_ = false;
};

// A tap button with a red label that blinks every ten frames.
class BlinkButton : public TapButton {
  KG_OBJECT(BlinkButton, TapButton)
 public:
  void on_create() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;

  int blink = 0;

 protected:
  virtual const char* label() const = 0;
  // Hangs below the button, or stands on its top edge.
  virtual bool label_below() const = 0;
};

}  // namespace game
