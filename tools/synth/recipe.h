#pragma once
// A sound recipe: instruments, the notes they play, and how long the result is.
// Instrument times are in seconds; note times are in beats of the recipe's tempo.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// sine, bell and pluck are sums of partials; noise is filtered white noise whose
// filter follows the note's pitch.
enum class Timbre { sine, bell, pluck, noise };
enum class FilterMode { lowpass, bandpass, highpass };

struct Partial {
  double ratio = 1.0;  // frequency, relative to the note's pitch
  double amp = 1.0;
  double decay_scale = 1.0;  // multiplies the instrument's decay: high modes die sooner
};

struct Instrument {
  std::string name;
  Timbre timbre = Timbre::sine;
  double attack_s = 0.005;
  double decay_s = 0.0;  // time to fall 60 dB towards sustain; 0 holds full level
  double sustain = 0.0;
  double release_s = 0.03;
  double gain = 1.0;  // linear
  std::vector<Partial> partials;
  double detune_cents = 0.0;  // two voices, this far apart, for a slow beating
  double vibrato_hz = 0.0;
  double vibrato_cents = 0.0;
  double glide_semitones = 0.0;  // pitch bend over the note's length
  FilterMode filter = FilterMode::bandpass;
  double q = 0.707;
  double flutter_hz = 0.0;  // random amplitude wobble (paper rustle)
  double flutter_depth = 0.0;
};

struct Note {
  int instrument = 0;
  double pitch = 69.0;  // MIDI note number, fractional allowed
  double start_beats = 0.0;
  double length_beats = 1.0;
  double velocity = 1.0;
  int line = 0;  // where the recipe placed it, for messages
};

struct Recipe {
  int rate = 44100;
  double tempo_bpm = 60.0;
  double length_beats = 0.0;  // a one-shot sound, or
  double loop_beats = 0.0;    // a loop: tails past the end wrap onto the start
  double peak_dbfs = -6.0;
  std::uint64_t seed = 1;
  std::vector<Instrument> instruments;
  std::vector<Note> notes;

  bool is_loop() const { return loop_beats > 0.0; }
  double seconds_per_beat() const { return 60.0 / tempo_bpm; }
  std::size_t sample_count() const;
};

struct ParseResult {
  std::optional<Recipe> recipe;
  std::string error;  // "file:line: message" when recipe is empty
};

ParseResult parse_recipe(std::string_view text, std::string_view file_name);
ParseResult load_recipe(const std::filesystem::path& path);

double midi_to_hz(double midi);

}  // namespace synth
