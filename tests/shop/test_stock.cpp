// The shop's day: coins, allowance and stock loaded, refilled on the day after the last visit
// (or on the 1st), the stored day written on opening, on leaving and at game end; damaged and
// negative values; the opening animation and its sound.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/screens.h"
#include "shop/ad_config.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shop_test;

TEST(ShopDay, RefillsOnTheDayAfterTheLastVisitOrOnTheFirst) {
  struct Row {
    const char* what;
    std::optional<std::string> dc;  // as stored, nothing for a missing key
    int today;
    bool refill;
  };
  const std::vector<Row> rows{
      {"the next day", "1014", 15, true},
      {"the last day of a long month", "1030", 31, true},
      {"the first of a month after the 31st", "1031", 1, true},
      {"the first of a month after any other day", "1017", 1, true},
      {"the same first of the month", "1001", 1, false},
      {"a day skipped", "1012", 14, false},
      {"an earlier day, not the first", "1020", 5, false},
      {"the same day", "1009", 9, false},
      {"a first visit", std::nullopt, 15, false},
      {"a first visit on the first", std::nullopt, 1, false},
      {"a damaged day", "rusak", 1, false},
      {"a day no month has", "1045", 1, false},
      {"a day from a file without the offset", "14", 15, false},
  };
  for (const Row& r : rows) {
    Harness h({.day = r.today});
    std::string dat = "[pg]\ncoin=4\nvideo played=6\npoint0=0\npoint1=1\npoint2=2\npoint3=0\n";
    if (r.dc) dat += "dc=" + *r.dc + "\n";
    write_dat(h, dat);
    auto* shop = open_shop(h);
    ASSERT_NE(shop, nullptr) << r.what;
    const std::array<int, 4> want = r.refill ? game::kFullStock : std::array<int, 4>{0, 1, 2, 0};
    EXPECT_EQ(shop->available, want) << r.what;
    EXPECT_EQ(h.gs().play, r.refill ? 20 : 6) << r.what;
    EXPECT_EQ(h.gs().coin, 4) << r.what;  // coins never refill
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(h.read_save(kDat, "pg", store::key("point", i), -1), want[i]) << r.what;
    EXPECT_EQ(h.read_save(kDat, "pg", "video played", -1), r.refill ? 20 : 6) << r.what;
    EXPECT_EQ(h.read_save(kDat, "pg", "dc", -1), r.today + store::kDayOffset) << r.what;
  }
}

TEST(ShopDay, AFreshInstallOpensWithTheFullDayAndStoresTheDay) {
  Harness h({.day = 23});
  auto* shop = open_shop(h);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->available, game::kFullStock);
  EXPECT_EQ(h.gs().coin, 0);
  EXPECT_EQ(h.gs().play, 20);
  EXPECT_TRUE(h.drew("COIN: 0"));
  EXPECT_TRUE(h.drew("TERSEDIA :2 BUAH"));
  EXPECT_EQ(h.read_save(kDat, "pg", "dc", -1), 1023);
}

// Staying in the shop past midnight stores the new day without refilling, so a later visit
// that day does not refill either; the day after it does.
TEST(ShopDay, AVisitPastMidnightMovesTheDayOnWithoutARefill) {
  Harness h({.day = 14});
  h.write_save(kDat, "pg", "dc", 1013);
  h.write_save(kDat, "pg", "point0", 1);
  h.write_save(kDat, "pg", "video played", 5);
  auto* shop = open_shop(h);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->available[0], 3);       // the 14th after the 13th: refilled
  h.write_save(kDat, "pg", "point0", 0);  // sold out later that day
  h.backend().services().day = 15;
  h.step(120);
  h.key(eng::kKeyBack);
  ASSERT_EQ(h.screen(), "rm_menu");
  EXPECT_EQ(h.read_save(kDat, "pg", "dc", -1), 1015);
  EXPECT_EQ(h.read_save(kDat, "pg", "point0", -1), 0);
  shop = open_shop(h);
  EXPECT_EQ(shop->available[0], 0);
  h.key(eng::kKeyBack);
  h.backend().services().day = 16;
  shop = open_shop(h);
  EXPECT_EQ(shop->available[0], 3);
  EXPECT_EQ(h.gs().play, 20);
}

// Also with a panel open, which freezes the shop: a stale day would refill twice.
TEST(ShopDay, TheDayIsStoredWhenTheGameEndsInTheShop) {
  for (const bool panel_open : {false, true}) {
    Harness h({.day = 30});
    ASSERT_NE(open_shop(h), nullptr);
    if (panel_open) {
      ASSERT_TRUE(h.tap("obj_item1"));  // no coins
      ASSERT_TRUE(wait_panel(h));
      ASSERT_EQ(panel_text(h), "KOIN TIDAK CUKUP!");
    }
    h.backend().services().day = 31;
    h.rt().end_game();
    h.step();
    EXPECT_TRUE(h.rt().ended());
    EXPECT_EQ(h.read_save(kDat, "pg", "dc", -1), 1031) << "panel open " << panel_open;
  }
}

// A damaged file holding counts below zero: they count as none, and nothing the shop does
// writes a value below zero.
TEST(ShopDay, NegativeStoredCountsCountAsNone) {
  Harness h({.day = 8});
  write_dat(h,
            "[pg]\ncoin=-5\nvideo played=-3\npoint0=-2\npoint1=2\npoint2=3\npoint3=2\ndc=1008\n");
  h.write_save(kSave, "Hints", "Hint1", -4);
  auto* shop = open_shop(h);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(h.gs().coin, 0);
  EXPECT_EQ(h.gs().play, 0);
  EXPECT_EQ(shop->available[0], 0);
  EXPECT_TRUE(h.drew("COIN: 0"));
  EXPECT_TRUE(h.drew("TERSEDIA :0 BUAH"));
  EXPECT_TRUE(h.drew("DIMILIKI   :0 BUAH"));
  EXPECT_FALSE(h.drew("-"));
  ASSERT_TRUE(h.tap("obj_item1"));
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), "ITEM TIDAK TERSEDIA!MAINKAN BESOK UNTUK MENDAPATKANNYA!");
  answer(h, true);
  ASSERT_TRUE(h.tap("obj_item2"));
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), "KOIN TIDAK CUKUP!");
  answer(h, true);
  ASSERT_TRUE(h.tap("obj_play_video"));
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), "VIDEO TIDAK TERSEDIA! SILAHKAN COBA LAGI BESOK!");
  answer(h, true);
  EXPECT_EQ(h.read_save(kDat, "pg", "coin", 0), -5);  // untouched, not made worse
  EXPECT_EQ(h.read_save(kDat, "pg", "video played", 0), -3);
}

// Android and iOS get their own identifier from the content, test mode off; the desktop's
// stand-in needs no set-up.
TEST(ShopDay, OpeningSetsUpTheAdServiceWithThePlatformsIdentifier) {
  const game::AdIds& ids = game::ad_ids();
  EXPECT_FALSE(ids.android.empty());
  EXPECT_FALSE(ids.ios.empty());
  EXPECT_NE(ids.android, ids.ios);
  struct Row {
    eng::PlatformKind kind;
    std::string id;
  };
  for (const Row& r : {Row{eng::PlatformKind::Android, ids.android},
                       Row{eng::PlatformKind::Ios, ids.ios}, Row{eng::PlatformKind::Other, ""}}) {
    Harness h;
    h.backend().services().kind = r.kind;
    ASSERT_NE(open_shop(h), nullptr);
    EXPECT_EQ(h.backend().services().ads_game_id, r.id);
    EXPECT_EQ(h.backend().services().ads_test_mode, r.kind == eng::PlatformKind::Other);
  }
}

// The identifiers file: both texts, neither empty; anything else is named as the fault.
TEST(ShopDay, TheAdIdentifiersFileNeedsBothIdentifiers) {
  struct Row {
    const char* text;
    bool ok;
  };
  for (const Row& r :
       {Row{R"({"android_game_id": "1", "ios_game_id": "2"})", true},
        Row{R"({"android_game_id": "1"})", false},
        Row{R"({"android_game_id": "", "ios_game_id": "2"})", false},
        Row{R"({"android_game_id": 1, "ios_game_id": "2"})", false}, Row{"not json", false}}) {
    std::string why;
    EXPECT_EQ(game::parse_ad_ids(r.text, &why).has_value(), r.ok) << r.text;
    EXPECT_EQ(why.empty(), r.ok) << r.text;
  }
}

// The ribbon comes down in five frames, the box unrolls in ten with its sound as it passes
// 0.4, and then the buttons grow in.
TEST(ShopDay, TheBoxUnrollsBelowTheRibbonWithItsSound) {
  Harness h;
  h.start("rm_hint_shop");
  auto* shop = h.first<game::obj_hint_shop>();
  ASSERT_NE(shop, nullptr);
  int frames = 1, sound_at = -1;
  double scale_at_sound = -1;
  while (shop->scale < 1 && frames < 40) {
    h.step();
    ++frames;
    if (sound_at < 0 && h.playing("snd_unroll")) {
      sound_at = frames;
      scale_at_sound = shop->scale;
    }
  }
  EXPECT_EQ(frames, 15);
  EXPECT_NEAR(scale_at_sound, 0.5, 1e-9);  // played in the update after the draw that reached 0.4
  EXPECT_EQ(h.count("obj_play_video"), 0);
  h.step();
  EXPECT_EQ(h.count("obj_play_video"), 1);
  EXPECT_EQ(h.count("ShopItem"), 4);
  EXPECT_TRUE(h.drew("SHOP"));
  EXPECT_FALSE(h.drew("COIN:"));
  h.step(6);
  EXPECT_TRUE(h.drew("COIN: 0"));
  EXPECT_TRUE(h.drew("NORMAL HINT"));
}

}  // namespace
