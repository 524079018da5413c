// The sound baker's core: recipe errors point at their line, loops join without a
// seam, and the WAV header is what players' decoders expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "tools/synth/mix.h"
#include "tools/synth/recipe.h"
#include "tools/synth/wav.h"

namespace {

// A failed parse is reported with the parser's message, but the helper still returns an empty
// recipe. ASSERT_TRUE cannot be used in a function that returns a value, so callers carry on and
// need their own size checks before indexing into the result.
synth::Recipe parse_ok(const std::string& text) {
  synth::ParseResult r = synth::parse_recipe(text, "t.synth");
  EXPECT_TRUE(r.recipe) << r.error;
  return r.recipe.value_or(synth::Recipe{});
}

// One recipe text that must be refused, the 1-based line the error must name, and a fragment its
// message must contain.
struct BadRecipe {
  const char* text;
  int line;
  const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRecipe. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadRecipe& c, std::ostream* os) { *os << "line " << c.line << ": " << c.says; }

class RecipeErrors : public testing::TestWithParam<BadRecipe> {};

TEST_P(RecipeErrors, NameTheFileAndLine) {
  synth::ParseResult r = synth::parse_recipe(GetParam().text, "snd_x.synth");
  ASSERT_FALSE(r.recipe);
  std::string where = "snd_x.synth:" + std::to_string(GetParam().line) + ": ";
  // rfind with position 0 can only match at the start, so this is a prefix test: the message has
  // to open with file and line, not merely mention them.
  EXPECT_EQ(r.error.rfind(where, 0), 0u) << r.error;
  EXPECT_NE(r.error.find(GetParam().says), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecipeErrors,
    testing::Values(
        BadRecipe{"length 1\n\nlouder 3\n", 3, "unknown statement 'louder'"},
        BadRecipe{"tempo fast\n", 1, "expected a number for tempo"},
        BadRecipe{"length 1\nloop 2\n", 2, "not both"},
        BadRecipe{"length 1\ninstrument s sine\n  attack 0.1\n", 2, "has no 'end'"},
        BadRecipe{"length 1\ninstrument s sine\n  q 2\nend\n", 3, "only a noise instrument"},
        BadRecipe{"length 1\ninstrument s sine\n  partials 1:1 2\nend\n", 3, "bad partial '2'"},
        BadRecipe{"length 1\n# first a comment\nnote s C4 0 1\n", 3, "unknown instrument 's'"},
        BadRecipe{"length 1\ninstrument s sine\nend\nnote s H4 0 1\n", 4, "unknown pitch 'H4'"},
        BadRecipe{"length 1\ninstrument s sine\nend\nseq s 0 1 _ C4\n", 4, "'_' holds a note"},
        BadRecipe{"length 1\ninstrument s sine\nend\nnote s C4 0 1 velo=2\n", 4,
                  "no option 'velo'"},
        BadRecipe{"length 1\ninstrument s sine\nend\n\nplay riff 0\n", 5, "unknown pattern 'riff'"},
        BadRecipe{"length 1\ninstrument s sine\nend\nnote s C4 0 1\nnote s C4 1 1\n", 5,
                  "at or after the end"},
        BadRecipe{"instrument s sine\nend\nnote s C4 0 1\n", 3, "needs a 'length' or a 'loop'"}));

TEST(Recipe, NotesPatternsAndPitches) {
  synth::Recipe r = parse_ok(
      "length 4\ninstrument s sine\nend\n"
      "pattern p\n  seq s 0 0.5 A4 _ | - C#5,E5@0.5\nend\n"
      "play p 0.25 transpose=12 vel=0.5 repeat=2 every=0.25\n"
      "note s Bb3,F#4,440hz 3 1 # a sharp is not a comment\n");
  // Each pass of the pattern gives three notes, A4 and the two of the chord. Two passes make six,
  // and the last line's three-note chord brings the total to nine.
  ASSERT_EQ(r.notes.size(), 9u);
  // First repeat: A4 held for two steps, then the two-note chord after the rest.
  EXPECT_DOUBLE_EQ(r.notes[0].pitch, 69 + 12);
  // Notes stay in the order they were expanded, not sorted by time: the last note of the first
  // pass starts at 1.75, the first of the second pass at 0.5.
  EXPECT_DOUBLE_EQ(r.notes[0].start_beats, 0.25);
  EXPECT_DOUBLE_EQ(r.notes[0].length_beats, 1.0);
  EXPECT_DOUBLE_EQ(r.notes[1].pitch, 73 + 12);
  EXPECT_DOUBLE_EQ(r.notes[2].pitch, 76 + 12);
  // Steps are half a beat: A4 takes 0, its hold 0.5, the rest 1.0 and the chord 1.5. The bar line
  // takes no step. Playing the pattern at 0.25 shifts the chord to 1.75.
  EXPECT_DOUBLE_EQ(r.notes[2].start_beats, 0.25 + 1.5);
  // The note's own @0.5 is multiplied by the play statement's vel=0.5.
  EXPECT_DOUBLE_EQ(r.notes[2].velocity, 0.25);
  EXPECT_DOUBLE_EQ(r.notes[3].start_beats, 0.5);
  EXPECT_DOUBLE_EQ(r.notes[6].pitch, 58);
  EXPECT_DOUBLE_EQ(r.notes[7].pitch, 66);
  EXPECT_NEAR(r.notes[8].pitch, 69, 1e-9);
}

// The expected size is rate * 60 / tempo * beats, a whole number in each row: 22050 * 60 / 84 * 8
// = 126000.
struct LoopCase {
  int rate;
  double tempo;
  double beats;
  std::size_t samples;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << c.beats << " beats at " << c.tempo << " bpm, " << c.rate << " Hz";
}

class Loops : public testing::TestWithParam<LoopCase> {};

// A long note that starts late in the loop: its tail must come back at the start,
// exactly as it would have sounded had the sound gone on.
TEST_P(Loops, RenderExactlyAndWrapTheTail) {
  const LoopCase c = GetParam();
  auto recipe_text = [&](const std::string& span) {
    // The note runs from 0.6 to 1.3 of the loop, so its last 0.3 crosses the seam. At 8000 Hz, 60
    // bpm and one beat it starts at sample 4800 and ends at 10400, which puts samples 0 to 2399 of
    // the loop under the tail.
    return "rate " + std::to_string(c.rate) + "\ntempo " + std::to_string(c.tempo) + "\n" + span +
           "\ninstrument s sine\n  partials 1:1 3:0.3\n  release 0\nend\n" + "note s 330hz " +
           std::to_string(c.beats * 0.6) + " " + std::to_string(c.beats * 0.7) + "\n";
  };
  synth::Recipe loop = parse_ok(recipe_text("loop " + std::to_string(c.beats)));
  // The same note in a sound three times as long has room to finish without wrapping, which makes
  // it the reference for the loop.
  synth::Recipe once = parse_ok(recipe_text("length " + std::to_string(c.beats * 3)));
  std::vector<double> looped = synth::mix(loop);
  std::vector<double> straight = synth::mix(once);
  ASSERT_EQ(looped.size(), c.samples);
  // Guards the reads at c.samples + i below, which go up to 2 * c.samples - 1.
  ASSERT_GT(straight.size(), 2 * c.samples);

  // The wrapped part equals the continuation, the rest is untouched.
  for (std::size_t i = 0; i < c.samples; ++i) {
    ASSERT_NEAR(looped[i], straight[i] + straight[c.samples + i], 1e-9) << "sample " << i;
  }
  // And the seam is no larger a step than the tone makes anywhere else.
  double biggest_step = 0.0;
  for (std::size_t i = 1; i < looped.size(); ++i) {
    biggest_step = std::max(biggest_step, std::abs(looped[i] - looped[i - 1]));
  }
  double at_start = 0.0;  // something really sounds across the seam
  for (std::size_t i = 0; i < 20; ++i) at_start = std::max(at_start, std::abs(looped[i]));
  // Silence on both sides of the seam would pass the step check below without proving anything.
  EXPECT_GT(at_start, 0.01);
  EXPECT_LE(std::abs(looped.front() - looped.back()), biggest_step);
}

INSTANTIATE_TEST_SUITE_P(Table, Loops,
                         testing::Values(LoopCase{8000, 60, 1, 8000}, LoopCase{44100, 720, 1, 3675},
                                         LoopCase{22050, 84, 8, 126000},
                                         LoopCase{11025, 100, 3, 19845}));

// Equal seeds must give equal samples and different seeds different ones, so a bake can be
// repeated exactly.
TEST(Pcm, PeakLandsOnTargetAndNoiseIsSeeded) {
  auto noisy = [](int seed) {
    return parse_ok("rate 8000\nlength 0.5\npeak -6\nseed " + std::to_string(seed) +
                    "\ninstrument n noise\n  filter lowpass\nend\nnote n 1000hz 0 0.4\n");
  };
  synth::Pcm a = synth::to_pcm16(synth::mix(noisy(1)), -6.0);
  synth::Pcm b = synth::to_pcm16(synth::mix(noisy(1)), -6.0);
  synth::Pcm c = synth::to_pcm16(synth::mix(noisy(2)), -6.0);
  ASSERT_TRUE(a.error.empty());
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
  int peak = 0;
  for (std::int16_t s : a.samples) peak = std::max(peak, std::abs(int(s)));
  // -6 dB is a factor of about 0.501, so the loudest sample of either sign must be 16422.
  EXPECT_EQ(peak, std::lround(32767 * std::pow(10.0, -6.0 / 20.0)));
  // Silence has no peak to scale to the target, so it has to come back as an error.
  EXPECT_FALSE(synth::to_pcm16(std::vector<double>(100, 0.0), -6.0).error.empty());
}

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened before the shift because a byte of 128 or more, promoted to int, would
  // overflow into the sign bit when shifted by 24. The caller must leave four bytes from `at`.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(Wav, HeaderFields) {
  std::vector<std::uint8_t> w = synth::encode_wav({0, 1, -1, 32767, -32768}, 22050);
  ASSERT_EQ(w.size(), 44u + 10u);
  EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own tag and size field, 8 bytes: 54 - 8 = 46.
  EXPECT_EQ(u32(w, 4), 36u + 10u);
  EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(u32(w, 16), 16u);     // format chunk size
  EXPECT_EQ(u16(w, 20), 1);       // PCM
  EXPECT_EQ(u16(w, 22), 1);       // mono
  EXPECT_EQ(u32(w, 24), 22050u);  // sample rate
  EXPECT_EQ(u32(w, 28), 44100u);  // bytes per second
  EXPECT_EQ(u16(w, 32), 2);       // bytes per sample frame
  EXPECT_EQ(u16(w, 34), 16);      // bits
  EXPECT_EQ(std::memcmp(w.data() + 36, "data", 4), 0);
  EXPECT_EQ(u32(w, 40), 10u);
  // Samples start at byte 44, two bytes each, low byte first. The first is 0, so the checks begin
  // with the second; negative values are stored as two's complement, -1 as 0xFFFF.
  EXPECT_EQ(u16(w, 46), 1);
  EXPECT_EQ(u16(w, 48), 0xFFFF);
  EXPECT_EQ(u16(w, 50), 0x7FFF);
  EXPECT_EQ(u16(w, 52), 0x8000);
}

TEST(Manifest, LengthInFramesRoundsUp) {
  EXPECT_EQ(synth::length_frames(44100, 44100, 60), 60);
  EXPECT_EQ(synth::length_frames(1985, 44100, 60), 3);  // 45 ms is 2.7 frames
  EXPECT_EQ(synth::length_frames(1, 44100, 60), 1);
  EXPECT_EQ(synth::length_frames(1568000, 22050, 60), 4267);
}

}  // namespace
