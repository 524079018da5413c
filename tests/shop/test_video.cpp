// Rewarded videos: the question, a coin for each video watched to its end within the day's
// allowance, nothing for a skipped one, the offline and no-video cases; a notice that comes
// twice or after the shop has gone; the free-hint button on the menu.
#include <gtest/gtest.h>

#include <string>

#include "shell/screens.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shop_test;

constexpr const char* kAsk =
    "APAKAH ANDA INGIN MEMUTAR VIDEO?#ANDA AKAN DIBERIKAN 1 BUAH COIN JIKA MENYELESAIKAN VIDEO.";
constexpr const char* kNoneLeft = "VIDEO TIDAK TERSEDIA! SILAHKAN COBA LAGI BESOK!";
constexpr const char* kPaid = "KAMU MENDAPATKAN 1 BUAH KOIN";

// Presses the video button and answers its question with Yes.
void watch(Harness& h) {
  ASSERT_TRUE(h.tap("obj_play_video"));
  ASSERT_TRUE(wait_panel(h));
  ASSERT_EQ(panel_text(h), kAsk);
  answer(h, true);
}

TEST(ShopVideo, TheLastVideoOfTheDayPaysACoinAndThenNoneIsLeft) {
  Harness h({.day = 6});
  h.write_save(kDat, "pg", "dc", 1006);
  h.write_save(kDat, "pg", "video played", 1);
  h.write_save(kDat, "pg", "coin", 2);
  ASSERT_NE(open_shop(h), nullptr);
  watch(h);
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), kPaid);
  EXPECT_EQ(h.backend().services().videos_shown, 1);
  EXPECT_EQ(h.gs().coin, 3);
  EXPECT_EQ(h.gs().play, 0);
  EXPECT_EQ(h.read_save(kDat, "pg", "coin", -1), 3);
  EXPECT_EQ(h.read_save(kDat, "pg", "video played", -1), 0);
  answer(h, true);
  EXPECT_TRUE(h.drew("COIN: 3"));
  ASSERT_TRUE(h.tap("obj_play_video"));
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), kNoneLeft);
  answer(h, true);
  EXPECT_EQ(h.backend().services().videos_shown, 1);
  EXPECT_EQ(h.gs().coin, 3);
}

TEST(ShopVideo, ASkippedVideoAndANoChangeNothing) {
  Harness h({.ads = eng::FakeVideo::Skip});
  ASSERT_NE(open_shop(h), nullptr);
  watch(h);
  h.step(30);
  EXPECT_EQ(h.backend().services().videos_shown, 1);
  EXPECT_EQ(h.count("obj_panel"), 0);
  ASSERT_TRUE(h.tap("obj_play_video"));
  answer(h, false);
  h.step(30);
  EXPECT_EQ(h.backend().services().videos_shown, 1);
  EXPECT_EQ(h.gs().coin, 0);
  EXPECT_EQ(h.gs().play, 20);
  EXPECT_FALSE(h.has_save(kDat, "pg", "coin"));
}

// Offline the button says so; with no video to show it does nothing at all, even with no
// allowance left.
TEST(ShopVideo, OfflineItSaysSoAndWithNoVideoItDoesNothing) {
  {
    Harness h({.online = false});
    ASSERT_NE(open_shop(h), nullptr);
    ASSERT_TRUE(h.tap("obj_play_video"));
    ASSERT_TRUE(wait_panel(h));
    EXPECT_EQ(panel_text(h), "PASTIKAN INTERNET TERSAMBUNG!");
  }
  Harness h({.ads = eng::FakeVideo::None});
  h.write_save(kDat, "pg", "video played", 0);
  h.write_save(kDat, "pg", "dc", 1001);
  ASSERT_NE(open_shop(h), nullptr);
  ASSERT_TRUE(h.tap("obj_play_video"));
  h.step(20);
  EXPECT_EQ(h.count("obj_panel"), 0);
}

// The question is answered Yes but the video went away meanwhile: nothing is shown.
TEST(ShopVideo, AVideoThatWentAwayBeforeTheYesIsNotShown) {
  Harness h;
  ASSERT_NE(open_shop(h), nullptr);
  ASSERT_TRUE(h.tap("obj_play_video"));
  ASSERT_TRUE(wait_panel(h));
  h.backend().services().ads = eng::FakeVideo::None;
  answer(h, true);
  h.step(20);
  EXPECT_EQ(h.backend().services().videos_shown, 0);
  EXPECT_EQ(h.count("obj_panel"), 0);
}

TEST(ShopVideo, ANoticeThatComesTwicePaysOnce) {
  Harness h;
  ASSERT_NE(open_shop(h), nullptr);
  watch(h);
  h.rt().post_async({eng::AsyncKind::VideoCompleted});  // the same video, told again
  ASSERT_TRUE(wait_panel(h));
  answer(h, true);
  h.rt().post_async({eng::AsyncKind::VideoCompleted});  // and again, with the shop running
  h.step(20);
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_EQ(h.gs().coin, 1);
  EXPECT_EQ(h.gs().play, 19);
  EXPECT_EQ(h.read_save(kDat, "pg", "coin", -1), 1);
}

// The ad network answers when it likes: a completion that arrives while a panel holds the
// shop still pays.
TEST(ShopVideo, ANoticeWhileAPanelIsOpenPays) {
  Harness h;
  ASSERT_NE(open_shop(h), nullptr);
  h.backend().services().post = [](eng::AsyncEvent) {};  // the answer comes later
  watch(h);
  ASSERT_TRUE(h.tap("obj_item1"));  // no coins yet
  ASSERT_TRUE(wait_panel(h));
  ASSERT_EQ(panel_text(h), "KOIN TIDAK CUKUP!");
  h.rt().post_async({eng::AsyncKind::VideoCompleted});
  h.step();
  EXPECT_EQ(h.gs().coin, 1);
  EXPECT_EQ(h.gs().play, 19);
  EXPECT_EQ(h.read_save(kDat, "pg", "coin", -1), 1);
  EXPECT_EQ(h.read_save(kDat, "pg", "video played", -1), 19);
  answer(h, true);
  ASSERT_TRUE(wait_panel(h));
  EXPECT_EQ(panel_text(h), kPaid);
}

// A video asked for in the shop whose notice arrives after the player has left: nothing is
// paid and nothing is lost, there or on a later visit.
TEST(ShopVideo, ANoticeAfterTheShopHasGonePaysNothingAndLosesNothing) {
  Harness h;
  ASSERT_NE(open_shop(h), nullptr);
  h.backend().services().post = [](eng::AsyncEvent) {};  // the ad service keeps its answer
  watch(h);
  EXPECT_EQ(h.backend().services().videos_shown, 1);
  h.key(eng::kKeyBack);
  ASSERT_EQ(h.screen(), "rm_menu");
  h.rt().post_async({eng::AsyncKind::VideoCompleted});
  h.step(20);
  EXPECT_EQ(h.count("obj_panel"), 0);
  ASSERT_NE(open_shop(h), nullptr);
  h.rt().post_async({eng::AsyncKind::VideoCompleted});
  h.step(20);
  EXPECT_EQ(h.count("obj_panel"), 0);
  EXPECT_EQ(h.gs().coin, 0);
  EXPECT_EQ(h.gs().play, 20);
}

TEST(ShopVideo, TheButtonBlinksItsLabelEveryTenFramesAndShowsItsTooltipWhilePressed) {
  Harness h;
  ASSERT_NE(open_shop(h), nullptr);
  auto* v = h.first<game::obj_play_video>();
  int changes = 0, last = v->blink;
  for (int i = 0; i < 40; ++i) {
    h.step();
    if (v->blink != last) ++changes, last = v->blink;
    if (v->blink == 1)
      EXPECT_TRUE(h.drew("PLAY VIDEO#FOR#FREE COIN!"));
    else
      EXPECT_FALSE(h.drew("PLAY VIDEO#FOR#FREE COIN!"));
  }
  EXPECT_EQ(changes, 4);
  h.press(v->x, v->y);
  EXPECT_TRUE(h.drew("Putar Video untuk mendapatkan koin!"));
}

TEST(GiftShop, OnlineItOpensTheShopAtOnceAndOfflineItSaysSo) {
  Harness off({.online = false});
  off.start("rm_menu");
  off.step(20);
  ASSERT_TRUE(off.tap("obj_giftShop"));
  ASSERT_TRUE(wait_panel(off));
  EXPECT_EQ(panel_text(off), "PASTIKAN INTERNET TERSAMBUNG!");
  EXPECT_EQ(off.screen(), "rm_menu");

  Harness h;
  h.start("rm_menu");
  h.step(20);
  auto* b = h.find("obj_giftShop");
  ASSERT_NE(b, nullptr);
  h.press(b->x, b->y);
  h.backend().input().touch_up(0, b->x, b->y);
  h.step();
  EXPECT_EQ(h.screen(), "rm_hint_shop");  // no fade on the way
  EXPECT_EQ(h.count("obj_fade"), 0);
}

}  // namespace
