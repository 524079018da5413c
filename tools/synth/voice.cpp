/*
 * Turns one note into samples. render_voice() sizes the buffer from the longest envelope, works
 * out a pitch factor per sample, fills the buffer with sine partials or filtered noise, and last
 * multiplies in flutter, velocity and gain. One Noise, seeded per call, feeds both the filtered
 * noise and the flutter, so the order of draws is part of the result.
 */
#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kLn1000 = 6.907755278982137;  // 60 dB as a natural-log amplitude ratio
constexpr double kSilentAfterDecays = 1.6;     // 1.6 decay times = 96 dB down
constexpr double kMaxPartialOfNyquist = 0.9;   // keep partials clear of aliasing

// Pitch factor per sample: glide over the note's length plus vibrato.
std::vector<double> pitch_bend(const Instrument& in, double length_s, int rate, std::size_t n) {
  std::vector<double> bend(n, 1.0);
  if (in.glide_semitones == 0.0 && in.vibrato_cents == 0.0) return bend;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    // The min holds the full bend after the note's end, so the release tail keeps the final pitch.
    // Halfway through, a 12-semitone glide gives 2^0.5, about 1.414.
    double semis = in.glide_semitones * std::min(t / length_s, 1.0);
    semis += in.vibrato_cents / 100.0 * std::sin(kTwoPi * in.vibrato_hz * t);
    bend[i] = std::exp2(semis / 12.0);
  }
  return bend;
}

// Smooth random wobble of the level, new targets flutter_hz times a second.
std::vector<double> flutter(const Instrument& in, int rate, std::size_t n, Noise& noise) {
  std::vector<double> level(n, 1.0);
  if (in.flutter_hz <= 0.0 || in.flutter_depth <= 0.0) return level;
  double span = rate / in.flutter_hz;
  double from = 0.5 + 0.5 * noise.uniform();
  double to = 0.5 + 0.5 * noise.uniform();
  double pos = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    // Subtracting span rather than resetting to 0 carries the fraction over: at 44100 Hz with 8 Hz
    // flutter, span is 5512.5, so pos 5513 continues from 0.5.
    if (pos >= span) {
      pos -= span;
      from = to;
      to = 0.5 + 0.5 * noise.uniform();
    }
    double x = 0.5 - 0.5 * std::cos(std::numbers::pi * pos / span);
    level[i] = 1.0 - in.flutter_depth + in.flutter_depth * (from + (to - from) * x);
    pos += 1.0;
  }
  return level;
}

void add_partials(const Instrument& in, double freq_hz, double length_s, int rate,
                  const std::vector<double>& bend, std::vector<double>& out) {
  // The aliasing test below uses the highest bend, so a partial that would cross the limit at any
  // moment is left out for the whole note. bend must not be empty.
  double max_bend = *std::max_element(bend.begin(), bend.end());
  std::vector<std::pair<double, double>> detune = {{0.0, 1.0}};
  if (in.detune_cents > 0.0) detune = {{-in.detune_cents / 2, 0.5}, {in.detune_cents / 2, 0.5}};
  for (const Partial& p : in.partials) {
    Envelope env(in, length_s, p.decay_scale);
    std::size_t n = std::min(out.size(), static_cast<std::size_t>(env.end_s() * rate) + 1);
    for (auto [cents, share] : detune) {
      double f = freq_hz * p.ratio * std::exp2(cents / 1200.0);
      if (f * max_bend >= kMaxPartialOfNyquist * rate / 2.0) continue;
      double phase = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        out[i] += p.amp * share * env.at(static_cast<double>(i) / rate) * std::sin(phase);
        // Phase is accumulated, not computed from the time, so a changing bend causes no jump in
        // the wave. The limit above keeps each step under 0.9 pi, so one subtraction is enough to
        // wrap.
        phase += kTwoPi * f * bend[i] / rate;
        if (phase > kTwoPi) phase -= kTwoPi;
      }
    }
  }
}

// White noise through a state-variable filter whose cutoff follows the pitch.
void add_noise(const Instrument& in, double freq_hz, double length_s, int rate,
               const std::vector<double>& bend, Noise& noise, std::vector<double>& out) {
  Envelope env(in, length_s);
  double k = 1.0 / in.q;
  double s1 = 0.0;
  double s2 = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // tan() grows without bound towards half the sample rate, so the cutoff stops short of it:
    // 19845 Hz at a rate of 44100.
    double fc = std::clamp(freq_hz * bend[i], 20.0, 0.45 * rate);
    double g = std::tan(std::numbers::pi * fc / rate);
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v0 = noise.uniform();
    double v3 = v0 - s2;
    double v1 = a1 * s1 + a2 * v3;
    double v2 = s2 + a2 * s1 + a3 * v3;
    s1 = 2.0 * v1 - s1;
    s2 = 2.0 * v2 - s2;
    double y = 0.0;
    switch (in.filter) {
      case FilterMode::lowpass:
        y = v2;
        break;
      case FilterMode::bandpass:
        y = k * v1;
        break;  // unit gain at the centre
      case FilterMode::highpass:
        y = v0 - k * v1 - v2;
        break;
    }
    out[i] += y * env.at(static_cast<double>(i) / rate);
  }
}

}  // namespace

Envelope::Envelope(const Instrument& in, double length_s, double decay_scale)
    : attack_s_(in.attack_s),
      decay_s_(in.decay_s * decay_scale),
      sustain_(in.sustain),
      release_s_(in.release_s),
      length_s_(length_s) {}

double Envelope::at(double t) const {
  if (t < 0.0) return 0.0;
  double level = 1.0;
  if (t < attack_s_) level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack_s_);
  if (decay_s_ > 0.0) {
    // The fall starts once the attack is over. With attack 0.01, decay 0.5 and sustain 0, the
    // level at 0.51 s is 0.001.
    double fall = std::exp(-kLn1000 * std::max(0.0, t - attack_s_) / decay_s_);
    level *= sustain_ + (1.0 - sustain_) * fall;
  }
  // The fade multiplies the level already reached, so a note that ends during its attack does not
  // jump. A release of 0 is silent at once.
  if (t >= length_s_) {
    double x = release_s_ > 0.0 ? (t - length_s_) / release_s_ : 1.0;
    if (x >= 1.0) return 0.0;
    level *= 0.5 + 0.5 * std::cos(std::numbers::pi * x);
  }
  return level;
}

// A note that decays to nothing can end before its length: attack 0.005, decay 0.5, length 2 and
// release 0.03 give min(2.03, 0.805) = 0.805 s.
double Envelope::end_s() const {
  double end = length_s_ + release_s_;
  if (decay_s_ > 0.0 && sustain_ == 0.0)
    end = std::min(end, attack_s_ + kSilentAfterDecays * decay_s_);
  return end;
}

std::uint64_t Noise::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Noise::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-52 - 1.0; }

std::vector<double> render_voice(const Instrument& in, double freq_hz, double length_s,
                                 double velocity, int rate, std::uint64_t seed) {
  double end_s = Envelope(in, length_s).end_s();
  // A decay_scale above 1 can make a partial outlast the unscaled envelope.
  for (const Partial& p : in.partials)
    end_s = std::max(end_s, Envelope(in, length_s, p.decay_scale).end_s());
  std::size_t n = static_cast<std::size_t>(std::ceil(end_s * rate)) + 1;
  Noise noise(seed);
  std::vector<double> out(n, 0.0);
  std::vector<double> bend = pitch_bend(in, length_s, rate, n);
  if (in.timbre == Timbre::noise) {
    add_noise(in, freq_hz, length_s, rate, bend, noise, out);
  } else {
    add_partials(in, freq_hz, length_s, rate, bend, out);
  }
  // Must come after add_noise(): both draw from the same generator, so swapping them would change
  // the output for a given seed.
  std::vector<double> wobble = flutter(in, rate, n, noise);
  double scale = velocity * in.gain;
  for (std::size_t i = 0; i < n; ++i) out[i] *= scale * wobble[i];
  return out;
}

}  // namespace synth
