#pragma once
// The device services on a real machine: clock, platform, network, links, haptics, the
// rewarded-video stand-in and entropy. A FakeDevice replaces the ones a script must
// control (day, network, ads, seed), as the headless backend's fakes do.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/services.h"
#include "platform/sdl/ad_network.h"
#include "platform/sdl/handles.h"

namespace sdl {

struct FakeDevice {
  unsigned seed = 1;
  int day = 1;
  bool online = true;
  eng::FakeVideo ads = eng::FakeVideo::Ready;
  eng::PlatformKind kind = eng::PlatformKind::Android;
};

class DeviceServices final : public eng::Services {
 public:
  DeviceServices(bool offline, std::vector<std::string> allowed_urls,
                 std::optional<FakeDevice> fake);
  ~DeviceServices() override;
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  int day_of_month() override;
  eng::PlatformKind platform_kind() override;
  bool is_online() override;
  void open_url(const std::string& url) override;
  void haptic(int effect) override;
  void ads_init(const std::string& game_id, bool test_mode) override;
  bool ads_can_show() override;
  void ads_show() override;
  unsigned entropy() override;
  // The loop returns once the game has ended, and main() with it; nothing more to do here.
  void end_program() override {}

  // Looks for a rumble device; otherwise the first haptic effect does, once.
  void open_haptics();

  // Where a fake device's video outcome goes (the runtime's async queue).
  std::function<void(eng::AsyncEvent)> post;
  // Opens the video stand-in on a real device.
  std::function<void()> show_video;

  // What a fake device was asked to do instead of doing it.
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  const std::vector<int>& haptics() const { return haptics_; }
  const std::string& ads_game_id() const { return ads_game_id_; }
  bool ads_test_mode() const { return ads_test_mode_; }
  // A real device whose random draws follow `seed`, so a recorded session replays as played.
  void fix_entropy(unsigned seed) {
    fixed_entropy_ = true;
    fake_entropy_.seed(seed);
  }
  // A script changing the fake device while the game runs; null on a real device.
  FakeDevice* fake() { return fake_ ? &*fake_ : nullptr; }

 private:
  bool offline_;
  std::vector<std::string> allowed_urls_;
  std::optional<FakeDevice> fake_;
  std::unique_ptr<AdNetwork> network_;  // a phone's ad SDK; none on the desktop
  eng::Random fake_entropy_;
  bool fixed_entropy_ = false;
  HapticPtr haptic_;
  bool haptic_tried_ = false;
  bool haptic_subsystem_ = false;
  std::vector<std::string> opened_urls_;
  std::vector<int> haptics_;
  std::string ads_game_id_;
  bool ads_test_mode_ = true;
};

// Linux: an interface that is up, not loopback, with an IPv4 or IPv6 address.
bool has_network_interface();

}  // namespace sdl
