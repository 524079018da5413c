#pragma once
// 16-bit PCM mono WAV files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& samples, int rate);

// Writes through a temporary file, so a failed bake never leaves half a sound behind.
// Returns an error message, empty on success.
std::string write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace synth
