#pragma once
// What the shop's controller takes from the screen controller after one of the shop's Yes
// answers: the purchase of the item asked for, and the start of a rewarded video.
namespace game {
class ShopActions {
 public:
  virtual ~ShopActions() = default;
  virtual void purchase() = 0;
  // A video has been asked of the ad service for the shop; its completion pays once.
  virtual void video_started() = 0;
};
}  // namespace game
