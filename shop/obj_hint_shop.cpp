#include "shop/obj_hint_shop.h"

#include <algorithm>

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/obj_ctrlPause.h"
#include "shell/obj_panel.h"
#include "shell/palette.h"
#include "shell/save.h"
#include "shell/sound_priority.h"
#include "shell/text_util.h"
#include "shell/unroll_box.h"
#include "shop/ad_config.h"
#include "shop/obj_item.h"
#include "shop/obj_play_video.h"
#include "shop/purchase_record.h"

namespace game {

namespace {
// The scroll reaches down to the bottom bar, the two rows of items spread over it.
constexpr double kBoxLength = 1.32;
constexpr double kFirstRow = eng::kLayoutHeight * 3.0 / 8;
constexpr double kRowStep = 330;
constexpr double kCoinX = 44;     // from the box's left edge: the coin clear of the screen's edge
constexpr int kShopBoxFrame = 1;  // the long scroll; the statistics box is frame 0
// The plate under an item, from its top edge: the name, a rule, then three lines.
constexpr double kPlateName = 8, kPlateFirstLine = 56, kPlateLine = 34, kPlateInset = 16;

// The item button of each hint kind, in shop order.
using MakeItem = ShopItem* (*)(eng::Runtime&, double x, double y);
template <typename T>
ShopItem* make_item(eng::Runtime& r, double x, double y) {
  return r.create<T>(x, y);
}
constexpr MakeItem kMakeItem[] = {make_item<obj_item1>, make_item<obj_item2>, make_item<obj_item3>,
                                  make_item<obj_item4>};
static_assert(std::size(kMakeItem) == kHintKindCount);  // a button for every hint kind

}  // namespace

bool refill_due(std::optional<int> stored_day, int today) {
  if (!stored_day) return false;
  return *stored_day == today - 1 || (*stored_day != today && today == 1);
}

void obj_hint_shop::on_create() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  depth = kDepthShop;
  eng::Services& device = r.services();
  switch (device.platform_kind()) {
    case eng::PlatformKind::Android:
      device.ads_init(ad_ids().android, false);
      break;
    case eng::PlatformKind::Ios:
      device.ads_init(ad_ids().ios, false);
      break;
    case eng::PlatformKind::Other:
      break;  // the desktop's stand-in needs no set-up
  }
  const std::string_view pg = saves::kShop.name;
  store::IniFile file(save_file(r, f));
  g.coin = file.read_count(pg, saves::kCoin, 0);
  g.play = file.read_count(pg, saves::kVideosLeft, kFullVideos);
  for (int i = 0; i < kHintKindCount; ++i)
    available[i] = file.read_count(pg, saves::stock(i), kFullStock[i]);
  const int today = device.day_of_month();
  // A missing value (a first visit) reads as 0, a day no month has; so does a damaged one.
  std::optional<int> stored;
  if (const int day = file.read_int(pg, saves::kShopDay, 0) - store::kDayOffset;
      day >= 1 && day <= 31)
    stored = day;
  if (refill_due(stored, today)) {
    g.play = kFullVideos;
    file.write(pg, saves::kVideosLeft, g.play);
    for (int i = 0; i < kHintKindCount; ++i) {
      available[i] = kFullStock[i];
      file.write(pg, saves::stock(i), available[i]);
    }
  }
  file.write(pg, saves::kShopDay, today + store::kDayOffset);
  file.close();
  obj = {};
  yy = scale = 0;
  ribbon_stop_ = ribbon_rest(r, "SHOP");
}

void obj_hint_shop::store_day() {
  eng::Runtime& r = rt();
  write_save(r, f, saves::kShop.name, saves::kShopDay,
             r.services().day_of_month() + store::kDayOffset);
}

void obj_hint_shop::on_screen_end() { store_day(); }
void obj_hint_shop::on_game_end() { store_day(); }

void obj_hint_shop::on_update() {
  eng::Runtime& r = rt();
  if (paid_note_ && !r.exists<obj_panel>()) {
    paid_note_ = false;
    message("KAMU MENDAPATKAN 1 BUAH KOIN", PanelType::Message, PanelAction::None);
  }
  if (eng::approx_eq(scale, 0.4))
    r.sound().play(r.assets().need_sound("snd_unroll"), kPriorityUnroll, false);
  if (eng::approx_ge(scale, 1) && video_ == nullptr) create_buttons();
  // The picture behind the shop's panels shows the shop once it stands complete.
  if (!captured_ready_ && video_ != nullptr && video_->enabled) {
    if (auto* ctrl = r.first<obj_ctrlPause>()) ctrl->capture();
    captured_ready_ = true;
  }
}

void obj_hint_shop::on_end_update() { unroll_step(yy, scale, ribbon_stop_); }

void obj_hint_shop::create_buttons() {
  eng::Runtime& r = rt();
  const double W = eng::kLayoutWidth;
  const double box_w = r.assets().sprite_info(r.assets().need_sprite("spr_vertBox")).width;
  video_ = r.create<obj_play_video>(W * 3 / 4, 2 * yy);
  for (int i = 0; i < kHintKindCount; ++i) {
    const double x = W / 2 - box_w / 4 + (i % 2) * box_w / 2;
    const double y = kFirstRow + (i / 2) * kRowStep;
    obj[i] = kMakeItem[i](r, x, y);
  }
}

void obj_hint_shop::message(const std::string& text, PanelType type, PanelAction yes_action) {
  eng::Runtime& r = rt();
  if (r.exists<obj_panel>()) return;
  if (auto* ctrl = r.first<obj_ctrlPause>()) ctrl->capture();
  message_box(r, text, type, yes_action, PanelAction::None, "", 0);
}

void obj_hint_shop::ask_to_buy(ShopItem& item) {
  GameState& g = gs(rt());
  const int k = item.index();
  if (available[k] <= 0) {
    message("ITEM TIDAK TERSEDIA!MAINKAN BESOK UNTUK MENDAPATKANNYA!", PanelType::Message,
            PanelAction::None);
    return;
  }
  if (g.coin >= item.price)
    message(upper("YAKIN INGIN MENUKARKAN " + std::to_string(item.price) + " koin dengan 1 buah " +
                  item.name + "?"),
            PanelType::Question, PanelAction::BuyItem);
  else
    message("KOIN TIDAK CUKUP!", PanelType::Message, PanelAction::None);
  g.item = &item;
}

void obj_hint_shop::purchase() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  auto* item = dynamic_cast<ShopItem*>(g.item);
  if (item == nullptr) return;
  const int k = item->index();
  // Checked when the question was asked; held again so no count is ever written below zero.
  if (available[k] <= 0 || g.coin < item->price) return;
  g.coin -= item->price;
  item->number = store::add_count(item->number, 1);
  --available[k];
  store_purchase(r, k, g.coin, available[k], item->number);
}

void obj_hint_shop::video_started() { awaiting_video_ = true; }

void obj_hint_shop::on_async(const eng::AsyncEvent& e) {
  // One video pays once: a second notice of it, or one for a video this shop did not start
  // (asked for before the screen changed), finds nothing awaited.
  if (!awaiting_video_) return;
  awaiting_video_ = false;
  if (e.kind != eng::AsyncKind::VideoCompleted) return;
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  g.coin = store::add_count(g.coin, 1);
  g.play = store::add_count(g.play, -1);
  store::IniFile file(save_file(r, f));
  file.write_count(saves::kShop.name, saves::kCoin, g.coin);
  file.write_count(saves::kShop.name, saves::kVideosLeft, g.play);
  file.close();
  // A notice that finds a panel open is told once that panel has gone.
  paid_note_ = true;
}

void obj_hint_shop::on_draw(eng::Draw& d) {
  const auto& a = d.assets();
  const double W = eng::kLayoutWidth;
  draw_unrolled(d, yy, scale, kShopBoxFrame, "SHOP", kBoxLength);
  const eng::SpriteId box = a.need_sprite("spr_vertBox");
  if (!eng::approx_ge(scale, 1) || video_ == nullptr) return;
  const double box_left = W / 2 - a.sprite_info(box).width / 2.0;
  const double s = video_->image_xscale;
  d.sprite_ext(a.need_sprite("spr_coinUI"), 0, box_left + kCoinX, 2 * yy, s, s, 0, eng::kWhite, 1);
  if (!eng::approx_ge(s, 1)) return;
  d.set_color(eng::kBlack);
  d.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  d.text(box_left + kCoinX + 52, 2 * yy, "COIN: " + std::to_string(gs(rt()).coin));
  draw_plates(d);
  d.reset();
}

void obj_hint_shop::draw_plates(eng::Draw& d) {
  const auto& a = d.assets();
  const eng::SpriteId plate = a.need_sprite("spr_shop_info");
  const auto& pi = a.sprite_info(plate);
  d.set_font(a.need_font("fnt_fact"));
  d.set_color(kBrown);
  for (int i = 0; i < kHintKindCount; ++i) {
    const ShopItem* item = obj[i];
    if (item == nullptr) continue;
    const double base = item->y + a.sprite_info(item->sprite_index).yorigin;
    const double plate_top = base + 4;
    d.sprite(plate, 0, item->x, plate_top + pi.yorigin);
    d.set_align(eng::HAlign::Center, eng::VAlign::Top);
    d.text(item->x, plate_top + kPlateName, item->name);
    d.set_align(eng::HAlign::Left, eng::VAlign::Top);
    // A line of the type a row, under the name's rule, clear of the plate's edges.
    const double left = item->x - pi.width / 2.0 + kPlateInset;
    auto line = [&](int row, const std::string& t) {
      d.text(left, plate_top + kPlateFirstLine + row * kPlateLine, t);
    };
    line(0, "TERSEDIA :" + std::to_string(available[i]) + " BUAH");
    line(1, "HARGA     :" + std::to_string(item->price) + " KOIN");
    line(2, "DIMILIKI   :" + std::to_string(item->number) + " BUAH");
  }
}

}  // namespace game
