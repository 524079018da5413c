#pragma once
// The hint shop: loads coins, the video allowance and the day's stock, refills them on the
// day after the last visit, unrolls its box, sells the four hints for coins after a Yes, and
// pays a coin for each rewarded video watched to its end.
#include <array>
#include <optional>
#include <string>

#include "engine/object.h"
#include "shell/panel_types.h"
#include "shell/purchase.h"

namespace game {

class ShopItem;
class obj_play_video;

// The stock a full day starts with, by shop index.
inline constexpr std::array<int, 4> kFullStock{3, 2, 3, 2};
// Rewarded videos a full day allows.
inline constexpr int kFullVideos = 20;

// Whether a shop opened on `today` refills: on the day after the stored one, or on the 1st
// after any other day. With no usable stored day (a first visit) nothing is refilled.
bool refill_due(std::optional<int> stored_day, int today);

class obj_hint_shop : public eng::Object, public ShopActions {
  KG_OBJECT(obj_hint_shop, eng::Object)
 public:
  void on_create() override;
  void on_async(const eng::AsyncEvent& e) override;
  void on_update() override;
  // The ribbon and the box move after the frame's updates, a step a frame.
  void on_end_update() override;
  void on_draw(eng::Draw& d) override;
  void on_screen_end() override;
  void on_game_end() override;

  // A released press on an item: out of stock, not enough coins, or the question.
  void ask_to_buy(ShopItem& item);
  void purchase() override;
  void video_started() override;

  // Opens a panel over a fresh picture of the shop as it stands.
  void message(const std::string& text, PanelType type, PanelAction yes_action);

  std::string f = "dat.sav";
  std::array<int, 4> available = kFullStock;
  std::array<ShopItem*, 4> obj{};  // made once the box has unrolled
  double yy = 0;
  double scale = 0;

 private:
  void create_buttons();
  void draw_plates(eng::Draw& d);
  void store_day();

  obj_play_video* video_ = nullptr;
  double ribbon_stop_ = 0;  // where the ribbon comes to rest
  bool awaiting_video_ = false;
  bool paid_note_ = false;  // a video has paid and the player has not been told yet
  bool captured_ready_ = false;
};

}  // namespace game
