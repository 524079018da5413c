/*
 * Writes the sound table as one JSON object, one entry per line, in the order given.
 */
#include "tools/synth/manifest.h"

namespace synth {
namespace {

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // Inside a JSON string these two need a backslash; other bytes are copied unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string manifest_json(const std::vector<SoundEntry>& sounds) {
  std::string out = "{\"sounds\":[";
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const SoundEntry& s = sounds[i];
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"name\":" + quoted(s.name) + ",\"file\":" + quoted(s.file) +
           ",\"frames\":" + std::to_string(s.frames) +
           ",\"music\":" + (s.music ? "true" : "false") + "}";
  }
  out += "\n]}\n";
  return out;
}

}  // namespace synth
