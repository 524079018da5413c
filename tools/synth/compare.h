#pragma once
// How far an encoded sound is from the sound it was made from, by measures rather than by ear:
// the difference in loudness and the mean difference of their spectra.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct Pcm16 {
  std::vector<std::int16_t> samples;  // mono
  int rate = 0;
};

// A 16-bit PCM WAV file (mono, or the first channel of several). Error empty on success.
Pcm16 read_wav(const std::string& path, std::string* error);

struct SoundDifference {
  double reference_db = 0;   // loudness of the reference, dB below full scale (RMS)
  double loudness_db = 0;    // the other's loudness minus the reference's
  double spectrum_db = 0;    // mean log-spectral distance over the reference's audible frames
  double worst_band_db = 0;  // the largest mean difference of one of ten octave bands
};

// Both at the same rate; a length that differs by the encoder's padding is cut to the shorter.
SoundDifference compare_sounds(const Pcm16& reference, const Pcm16& other);

}  // namespace synth
