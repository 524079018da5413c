#pragma once
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }
  // Uniform whole number from 0 to n inclusive.
  int irandom(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(gen_);
  }
  int irandom_range(int lo, int hi) { return lo + irandom(hi - lo); }

 private:
  std::mt19937 gen_;
};

}  // namespace eng
