// kg_synth: bakes the game's sound recipes.
//   kg_synth render RECIPE OUT.wav
//   kg_synth manifest OUT.json [--effects] RECIPE... [--encoded RECIPE...] [--music RECIPE...]
//   kg_synth compare REFERENCE.wav DECODED.wav...
//   (effects ship as WAV, encoded effects and music as Ogg Vorbis; compare measures what an
//   encoding lost: each decoded file's loudness and spectrum against the rendered original)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/compare.h"
#include "tools/synth/manifest.h"
#include "tools/synth/mix.h"
#include "tools/synth/recipe.h"
#include "tools/synth/wav.h"

namespace {

// Used for the manifest's lengths, independent of any recipe's sample rate.
constexpr int kFrameRate = 60;  // the game's logic frames per second

// Exit code 2 marks a malformed command line; report gives 1 for work that failed.
int usage() {
  std::fputs(
      "usage: kg_synth render RECIPE OUT.wav\n"
      "       kg_synth manifest OUT.json [--effects] RECIPE... [--encoded RECIPE...]\n"
      "                         [--music RECIPE...]\n"
      "       kg_synth compare REFERENCE.wav DECODED.wav...\n",
      stderr);
  return 2;
}

int report(const std::string& error) {
  std::fprintf(stderr, "kg_synth: %s\n", error.c_str());
  return 1;
}

// Parses, mixes, scales, encodes and writes, in that order. A failure before the last step returns
// without touching the output file.
int render(const std::string& recipe_path, const std::string& out_path) {
  synth::ParseResult parsed = synth::load_recipe(recipe_path);
  if (!parsed.recipe) return report(parsed.error);
  const synth::Recipe& recipe = *parsed.recipe;
  synth::Pcm pcm = synth::to_pcm16(synth::mix(recipe), recipe.peak_dbfs);
  // The mixer does not know the file, so the recipe's path is put in front; parse errors already
  // carry it.
  if (!pcm.error.empty()) return report(recipe_path + ": " + pcm.error);
  std::string error = synth::write_file(out_path, synth::encode_wav(pcm.samples, recipe.rate));
  return error.empty() ? 0 : report(error);
}

// Reads the arguments from left to right. An option sets the kind of the recipes after it, up to
// the next option; recipes before the first option are plain effects.
int manifest(const std::string& out_path, const std::vector<std::string>& args) {
  std::vector<synth::SoundEntry> sounds;
  bool music = false, ogg = false;
  for (const std::string& arg : args) {
    if (arg == "--effects" || arg == "--encoded" || arg == "--music") {
      // Both flags are set anew at an option, so "--effects" after "--music" turns both off again.
      music = arg == "--music";
      ogg = arg != "--effects";
      continue;
    }
    synth::ParseResult parsed = synth::load_recipe(arg);
    if (!parsed.recipe) return report(parsed.error);
    // The recipe's folder and extension are dropped: "recipes/jump.txt" becomes the name "jump"
    // and the file "sounds/jump.wav", or "sounds/jump.ogg" for encoded effects and music.
    std::string name = std::filesystem::path(arg).stem().string();
    const synth::Recipe& r = *parsed.recipe;
    sounds.push_back({name, "sounds/" + name + (ogg ? ".ogg" : ".wav"),
                      synth::length_frames(r.sample_count(), r.rate, kFrameRate), music});
  }
  std::string json = synth::manifest_json(sounds);
  std::string error = synth::write_file(out_path, {json.begin(), json.end()});
  return error.empty() ? 0 : report(error);
}

// Stops at the first file that cannot be read or has another rate; the lines printed for the files
// before it stand.
int compare(const std::string& reference_path, const std::vector<std::string>& others) {
  std::string error;
  const synth::Pcm16 reference = synth::read_wav(reference_path, &error);
  if (!error.empty()) return report(error);
  for (const std::string& path : others) {
    const synth::Pcm16 other = synth::read_wav(path, &error);
    if (!error.empty()) return report(error);
    // compare_sounds pairs samples and frequency bins by position, so at another rate the same bin
    // would mean another frequency.
    if (other.rate != reference.rate)
      return report(path + ": " + std::to_string(other.rate) + " Hz, the reference is " +
                    std::to_string(reference.rate) + " Hz");
    const synth::SoundDifference d = synth::compare_sounds(reference, other);
    std::printf(
        "%s: loudness %+.2f dB (reference %.1f dBFS), spectrum %.2f dB, worst band %.2f dB\n",
        path.c_str(), d.loudness_db, d.reference_db, d.spectrum_db, d.worst_band_db);
  }
  return 0;
}

// The number of arguments is tested together with the command, so a known command with too few
// falls through to the usage text. "manifest OUT.json" without recipes passes and writes an empty
// table.
int run(const std::vector<std::string>& args) {
  if (args.size() >= 3 && args[0] == "compare")
    return compare(args[1], {args.begin() + 2, args.end()});
  if (args.size() == 3 && args[0] == "render") return render(args[1], args[2]);
  if (args.size() >= 2 && args[0] == "manifest") {
    return manifest(args[1], {args.begin() + 2, args.end()});
  }
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  // Exceptions from the standard library, such as a failed allocation, end as a message and exit
  // code 1 instead of an abort.
  try {
    return run({argv + 1, argv + argc});
  } catch (const std::exception& e) {
    return report(e.what());
  }
}
