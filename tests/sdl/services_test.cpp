// The device services: only the game's own addresses open, offline wins over everything,
// and a scripted device answers as the headless fakes do.
#include "platform/sdl/services.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <vector>

namespace {

using sdl::DeviceServices;
using sdl::FakeDevice;

std::vector<std::string> allowed() {
  return {"https://example.org/kirim-soal", "https://example.org/kuisgambar"};
}

// An address has to equal one on the list: the one ending in /../x begins with an allowed address
// and is still refused. The record keeps the order of the calls, so kuisgambar comes first
// although allowed() lists it second.
TEST(DeviceServicesTest, OnlyTheGamesOwnAddressesAreOpened) {
  DeviceServices s(false, allowed(), FakeDevice{});
  for (const std::string& url : {std::string("https://example.org/kuisgambar"),
                                 std::string("https://example.org/kuisgambar/../x"),
                                 std::string("https://example.org/kirim-soal"),
                                 std::string("file:///etc/passwd"), std::string("")})
    s.open_url(url);
  EXPECT_EQ(s.opened_urls(), (std::vector<std::string>{"https://example.org/kuisgambar",
                                                       "https://example.org/kirim-soal"}));
}

TEST(DeviceServicesTest, AScriptedDeviceAnswersAsScripted) {
  struct Row {
    const char* what;
    // The option passed to DeviceServices, apart from the third value of the script, which turns
    // the scripted network on or off.
    bool offline;
    FakeDevice fake;
    bool online, can_show;
    // Empty when ads_show() is to post nothing.
    std::optional<eng::AsyncKind> outcome;
  };
  // The last two rows are offline, one by the script and one by the option. is_online() is false
  // in both, yet the video still completes, since on a scripted device the script's last value
  // decides that.
  const std::vector<Row> rows{
      {"ready",
       false,
       {7, 14, true, eng::FakeVideo::Ready},
       true,
       true,
       eng::AsyncKind::VideoCompleted},
      {"skipped",
       false,
       {7, 14, true, eng::FakeVideo::Skip},
       true,
       true,
       eng::AsyncKind::VideoSkipped},
      {"no video", false, {7, 14, true, eng::FakeVideo::None}, true, false, std::nullopt},
      {"network off",
       false,
       {7, 14, false, eng::FakeVideo::Ready},
       false,
       true,
       eng::AsyncKind::VideoCompleted},
      {"offline option",
       true,
       {7, 14, true, eng::FakeVideo::Ready},
       false,
       true,
       eng::AsyncKind::VideoCompleted},
  };
  for (const Row& r : rows) {
    DeviceServices s(r.offline, allowed(), r.fake);
    std::vector<eng::AsyncEvent> posted;
    s.post = [&](eng::AsyncEvent e) { posted.push_back(e); };
    EXPECT_EQ(s.day_of_month(), 14) << r.what;
    EXPECT_EQ(s.platform_kind(), eng::PlatformKind::Android) << r.what;
    EXPECT_EQ(s.is_online(), r.online) << r.what;
    EXPECT_EQ(s.ads_can_show(), r.can_show) << r.what;
    s.ads_show();
    // ASSERT because posted[0] is read next. The count is taken as soon as ads_show() returns, so
    // the outcome has to be posted within the call.
    ASSERT_EQ(posted.size(), r.outcome ? 1u : 0u) << r.what;
    if (r.outcome) {
      EXPECT_EQ(posted[0].kind, *r.outcome) << r.what;
    }
  }
  // The same seed gives the same entropy, so scripted runs repeat.
  DeviceServices a(false, allowed(), FakeDevice{42}), b(false, allowed(), FakeDevice{42});
  EXPECT_EQ(a.entropy(), b.entropy());
}

TEST(DeviceServicesTest, ARealDeviceReadsTheClockAndItsPlatform) {
  // No FakeDevice means the real device.
  DeviceServices s(false, allowed(), std::nullopt);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(s.day_of_month(), local.tm_mday);
  EXPECT_EQ(s.platform_kind(), eng::PlatformKind::Other);
  // Compared with the machine's own state, so the test needs no network.
  EXPECT_EQ(s.is_online(), sdl::has_network_interface());
  EXPECT_EQ(s.ads_can_show(), s.is_online());
  // The option wins over the machine's interfaces, and on a real device it rules out the video
  // too, unlike in the scripted rows.
  DeviceServices offline(true, allowed(), std::nullopt);
  EXPECT_FALSE(offline.is_online());
  EXPECT_FALSE(offline.ads_can_show());
  // Without a window a real device opens the video card through the backend.
  int shown = 0;
  s.show_video = [&] { ++shown; };
  s.ads_show();
  // One call when a video can be shown and none otherwise, whichever holds on this machine.
  EXPECT_EQ(shown, s.ads_can_show() ? 1 : 0);
}

}  // namespace
