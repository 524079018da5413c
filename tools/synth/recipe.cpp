/*
 * Turns recipe text into a Recipe, or into one error of the form "file:line: message". The parser
 * takes a line at a time, and the open block decides how it is read: an open instrument takes it
 * as a setting, an open pattern accepts notes. note, seq and play append to the pattern's list or
 * to the recipe's own, so patterns are unrolled into plain notes as they are read, and names must
 * be defined before they are used. The first failure ends the parse; what depends on the whole
 * text is checked at the end.
 */
#include "tools/synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/synth/instrument.h"
#include "tools/synth/lexer.h"

namespace synth {
namespace {

using Words = std::vector<std::string_view>;

// The message in header spells both rate limits out as text, so it must change along with them.
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 96000;
constexpr double kMaxSeconds = 600.0;
constexpr int kMaxRepeat = 10000;

// A named run of notes whose start beats count from the pattern's own beginning. The line is that
// of its opening, for the message about a missing 'end'.
struct Pattern {
  std::string name;
  int line = 0;
  std::vector<Note> notes;
};

// Holds the state of one parse and serves for one text, since run moves the recipe out. The
// methods that return bool share a rule: false means error_ is set and parsing must stop.
class Parser {
 public:
  explicit Parser(std::string_view file) : file_(file) {}

  ParseResult run(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      // Blank and comment lines are counted too, so the numbers match what an editor shows.
      ++line_;
      Words words = split_words(text.substr(pos, end - pos));
      // Skipping lines without words also guarantees the w[0] that the statement methods read
      // unchecked.
      if (!words.empty() && !statement(words)) return {std::nullopt, error_};
      pos = end + 1;
    }
    if (!finish()) return {std::nullopt, error_};
    return {std::move(recipe_), {}};
  }

 private:
  // Returns false so that a caller can report and leave in one statement. The message uses line_
  // as it is now, which is why finish moves line_ before it calls this.
  bool fail(const std::string& message) {
    error_ = file_ + ":" + std::to_string(line_) + ": " + message;
    return false;
  }

  // Turns a helper's message into a failure at the current line.
  bool ok(const std::string& error) { return error.empty() || fail(error); }

  bool count(const Words& w, std::size_t min, std::size_t max) {
    return ok(check_count(w, min, max));
  }
  bool number(std::string_view word, std::string_view what, double& out) {
    return ok(read_number(word, what, out));
  }
  bool number_at_least(std::string_view word, std::string_view what, double min, double& out) {
    return ok(read_number_at_least(word, what, min, out));
  }

  bool statement(const Words& w) {
    // Must come first: while an instrument is open, even a line starting with "note" is read as a
    // setting.
    if (instrument_) return instrument_setting(w);
    std::string_view key = w[0];
    // These three may stand inside a pattern or outside; target decides where their notes go.
    if (key == "note") return note(w, target());
    if (key == "seq") return seq(w, target());
    if (key == "play") return play(w, target());
    // The 'end' of an instrument is taken by instrument_setting, so this one can close nothing but
    // a pattern.
    if (key == "end") {
      if (!pattern_) return fail("'end' without an open instrument or pattern");
      if (!count(w, 0, 0)) return false;
      // The pattern becomes known by name at its 'end'. It can therefore play patterns closed
      // earlier but not itself, and unrolling cannot run in a circle.
      patterns_[pattern_->name] = std::move(*pattern_);
      pattern_.reset();
      return true;
    }
    if (pattern_) return fail("only note, seq, play and end may stand inside a pattern");
    if (key == "instrument") return begin_instrument(w);
    if (key == "pattern") {
      if (!count(w, 1, 1)) return false;
      if (patterns_.contains(std::string(w[1]))) {
        return fail("pattern '" + std::string(w[1]) + "' is defined twice");
      }
      pattern_ = Pattern{std::string(w[1]), line_, {}};
      return true;
    }
    return header(w);
  }

  bool header(const Words& w) {
    std::string_view key = w[0];
    // The name is checked before the values are counted, so a misspelled statement is reported as
    // unknown, whatever follows it.
    if (key != "rate" && key != "tempo" && key != "length" && key != "loop" && key != "peak" &&
        key != "seed") {
      return fail("unknown statement '" + std::string(key) + "'");
    }
    if (!count(w, 1, 1)) return false;
    double v = 0.0;
    if (!number(w[1], key, v)) return false;
    if (key == "rate") {
      // Tested while still a double, so the cast to int below cannot overflow or drop a fraction.
      if (v != std::floor(v) || v < kMinRate || v > kMaxRate) {
        return fail("rate must be a whole number from 8000 to 96000");
      }
      recipe_.rate = static_cast<int>(v);
    } else if (key == "tempo") {
      if (v <= 0.0) return fail("tempo must be above 0");
      recipe_.tempo_bpm = v;
    } else if (key == "length" || key == "loop") {
      if (v <= 0.0) return fail(std::string(key) + " must be above 0");
      // Zero stands for "not given". As accepted values are above 0, this catches a second line of
      // either kind, a repeated 'length' included.
      if (recipe_.length_beats > 0.0 || recipe_.loop_beats > 0.0) {
        return fail("a recipe has one 'length' or one 'loop', not both");
      }
      (key == "loop" ? recipe_.loop_beats : recipe_.length_beats) = v;
    } else if (key == "peak") {
      if (v > 0.0) return fail("peak is in dBFS and cannot be above 0");
      recipe_.peak_dbfs = v;
    } else {
      // The seed passes through a double, which holds whole numbers exactly up to 2^53.
      if (v < 0.0 || v != std::floor(v)) return fail("seed must be a whole number");
      recipe_.seed = static_cast<std::uint64_t>(v);
    }
    return true;
  }

  bool begin_instrument(const Words& w) {
    if (!count(w, 2, 2)) return false;
    Instrument inst;
    inst.name = std::string(w[1]);
    if (find_instrument(inst.name) >= 0) {
      return fail("instrument '" + inst.name + "' is defined twice");
    }
    auto timbre = timbre_named(w[2]);
    if (!timbre) {
      return fail("unknown timbre '" + std::string(w[2]) + "' (sine, bell, pluck, noise)");
    }
    inst.timbre = *timbre;
    // The defaults go in before the block's lines are read, so that a 'partials' line can replace
    // them.
    inst.partials = default_partials(inst.timbre);
    instrument_ = std::move(inst);
    block_line_ = line_;
    return true;
  }

  bool instrument_setting(const Words& w) {
    if (w[0] != "end") return ok(apply_setting(*instrument_, w));
    if (!count(w, 0, 0)) return false;
    // Notes refer to an instrument by its position here, so the order must stay as it is. An
    // instrument can be used once its 'end' has been read.
    recipe_.instruments.push_back(std::move(*instrument_));
    instrument_.reset();
    return true;
  }

  // Positional words and key=value options, with only the allowed keys.
  bool options(const Words& w, std::initializer_list<std::string_view> allowed, Words& positional,
               std::map<std::string_view, double>& values) {
    // Starts at 1 to pass over the keyword. Options may stand anywhere among the positional words;
    // when one is given twice, the last value wins. The keys are views into the line and must not
    // outlive it.
    for (std::size_t i = 1; i < w.size(); ++i) {
      auto opt = split_option(w[i]);
      if (!opt) {
        positional.push_back(w[i]);
        continue;
      }
      if (std::find(allowed.begin(), allowed.end(), opt->key) == allowed.end()) {
        return fail("'" + std::string(w[0]) + "' has no option '" + std::string(opt->key) + "'");
      }
      double v = 0.0;
      if (!number(opt->value, opt->key, v)) return false;
      values[opt->key] = v;
    }
    return true;
  }

  int find_instrument(std::string_view name) const {
    for (std::size_t i = 0; i < recipe_.instruments.size(); ++i) {
      if (recipe_.instruments[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }

  bool instrument_index(std::string_view name, int& out) {
    out = find_instrument(name);
    if (out < 0) return fail("unknown instrument '" + std::string(name) + "'");
    return true;
  }

  bool pitches(std::string_view word, std::vector<double>& out) {
    // "C4,E4,G4" gives three pitches. An empty piece between two commas fails as an unknown pitch,
    // while a comma at the very end just ends the loop.
    while (!word.empty()) {
      auto comma = word.find(',');
      std::string_view one = word.substr(0, comma);
      auto p = parse_pitch(one);
      if (!p) return fail("unknown pitch '" + std::string(one) + "' (like C4, F#5, Bb3, 440hz)");
      out.push_back(*p);
      if (comma == std::string_view::npos) break;
      word.remove_prefix(comma + 1);
    }
    // Reached with an empty word, as when a seq token is nothing but "@0.5".
    if (out.empty()) return fail("expected a pitch");
    return true;
  }

  bool velocity(const std::map<std::string_view, double>& values, double& out) {
    // A line without vel plays at 1.0, which leaves the velocities that it is multiplied with
    // unchanged.
    out = 1.0;
    if (auto it = values.find("vel"); it != values.end()) out = it->second;
    if (out < 0.0 || out > 4.0) return fail("vel runs from 0 to 4");
    return true;
  }

  // note INSTRUMENT PITCH[,PITCH...] START LENGTH [vel=V]
  bool note(const Words& w, std::vector<Note>& out) {
    Words pos;
    std::map<std::string_view, double> opt;
    if (!options(w, {"vel"}, pos, opt)) return false;
    if (pos.size() != 4) return fail("usage: note INSTRUMENT PITCH START LENGTH [vel=V]");
    int inst = 0;
    std::vector<double> ps;
    double start = 0.0;
    double length = 0.0;
    double vel = 1.0;
    // The checks run from left to right and stop at the first failure, so the error names the
    // first bad word.
    if (!instrument_index(pos[0], inst) || !pitches(pos[1], ps) ||
        !number_at_least(pos[2], "start", 0.0, start) || !number(pos[3], "length", length) ||
        !velocity(opt, vel)) {
      return false;
    }
    if (length <= 0.0) return fail("length must be above 0");
    // A chord becomes one note per pitch, all with the same start, length and velocity.
    for (double p : ps) out.push_back({inst, p, start, length, vel, line_});
    return true;
  }

  // seq INSTRUMENT START STEP TOKEN... [len=L] [vel=V]; a token is a pitch (or chord,
  // optionally "@velocity"), "-" for a rest, "_" to hold the previous note a step longer,
  // or "|", a bar line that only helps the reader.
  bool seq(const Words& w, std::vector<Note>& out) {
    Words pos;
    std::map<std::string_view, double> opt;
    if (!options(w, {"vel", "len"}, pos, opt)) return false;
    if (pos.size() < 4) return fail("usage: seq INSTRUMENT START STEP NOTE... [len=L] [vel=V]");
    int inst = 0;
    double start = 0.0;
    double step = 0.0;
    double vel = 1.0;
    if (!instrument_index(pos[0], inst) || !number_at_least(pos[1], "start", 0.0, start) ||
        !number(pos[2], "step", step) || !velocity(opt, vel)) {
      return false;
    }
    if (step <= 0.0) return fail("step must be above 0");
    auto len = opt.find("len");
    if (len != opt.end() && len->second <= 0.0) return fail("len must be above 0");
    // The index of the first note of the latest chord, so that "_" can lengthen all its notes. An
    // index stays valid when push_back moves the vector's storage; a pointer would not.
    std::size_t last_begin = out.size();
    bool have_last = false;
    int steps = 0;
    for (std::size_t i = 3; i < pos.size(); ++i) {
      std::string_view token = pos[i];
      // A bar line takes no time: it is skipped before the step is counted.
      if (token == "|") continue;
      // Multiplied from the step count, not added up, so rounding errors do not pile up over a
      // long line. With start 4 and step 0.5 the third token falls on beat 5.
      double t = start + step * steps++;
      if (token == "-") {
        // A "_" after a rest has nothing to hold and is an error.
        have_last = false;
        continue;
      }
      if (token == "_") {
        if (!have_last) return fail("'_' holds a note, but none comes before it");
        // With step 0.5, "C4 _ _" becomes one note of 1.5 beats. When len is given the length is
        // fixed, and "_" just lets its step pass.
        if (len == opt.end()) {
          for (std::size_t k = last_begin; k < out.size(); ++k) out[k].length_beats += step;
        }
        continue;
      }
      double note_vel = vel;
      if (auto at = token.find('@'); at != std::string_view::npos) {
        if (!number(token.substr(at + 1), "velocity", note_vel)) return false;
        note_vel *= vel;
        token = token.substr(0, at);
      }
      std::vector<double> ps;
      if (!pitches(token, ps)) return false;
      last_begin = out.size();
      have_last = true;
      for (double p : ps) {
        out.push_back({inst, p, t, len == opt.end() ? step : len->second, note_vel, line_});
      }
    }
    return true;
  }

  // play PATTERN START [transpose=N] [vel=V] [repeat=N] [every=BEATS]
  bool play(const Words& w, std::vector<Note>& out) {
    Words pos;
    std::map<std::string_view, double> opt;
    if (!options(w, {"transpose", "vel", "repeat", "every"}, pos, opt)) return false;
    if (pos.size() != 2) {
      return fail("usage: play PATTERN START [transpose=N] [vel=V] [repeat=N] [every=B]");
    }
    auto it = patterns_.find(std::string(pos[0]));
    if (it == patterns_.end()) return fail("unknown pattern '" + std::string(pos[0]) + "'");
    double start = 0.0;
    double vel = 1.0;
    if (!number_at_least(pos[1], "start", 0.0, start) || !velocity(opt, vel)) return false;
    double transpose = opt.contains("transpose") ? opt["transpose"] : 0.0;
    double repeat = opt.contains("repeat") ? opt["repeat"] : 1.0;
    double every = opt.contains("every") ? opt["every"] : 0.0;
    if (repeat < 1.0 || repeat > kMaxRepeat || repeat != std::floor(repeat)) {
      return fail("repeat must be a whole number from 1 to " + std::to_string(kMaxRepeat));
    }
    // Without a distance all the copies would start on the same beat. A single play needs none.
    if (repeat > 1.0 && every <= 0.0) return fail("repeat needs every=BEATS above 0");
    for (int r = 0; r < static_cast<int>(repeat); ++r) {
      // Works on a copy, so the stored pattern stays as it was for the next play. That pattern is
      // closed, so out is a different list and may grow during the loop.
      for (Note n : it->second.notes) {
        // A note on beat 1 of the pattern, played at start 8 with every=4, falls on beat 17 in its
        // third round.
        n.start_beats += start + r * every;
        n.pitch += transpose;
        n.velocity *= vel;
        // A note past the end is then reported at the 'play' line that put it there, not inside
        // the pattern.
        n.line = line_;
        out.push_back(n);
      }
    }
    return true;
  }

  // The reference into the open pattern is good until its 'end' resets pattern_, so it is fetched
  // anew for each statement.
  std::vector<Note>& target() { return pattern_ ? pattern_->notes : recipe_.notes; }

  bool finish() {
    line_ = std::max(line_, 1);
    if (instrument_) {
      // Points the message at the line that opened the block, as the end of the text would not
      // help to find it.
      line_ = block_line_;
      return fail("instrument '" + instrument_->name + "' has no 'end'");
    }
    if (pattern_) {
      line_ = pattern_->line;
      return fail("pattern '" + pattern_->name + "' has no 'end'");
    }
    if (!recipe_.is_loop() && recipe_.length_beats <= 0.0) {
      return fail("the recipe needs a 'length' or a 'loop' line");
    }
    if (recipe_.notes.empty()) return fail("the recipe plays no notes");
    double total = recipe_.is_loop() ? recipe_.loop_beats : recipe_.length_beats;
    // The limit holds for the time, not the beats: at 0.5 s per beat, 1200 beats are exactly 600 s
    // and pass.
    if (total * recipe_.seconds_per_beat() > kMaxSeconds) {
      return fail("the sound is longer than " + format_number(kMaxSeconds) + " s");
    }
    for (const Note& n : recipe_.notes) {
      // Just the start is checked. A note may ring past the end, where mix cuts it off or, in a
      // loop, wraps it round.
      if (n.start_beats >= total) {
        line_ = n.line;
        return fail("a note starts at beat " + format_number(n.start_beats) +
                    ", at or after the end (" + format_number(total) + ")");
      }
    }
    return true;
  }

  std::string file_;
  int line_ = 0;
  int block_line_ = 0;
  std::string error_;
  Recipe recipe_;
  // At most one of instrument_ and pattern_ is set: an open instrument swallows the lines that
  // could open a pattern, and an open pattern refuses 'instrument'.
  std::optional<Instrument> instrument_;
  std::optional<Pattern> pattern_;
  std::map<std::string, Pattern> patterns_;
};

}  // namespace

// Sets the size of the mixed buffer and the length in the manifest, so both agree. At 0.5 s per
// beat and 44100 Hz, 4 beats give 88200 samples.
std::size_t Recipe::sample_count() const {
  double beats = is_loop() ? loop_beats : length_beats;
  return static_cast<std::size_t>(std::llround(beats * seconds_per_beat() * rate));
}

ParseResult parse_recipe(std::string_view text, std::string_view file_name) {
  return Parser(file_name).run(text);
}

ParseResult load_recipe(const std::filesystem::path& path) {
  // Opened as binary, so line ends arrive unchanged; split_words treats a carriage return as a
  // blank.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path.string() + ": cannot open the recipe"};
  std::ostringstream text;
  text << in.rdbuf();
  return parse_recipe(text.str(), path.string());
}

// Equal temperament around A4: 69 gives 440 Hz, 81 gives 880 Hz, 60 about 261.6 Hz. Fractions are
// fine, so pitches written in Hz come back as they were, up to rounding.
double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace synth
