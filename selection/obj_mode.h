#pragma once
// The swipeable card of the two carousel screens: obj_mode chooses among the three modes,
// obj_submode between the two Time Trial submodes. Swipes and the arrows change `mode` and
// start a slide; touching the card chooses it.
#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace game {

class CarouselCard : public eng::Object {
 public:
  void on_create() override;
  void on_timer(int i) override;
  void on_update() override;

  int mode = 0;  // the card shown
  int locked = 0;
  int swipeLeft = 0, swipeRight = 0;
  int instruction = 1;
  int alpha = 1;
  int clicked = 0;
  double set_size = 0.8;

  bool sliding() const { return swipeLeft || swipeRight; }
  double scale() const { return image_xscale; }
  // The card sliding out while a slide runs, else the card shown.
  int shown() const { return swipeLeft ? mode - 1 : swipeRight ? mode + 1 : mode; }
  virtual std::string_view name(int card) const = 0;
  virtual int cards() const = 0;

 protected:
  virtual void on_slide_end() {}
  virtual void on_press() {}
  virtual void choose() = 0;
  void draw_hint(eng::Draw& d);

 private:
  void set_scale(double s) { image_xscale = image_yscale = s; }
};

class obj_mode : public CarouselCard {
  KG_OBJECT(obj_mode, CarouselCard)
 public:
  static constexpr std::array<std::string_view, 3> m = {"Tutorial", "Challenge", "Time Trial"};
  void on_create() override;
  void on_draw(eng::Draw& d) override;
  std::string_view name(int card) const override { return m.at(card); }
  int cards() const override { return 3; }

 protected:
  void on_slide_end() override;
  void choose() override;
};

class obj_submode : public CarouselCard {
  KG_OBJECT(obj_submode, CarouselCard)
 public:
  static constexpr std::array<std::string_view, 2> m = {"Full Time", "Part Time"};
  void on_create() override;
  void on_timer(int i) override;
  void on_draw(eng::Draw& d) override;
  std::string_view name(int card) const override { return m.at(card); }
  int cards() const override { return 2; }

 protected:
  void on_slide_end() override;
  void on_press() override;
  void choose() override;
};

// Whether the mode card `card` is locked, as stored.
int mode_locked(eng::Runtime& rt, int card);
// The card chosen last ("Last Mode" `key`), or 0 when the stored value is no card.
int last_card(eng::Runtime& rt, std::string_view key, int cards);

}  // namespace game
