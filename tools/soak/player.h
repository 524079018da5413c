#pragma once
// A random player: each call gives the script line of the next frame of play, aimed mostly at
// the live objects of the screen. Deterministic for a seed.
#include <array>
#include <random>
#include <string>

#include "engine/runtime.h"

namespace soak {

class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : rng_(seed) {}
  // The next line: "frame ..." with this frame's events (a bare "frame" when idle), or a
  // device change ("day N", "online 0|1", "ads ..."), which takes no frame.
  std::string next(const eng::Runtime& rt);
  // A screen to start on after the game has ended: any of them.
  std::string restart_line(const eng::Runtime& rt);

 private:
  struct Finger {
    bool down = false;
    int release_in = 0;                   // frames until it lifts
    double x = 0, y = 0, dx = 0, dy = 0;  // position and drag step per frame
  };
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  // A point on a live object (jittered around its drawn box), or anywhere.
  void aim(const eng::Runtime& rt, double* x, double* y);
  void gesture(const eng::Runtime& rt, std::string* line);
  void keys(std::string* line);

  std::mt19937 rng_;
  std::array<Finger, 5> fingers_{};
  int key_held_ = -1;
  int key_release_in_ = 0;
};

}  // namespace soak
