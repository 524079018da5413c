/*
 * Renders a recipe's notes one by one, adds them into a buffer of fixed length and scales the sum
 * to 16 bits. mix sets no limit on level, so overlapping notes may pass full scale; to_pcm16 then
 * needs the whole mix, since one peak sets the scale for all samples.
 */
#include "tools/synth/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/voice.h"

namespace synth {
namespace {

constexpr double kEndFadeS = 0.003;  // a one-shot cut mid-tail must not click
constexpr double kSilence = 1e-9;

}  // namespace

std::vector<double> mix(const Recipe& recipe) {
  const std::size_t total = recipe.sample_count();
  std::vector<double> out(total, 0.0);
  if (total == 0) return out;
  const double spb = recipe.seconds_per_beat();
  for (std::size_t index = 0; index < recipe.notes.size(); ++index) {
    const Note& note = recipe.notes[index];
    // Each note draws its own noise, so adding a note leaves the others unchanged.
    Noise seeder(recipe.seed * 0x100000001B3ull + index);
    std::vector<double> voice =
        render_voice(recipe.instruments[note.instrument], midi_to_hz(note.pitch),
                     note.length_beats * spb, note.velocity, recipe.rate, seeder.next());
    // At 0.5 s per beat and 44100 Hz, beat 1.5 starts at sample 33075.
    auto start = static_cast<std::size_t>(std::llround(note.start_beats * spb * recipe.rate));
    if (recipe.is_loop()) {
      // The remainder lets a tail longer than the loop wrap round more than once.
      for (std::size_t i = 0; i < voice.size(); ++i) out[(start + i) % total] += voice[i];
    } else {
      // The inner min keeps the subtraction from wrapping when rounding puts the start past the
      // end.
      std::size_t n = std::min(voice.size(), total - std::min(start, total));
      for (std::size_t i = 0; i < n; ++i) out[start + i] += voice[i];
    }
  }
  if (!recipe.is_loop()) {
    auto fade = std::min(total, static_cast<std::size_t>(kEndFadeS * recipe.rate));
    for (std::size_t i = 0; i < fade; ++i) {
      // Runs up to exactly 1, so the last sample is multiplied by 0.
      double x = static_cast<double>(i + 1) / static_cast<double>(fade);
      out[total - fade + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * x);
    }
  }
  return out;
}

Pcm to_pcm16(const std::vector<double>& mixed, double peak_dbfs) {
  double peak = 0.0;
  for (double s : mixed) peak = std::max(peak, std::abs(s));
  // A peak this small would make the division below blow up.
  if (peak < kSilence) return {{}, "the sound is silent"};
  double scale = std::pow(10.0, peak_dbfs / 20.0) * 32767.0 / peak;
  Pcm pcm;
  pcm.samples.reserve(mixed.size());
  for (double s : mixed) {
    pcm.samples.push_back(
        static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
  }
  return pcm;
}

int length_frames(std::size_t samples, int rate, int frame_rate) {
  auto r = static_cast<std::size_t>(rate);
  // Adding r - 1 rounds up: at 44100 Hz and 60 frames, 44100 samples make 60 frames and 44101 make
  // 61.
  return static_cast<int>((samples * static_cast<std::size_t>(frame_rate) + r - 1) / r);
}

}  // namespace synth
