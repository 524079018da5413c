#pragma once
// The shop's controller takes the purchase the controller hands over after a "buy" Yes.
namespace game {
class PurchaseHandler {
 public:
  virtual ~PurchaseHandler() = default;
  virtual void purchase() = 0;
};
}  // namespace game
