// The build without an ad network: the desktop's video card stands in (see ad_network.h).
#include "platform/sdl/ad_network.h"

namespace sdl {
std::unique_ptr<AdNetwork> make_ad_network() { return nullptr; }
}  // namespace sdl
