/*
 * Connects the runtime to fake devices and lets a fake video report its outcome at once through
 * the runtime's async queue.
 */
#include "platform/headless/headless.h"

#include <cstdio>
#include <cstdlib>

namespace headless {

void FakeServices::ads_show() {
  // An empty post would throw when called, so nothing is counted or reported before the
  // constructor sets it.
  if (ads == eng::FakeVideo::None || !post) return;
  ++videos_shown;
  post({ads == eng::FakeVideo::Skip ? eng::AsyncKind::VideoSkipped
                                    : eng::AsyncKind::VideoCompleted});
}

Backend::Backend(const Options& options, const std::function<void(eng::Runtime&)>& setup) {
  std::string error;
  if (!assets_.load(options.asset_dir, &error)) {
    std::fprintf(stderr, "kuis-gambar: cannot load assets: %s\n", error.c_str());
    std::exit(2);
  }
  services_.day = options.day;
  services_.online = options.online;
  services_.ads = options.ads;
  services_.seed_source.seed(options.seed);
  eng::Platform platform{&canvas_, &sound_, &services_, &assets_, options.save_dir};
  runtime_ = std::make_unique<eng::Runtime>(platform);
  runtime_->random().seed(options.seed);
  // Needs the runtime to exist, and comes before setup so the game can already show videos there.
  services_.post = [this](eng::AsyncEvent e) { runtime_->post_async(e); };
  setup(*runtime_);
}

Backend::~Backend() = default;

}  // namespace headless
