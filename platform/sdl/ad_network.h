#pragma once
// Where a phone build plugs in its ad network's SDK for rewarded videos.
//
// This build has none: make_ad_network() returns nothing, and on the desktop the video card
// (ad_card.h) stands in. A phone build compiles its own file in place of ad_network_none.cpp
// (CMake: -DKG_AD_NETWORK_SOURCE=path/to/ad_network_android.cpp), one that wraps the SDK:
// - init() receives the game identifier for the running platform, which the shop takes from
//   content/ads.json (identifiers are configuration, never written in code), and test mode;
// - can_show() asks the SDK whether a rewarded video is loaded and may be shown now;
// - show() starts it.
// The SDK answers on a thread of its own. Its callbacks call report_video_outcome(), which
// hands the outcome to the game's thread through SDL's event queue, between two frames:
// VideoCompleted only for a video watched to its end, VideoSkipped for one closed early,
// failed or never loaded. One show is answered at most once; the shop pays once in any case.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/services.h"

namespace sdl {

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void init(const std::string& game_id, bool test_mode) = 0;
  virtual bool can_show() = 0;
  virtual void show() = 0;
};

// The platform's ad network, or nothing when the build has none.
std::unique_ptr<AdNetwork> make_ad_network();

// Safe from any thread: queues a video's outcome for the game.
void report_video_outcome(eng::AsyncKind kind);
// The SDL event type that carries those outcomes (its code is the AsyncKind).
Uint32 video_outcome_event();

}  // namespace sdl
