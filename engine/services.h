#pragma once
// What the game asks of the device. Phones have real ones; the desktop and the headless
// backend have stand-ins that behave as the real ones would.
#include <string>

namespace eng {

enum class PlatformKind { Android, Ios, Other };

enum class AsyncKind { VideoCompleted, VideoSkipped };
struct AsyncEvent {
  AsyncKind kind;
};

// What a stand-in device's rewarded videos do, on either backend: watched to the end, none to
// be had, closed early, or shown on the desktop's video card for the player to watch or close
// (with no window there is no card, and the video is watched at once).
enum class FakeVideo { Ready, None, Skip, Card };

class Services {
 public:
  virtual ~Services() = default;
  virtual int day_of_month() = 0;  // 1..31, device clock
  virtual PlatformKind platform_kind() = 0;
  virtual bool is_online() = 0;
  virtual void open_url(const std::string& url) = 0;
  virtual void haptic(int effect) = 0;
  // Rewarded video. The outcome arrives later as an AsyncEvent, between frames: completed
  // only for a video watched to its end. On a phone the ad network's SDK answers (plugged in
  // behind platform/sdl/ad_network.h), on the desktop the video card, headless a scripted fake.
  virtual void ads_init(const std::string& game_id, bool test_mode) = 0;
  virtual bool ads_can_show() = 0;
  virtual void ads_show() = 0;
  // A fresh, unpredictable seed for the random source (the headless fake is seeded itself,
  // so scripted runs repeat).
  virtual unsigned entropy() = 0;
  // The game has ended (the exit question's Yes): the program closes.
  virtual void end_program() = 0;
};

}  // namespace eng
