/*
 * Builds a complete WAV image in memory, header first and then the samples, and separately writes
 * a byte buffer to disk by filling a temporary file and renaming it over the target.
 */
#include "tools/synth/wav.h"

#include <fstream>
#include <system_error>

namespace synth {
namespace {

// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr std::uint32_t kHeaderBytes = 44;

// Low byte first, as RIFF requires: 0x1234 becomes 34 12.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}

void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& samples, int rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto sample_rate = static_cast<std::uint32_t>(rate);
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + data_bytes);
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 100 samples give 36 + 200 = 236.
  put_u32(out, kHeaderBytes - 8 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);  // size of the format chunk
  put_u16(out, 1);   // PCM
  put_u16(out, 1);   // mono
  put_u32(out, sample_rate);
  put_u32(out, sample_rate * 2);  // bytes per second
  put_u16(out, 2);                // bytes per frame
  put_u16(out, 16);               // bits per sample
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (std::int16_t s : samples) put_u16(out, static_cast<std::uint16_t>(s));
  return out;
}

std::string write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches errors that appear only then, and
    // the rename works on a closed file.
    out.close();
    if (!out) return path.string() + ": cannot write the file";
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) return path.string() + ": cannot write the file (" + ec.message() + ")";
  return {};
}

}  // namespace synth
