/*
 * Answers the game's questions about the device and carries out its requests for links, rumble and
 * video ads. Most calls look for a fake device first, which supplies scripted values or records
 * the request, and only then turn to SDL, the system, the browser or the ad network. Where there
 * is no ad network, a video request goes to the show_video callback; a fake outcome comes back
 * through post. Either callback may be unset, and a request that needs it is then dropped.
 */
#include "platform/sdl/services.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

#ifdef __EMSCRIPTEN__
#include "platform/sdl/web.h"
#elif defined(__linux__) && !defined(__ANDROID__)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace sdl {

bool has_network_interface() {
#ifdef __EMSCRIPTEN__
  return web::online();
#elif defined(__linux__) && !defined(__ANDROID__)
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    // An entry may carry no address at all, so the pointer is tested before the family is read
    // through it.
    if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    int family = i->ifa_addr->sa_family;
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return found;
#else
  return true;
#endif
}

// The initialisers read fake_, not the parameter, which has been moved from by then; this relies
// on fake_ being declared before network_ and fake_entropy_.
DeviceServices::DeviceServices(bool offline, std::vector<std::string> allowed_urls,
                               std::optional<FakeDevice> fake)
    : offline_(offline),
      allowed_urls_(std::move(allowed_urls)),
      fake_(std::move(fake)),
      network_(fake_ ? nullptr : make_ad_network()),
      fake_entropy_(fake_ ? fake_->seed : 1) {}

DeviceServices::~DeviceServices() {
  // The device has to be closed before its subsystem shuts down; left to the member's own
  // destructor, it would close afterwards.
  haptic_.reset();
  if (haptic_subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

int DeviceServices::day_of_month() {
  if (fake_) return fake_->day;
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local.tm_mday;
}

eng::PlatformKind DeviceServices::platform_kind() {
  if (fake_) return fake_->kind;
  const char* p = SDL_GetPlatform();
  if (std::strcmp(p, "Android") == 0) return eng::PlatformKind::Android;
  if (std::strcmp(p, "iOS") == 0) return eng::PlatformKind::Ios;
  return eng::PlatformKind::Other;
}

bool DeviceServices::is_online() {
  // Tested before the fake device, so the offline switch wins even over a fake set to online.
  if (offline_) return false;
  if (fake_) return fake_->online;
  // Phones keep their own connection state; the ad network and the browser cope offline.
  if (platform_kind() != eng::PlatformKind::Other) return true;
  return has_network_interface();
}

void DeviceServices::open_url(const std::string& url) {
  // The whole address must match an entry exactly, and a fake device records only addresses that
  // pass.
  if (std::find(allowed_urls_.begin(), allowed_urls_.end(), url) == allowed_urls_.end()) {
    std::fprintf(stderr, "kuis-gambar: not opening %s: not one of the game's addresses\n",
                 url.c_str());
    return;
  }
  if (fake_) {
    opened_urls_.push_back(url);
    return;
  }
#ifdef __EMSCRIPTEN__
  web::open_url(url);
  return;
#endif
  if (SDL_OpenURL(url.c_str()) != 0)
    std::fprintf(stderr, "kuis-gambar: cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

void DeviceServices::open_haptics() {
  if (haptic_tried_) return;
  // Set before the attempt, so a machine without rumble is probed once and not at every effect.
  haptic_tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  haptic_subsystem_ = true;
  if (SDL_NumHaptics() > 0) haptic_.reset(SDL_HapticOpen(0));
  if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
}

void DeviceServices::haptic(int effect) {
  if (fake_) {
    haptics_.push_back(effect);
    return;
  }
#ifdef __EMSCRIPTEN__
  web::vibrate(25);
  return;
#endif
  open_haptics();
  // Every effect the game asks for is a key click: short and light.
  if (haptic_) SDL_HapticRumblePlay(haptic_.get(), 0.4f, 25);
}

void DeviceServices::ads_init(const std::string& game_id, bool test_mode) {
  ads_game_id_ = game_id;
  ads_test_mode_ = test_mode;
  if (network_) network_->init(game_id, test_mode);
}

bool DeviceServices::ads_can_show() {
  if (fake_) return fake_->ads != eng::FakeVideo::None;
  if (network_) return network_->can_show();
  return is_online();  // the desktop card needs nothing more
}

void DeviceServices::ads_show() {
  if (fake_ && fake_->ads == eng::FakeVideo::Card) {
    if (show_video) show_video();
    return;
  }
  // With Skip the game hears VideoSkipped at once, with Ready VideoCompleted; None posts nothing.
  if (fake_) {
    if (fake_->ads == eng::FakeVideo::None || !post) return;
    post({fake_->ads == eng::FakeVideo::Skip ? eng::AsyncKind::VideoSkipped
                                             : eng::AsyncKind::VideoCompleted});
    return;
  }
  if (network_) {
    network_->show();
    return;
  }
  if (ads_can_show() && show_video) show_video();
}

unsigned DeviceServices::entropy() {
  // Fake devices and fixed-entropy sessions draw from the same seeded generator, so equal seeds
  // give equal sequences.
  if (fake_ || fixed_entropy_) return static_cast<unsigned>(fake_entropy_.irandom(0x7fffffff));
  return std::random_device{}();
}

}  // namespace sdl
