/*
 * Turns the lines of an instrument block into fields of an Instrument and supplies the partials a
 * timbre starts with. apply_setting picks the reader by the first word: keys with a count of their
 * own come first, then one shared check covers the keys that take a single value. The readers
 * return a message, empty on success, which goes up unchanged. The timbre must be set beforehand,
 * because it decides which settings are allowed. After an error the instrument may be half changed
 * and should be dropped.
 */
#include "tools/synth/instrument.h"

#include <cmath>
#include <map>

#include "tools/synth/lexer.h"

namespace synth {
namespace {

using Words = std::vector<std::string_view>;

// Splits at the colons and reads each piece as a number: "2.76:0.3" gives ratio 2.76, amplitude
// 0.3 and the default decay scale 1.0. Nothing is added to out on an error.
std::string read_partial(std::string_view word, std::vector<Partial>& out) {
  std::vector<double> fields;
  for (std::string_view rest = word;;) {
    auto colon = rest.find(':');
    auto v = parse_number(rest.substr(0, colon));
    if (!v || *v < 0.0) {
      // An empty list fails the count check below, so one message covers bad numbers and wrong
      // counts alike. "2:" ends here too, as the piece after the colon is empty.
      fields.clear();
      break;
    }
    fields.push_back(*v);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  if (fields.size() < 2 || fields.size() > 3 || fields[0] <= 0.0) {
    return "bad partial '" + std::string(word) +
           "': use ratio:amp or ratio:amp:decay_scale with numbers from 0";
  }
  out.push_back({fields[0], fields[1], fields.size() == 3 ? fields[2] : 1.0});
  return {};
}

std::string read_filter(std::string_view word, FilterMode& out) {
  static const std::map<std::string_view, FilterMode> kModes = {{"lowpass", FilterMode::lowpass},
                                                                {"bandpass", FilterMode::bandpass},
                                                                {"highpass", FilterMode::highpass}};
  auto it = kModes.find(word);
  if (it == kModes.end()) {
    return "unknown filter '" + std::string(word) + "' (lowpass, bandpass, highpass)";
  }
  out = it->second;
  return {};
}

std::string read_in_range(std::string_view word, std::string_view what, double lo, double hi,
                          double& out) {
  // The number is stored before its range is checked, so out holds the rejected value when the
  // range message is returned.
  if (std::string error = read_number(word, what, out); !error.empty()) return error;
  if (out < lo || out > hi) {
    return std::string(what) + " runs from " + format_number(lo) + " to " + format_number(hi);
  }
  return {};
}

// Settings that take two numbers: a rate in Hz and a depth.
std::string read_modulation(const Words& w, Instrument& in) {
  if (std::string error = check_count(w, 2, 2); !error.empty()) return error;
  bool vibrato = w[0] == "vibrato";
  std::string what(w[0]);
  // Both numbers are read into locals first, so a bad depth leaves the old rate in place too.
  double rate = 0.0;
  double depth = 0.0;
  std::string error = read_number_at_least(w[1], what + " rate", 0.0, rate);
  if (error.empty()) {
    // Vibrato depth is in cents and has no upper limit; flutter depth is a fraction up to 1.
    error = vibrato ? read_number_at_least(w[2], what + " depth", 0.0, depth)
                    : read_in_range(w[2], what + " depth", 0.0, 1.0, depth);
  }
  if (!error.empty()) return error;
  (vibrato ? in.vibrato_hz : in.flutter_hz) = rate;
  (vibrato ? in.vibrato_cents : in.flutter_depth) = depth;
  return {};
}

}  // namespace

std::optional<Timbre> timbre_named(std::string_view name) {
  static const std::map<std::string_view, Timbre> kTimbres = {{"sine", Timbre::sine},
                                                              {"bell", Timbre::bell},
                                                              {"pluck", Timbre::pluck},
                                                              {"noise", Timbre::noise}};
  auto it = kTimbres.find(name);
  if (it == kTimbres.end()) return std::nullopt;
  return it->second;
}

std::vector<Partial> default_partials(Timbre timbre) {
  switch (timbre) {
    case Timbre::bell:
      // Modes of a free bar (a metallophone key); the upper ones ring briefly.
      return {{1.0, 1.0, 1.0}, {2.756, 0.32, 0.45}, {5.404, 0.12, 0.25}, {8.933, 0.05, 0.15}};
    case Timbre::pluck: {
      // Harmonics falling off in level and dying faster the higher they are.
      std::vector<Partial> p;
      for (int k = 1; k <= 8; ++k) {
        // For k = 2 this gives amplitude 0.4 and decay scale 0.57, for k = 8 about 0.026 and 0.19.
        p.push_back({double(k), std::pow(0.8, k - 1) / k, 1.0 / std::pow(k, 0.8)});
      }
      return p;
    }
    case Timbre::sine:
      return {{1.0, 1.0, 1.0}};
    // Noise is not built from partials and gets the empty list below.
    case Timbre::noise:
      break;
  }
  return {};
}

std::string apply_setting(Instrument& in, const Words& w) {
  std::string_view key = w[0];
  const bool noise = in.timbre == Timbre::noise;
  if (key == "partials") {
    if (noise) return "a noise instrument has no partials";
    if (w.size() < 2) return "'partials' needs at least one ratio:amp";
    // The line replaces the timbre's defaults, or an earlier partials line, instead of adding to
    // them.
    in.partials.clear();
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (std::string error = read_partial(w[i], in.partials); !error.empty()) return error;
    }
    return {};
  }
  // These two take two values, so they must be handled before the check for one value below.
  if (key == "vibrato" || key == "flutter") return read_modulation(w, in);
  // Tested before the count, so a filter line in a pitched instrument is told about the timbre
  // first.
  if ((key == "filter" || key == "q") && !noise) return "only a noise instrument has a filter";
  // An unknown key with a wrong number of values gets the count message, since key names are
  // matched further down.
  if (std::string error = check_count(w, 1, 1); !error.empty()) return error;
  if (key == "filter") return read_filter(w[1], in.filter);
  if (key == "q") return read_in_range(w[1], key, 0.1, 50.0, in.q);
  if (key == "attack") return read_number_at_least(w[1], key, 0.0, in.attack_s);
  if (key == "decay") return read_number_at_least(w[1], key, 0.0, in.decay_s);
  if (key == "release") return read_number_at_least(w[1], key, 0.0, in.release_s);
  if (key == "detune") return read_number_at_least(w[1], key, 0.0, in.detune_cents);
  if (key == "sustain") return read_in_range(w[1], key, 0.0, 1.0, in.sustain);
  // No range is set: a negative number of semitones is accepted.
  if (key == "glide") return read_number(w[1], key, in.glide_semitones);
  if (key == "gain") {
    double db = 0.0;
    if (std::string error = read_number(w[1], key, db); !error.empty()) return error;
    // Decibels to an amplitude factor: 0 gives 1, -6 gives about 0.5, 20 gives 10.
    in.gain = std::pow(10.0, db / 20.0);
    return {};
  }
  return "unknown instrument setting '" + std::string(key) + "'";
}

}  // namespace synth
