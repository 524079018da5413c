#pragma once
// A whole recipe mixed into one buffer, and its conversion to 16-bit samples.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

// Exactly recipe.sample_count() samples. In a loop, whatever sounds past the end is
// added back from the start, so the last sample leads straight into the first.
std::vector<double> mix(const Recipe& recipe);

struct Pcm {
  std::vector<std::int16_t> samples;
  std::string error;  // set when there is nothing to scale (the mix is silent)
};

// Scales the mix so that its loudest sample sits at peak_dbfs.
Pcm to_pcm16(const std::vector<double>& mixed, double peak_dbfs);

// Sound length in logic frames at frame_rate, rounded up.
int length_frames(std::size_t samples, int rate, int frame_rate);

}  // namespace synth
