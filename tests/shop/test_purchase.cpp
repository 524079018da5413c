// Buying hints: the question with its price, not enough coins, out of stock, No; a Yes buys
// once, and the plate shows the new counts once the panel has closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shop/shop_fixture.h"

namespace {

using namespace shop_test;

TEST(ShopPurchase, EachAnswerChangesCoinsStockAndOwnedCountAtMostOnce) {
  enum class Answer { Yes, No };
  struct Row {
    const char* what;
    int item;  // 1 to 4
    int coin, stock;
    Answer answer;
    const char* asked;  // the panel the press opens
    bool bought;
  };
  const std::vector<Row> rows{
      {"exactly the price", 1, 2, 3, Answer::Yes,
       "YAKIN INGIN MENUKARKAN 2 KOIN DENGAN 1 BUAH NORMAL HINT?", true},
      {"more than the price", 2, 7, 1, Answer::Yes,
       "YAKIN INGIN MENUKARKAN 3 KOIN DENGAN 1 BUAH SPECIAL HINT?", true},
      {"50:50 keeps its name", 3, 2, 3, Answer::Yes,
       "YAKIN INGIN MENUKARKAN 2 KOIN DENGAN 1 BUAH 50 | 50?", true},
      {"No", 4, 9, 2, Answer::No, "YAKIN INGIN MENUKARKAN 3 KOIN DENGAN 1 BUAH TIME STOPPER?",
       false},
      {"one coin short", 2, 2, 2, Answer::Yes, "KOIN TIDAK CUKUP!", false},
      {"out of stock", 1, 9, 0, Answer::Yes,
       "ITEM TIDAK TERSEDIA!MAINKAN BESOK UNTUK MENDAPATKANNYA!", false},
  };
  for (const Row& r : rows) {
    Harness h({.day = 3});
    const std::string point = store::key("point", r.item - 1);
    const std::string hint = store::key("Hint", r.item);
    h.write_save(kDat, "pg", "dc", 1003);
    h.write_save(kDat, "pg", "coin", r.coin);
    h.write_save(kDat, "pg", point, r.stock);
    h.write_save(kSave, "Hints", hint, 4);
    auto* shop = open_shop(h);
    ASSERT_NE(shop, nullptr) << r.what;
    ASSERT_TRUE(h.tap(store::key("obj_item", r.item))) << r.what;
    ASSERT_TRUE(wait_panel(h)) << r.what;
    EXPECT_EQ(panel_text(h), r.asked) << r.what;
    answer(h, r.answer == Answer::Yes);
    if (r.bought) {
      ASSERT_TRUE(wait_panel(h)) << r.what;
      EXPECT_EQ(panel_text(h), "KAMU MENDAPATKAN 1 BUAH ITEM!") << r.what;
      answer(h, true);
    }
    EXPECT_EQ(h.count("obj_panel"), 0) << r.what;
    h.step(30);  // nothing more happens afterwards
    auto* item = static_cast<game::ShopItem*>(h.find(store::key("obj_item", r.item)));
    const int price = item->price;
    const int coin = r.bought ? r.coin - price : r.coin;
    const int stock = r.bought ? r.stock - 1 : r.stock;
    const int owned = r.bought ? 5 : 4;
    EXPECT_EQ(h.gs().coin, coin) << r.what;
    EXPECT_EQ(shop->available[r.item - 1], stock) << r.what;
    EXPECT_EQ(item->number, owned) << r.what;
    EXPECT_EQ(h.read_save(kDat, "pg", "coin", -1), coin) << r.what;
    EXPECT_EQ(h.read_save(kDat, "pg", point, -1), stock) << r.what;
    EXPECT_EQ(h.read_save(kSave, "Hints", hint, -1), owned) << r.what;
    EXPECT_TRUE(h.drew("DIMILIKI   :" + std::to_string(owned) + " BUAH")) << r.what;
    EXPECT_TRUE(h.drew("COIN: " + std::to_string(coin))) << r.what;
  }
}

// The last of the stock goes, and the next press says so.
TEST(ShopPurchase, BuyingTheLastOneLeavesTheItemOutOfStock) {
  Harness h({.day = 3});
  h.write_save(kDat, "pg", "dc", 1003);
  h.write_save(kDat, "pg", "coin", 10);
  h.write_save(kDat, "pg", "point1", 1);
  ASSERT_NE(open_shop(h), nullptr);
  ASSERT_TRUE(h.tap("obj_item2"));
  answer(h, true);
  answer(h, true);
  EXPECT_TRUE(h.drew("TERSEDIA :0 BUAH"));
  ASSERT_TRUE(h.tap("obj_item2"));
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), "ITEM TIDAK TERSEDIA!MAINKAN BESOK UNTUK MENDAPATKANNYA!");
  EXPECT_EQ(h.gs().coin, 7);
}

// A purchase whose Yes arrives with no shop on the screen buys nothing but still says so.
TEST(ShopPurchase, TheBuyActionWithoutAShopOnlyShowsItsMessage) {
  Harness h;
  h.start("rm_menu");
  h.step(20);
  game::message_box(h.rt(), "YAKIN?", game::PanelType::Question, game::PanelAction::BuyItem,
                    game::PanelAction::None, "", 0);
  answer(h, true);
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), "KAMU MENDAPATKAN 1 BUAH ITEM!");
  EXPECT_FALSE(h.has_save(kSave, "Hints", "Hint1"));
  EXPECT_FALSE(h.has_save(kDat, "pg", "coin"));
}

// A press that starts on an item and ends off it asks nothing; items ignore touches while
// they grow.
TEST(ShopPurchase, OnlyAFullyGrownItemPressedAndReleasedOnItAsks) {
  Harness h;
  h.write_save(kDat, "pg", "coin", 5);
  h.start("rm_hint_shop");
  for (int i = 0; i < 40 && h.count("ShopItem") == 0; ++i) h.step();
  auto* item = h.find("obj_item1");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(static_cast<game::ShopItem*>(item)->enabled);
  h.tap(item->x, item->y);
  h.step(12);
  EXPECT_EQ(h.count("obj_panel"), 0);
  h.step(10);
  ASSERT_TRUE(static_cast<game::ShopItem*>(item)->enabled);
  h.press(item->x, item->y);
  EXPECT_EQ(item->image_index, 2);
  h.move(item->x, item->y + 200);
  h.release();
  EXPECT_EQ(item->image_index, 0);
  h.step(12);
  EXPECT_EQ(h.count("obj_panel"), 0);
}

}  // namespace
