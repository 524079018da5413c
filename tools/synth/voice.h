#pragma once
// One note of one instrument, rendered from its start until it falls silent.
#include <cstdint>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

// Level over time: a smooth rise over attack, an exponential fall towards sustain
// (decay is the time to fall 60 dB), and a smooth fade over release after the note ends.
class Envelope {
 public:
  Envelope(const Instrument& in, double length_s, double decay_scale = 1.0);
  double at(double t) const;
  double end_s() const;  // from here on the level is silent

 private:
  double attack_s_;
  double decay_s_;
  double sustain_;
  double release_s_;
  double length_s_;
};

std::vector<double> render_voice(const Instrument& in, double freq_hz, double length_s,
                                 double velocity, int rate, std::uint64_t seed);

// Deterministic noise source (SplitMix64), so every bake gives the same bytes.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // in [-1, 1)

 private:
  std::uint64_t state_;
};

}  // namespace synth
