/*
 * Reads 16-bit PCM WAV files and measures how far one sound lies from another in level and in
 * spectrum. read_wav walks the chunks of the file and keeps the first channel. compare_sounds cuts
 * both sounds to the shorter length, takes their RMS levels, then steps through half-overlapping
 * windows and compares the power spectra that spectrum and fft give. The reference alone decides
 * which windows count, so swapping the two arguments can change the result. Bins are matched by
 * index, so both sounds must have the same rate.
 */
#include "tools/synth/compare.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>

namespace synth {
namespace {

// Little-endian. The cast to an unsigned byte keeps a char above 0x7F from sign-extending over the
// higher bytes: 44 AC 00 00 gives 44100. The caller makes sure that at + 3 lies inside the buffer.
std::uint32_t u32(const std::vector<char>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}
std::uint16_t u16(const std::vector<char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                    static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Must stay a power of two, since fft halves its way through it.
constexpr int kWindow = 1024;

void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // j is i with its bits reversed, counted up by carrying from the top bit down: with n = 8, i = 3
  // gives j = 6. Testing i < j swaps a pair once instead of swapping it back later.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / len);
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> t = 1;
      for (std::size_t k = 0; k < len / 2; ++k, t *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * t;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Power per bin of one Hann-windowed frame.
std::vector<double> spectrum(const std::vector<std::int16_t>& s, std::size_t at) {
  std::vector<std::complex<double>> a(kWindow);
  for (int i = 0; i < kWindow; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kWindow - 1));
    a[i] = s[at + i] / 32768.0 * hann;
  }
  fft(a);
  std::vector<double> p(kWindow / 2);
  for (int i = 0; i < kWindow / 2; ++i) p[i] = std::norm(a[i]);
  return p;
}

double rms_db(const std::vector<std::int16_t>& s, std::size_t n) {
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
  // The lower bound keeps the logarithm finite: silence, or n = 0, gives -120 dB.
  return 10 * std::log10(std::max(sum / std::max<std::size_t>(n, 1), 1e-12));
}

}  // namespace

Pcm16 read_wav(const std::string& path, std::string* error) {
  Pcm16 out;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" ||
      std::string(b.data() + 8, 4) != "WAVE") {
    *error = path + ": not a WAV file";
    return out;
  }
  int channels = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.data() + at, 4);
    const std::size_t size = u32(b, at + 4), body = at + 8;
    // A chunk that claims more bytes than the file holds ends the walk before its body is read.
    if (body + size > b.size()) break;
    if (tag == "fmt " && size >= 16) {
      channels = u16(b, body + 2);
      out.rate = static_cast<int>(u32(b, body + 4));
      bits = u16(b, body + 14);
    } else if (tag == "data" && channels > 0) {
      // The format must be known first, so a data chunk ahead of "fmt " is skipped.
      if (bits != 16) {
        *error = path + ": not 16-bit PCM";
        return out;
      }
      const std::size_t frame = 2 * channels;
      for (std::size_t i = body; i + frame <= body + size; i += frame)
        out.samples.push_back(static_cast<std::int16_t>(u16(b, i)));
      error->clear();
      return out;
    }
    // Chunks are padded to an even length: a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  *error = path + ": no 16-bit PCM data";
  return out;
}

SoundDifference compare_sounds(const Pcm16& ref, const Pcm16& other) {
  SoundDifference d;
  const std::size_t n = std::min(ref.samples.size(), other.samples.size());
  d.reference_db = rms_db(ref.samples, n);
  d.loudness_db = rms_db(other.samples, n) - d.reference_db;
  // Frames quieter than 60 dB below the loudest part are silence: noise there is not heard.
  constexpr int kBands = 10;
  double sum = 0, band_sum[kBands] = {};
  long frames = 0;
  const double floor_db = d.reference_db - 60;
  for (std::size_t at = 0; at + kWindow <= n; at += kWindow / 2) {
    if (rms_db(
            std::vector<std::int16_t>(ref.samples.begin() + at, ref.samples.begin() + at + kWindow),
            kWindow) < floor_db)
      continue;
    const std::vector<double> a = spectrum(ref.samples, at), b = spectrum(other.samples, at);
    // Bins 60 dB below the frame's strongest are masked by it: they count as that floor.
    const double floor = *std::max_element(a.begin(), a.end()) * 1e-6 + 1e-20;
    double frame_sum = 0;
    double band_frame[kBands] = {};
    int band_bins[kBands] = {};
    // Bin 0 is the constant offset; it is left out, and has no logarithm for the band number.
    for (int i = 1; i < kWindow / 2; ++i) {
      const double diff = 10 * std::log10(std::max(a[i], floor) / std::max(b[i], floor));
      frame_sum += diff * diff;
      // Band k starts at bin 2^k: bin 1 falls in band 0, bins 2 and 3 in band 1, bins 256 to 511
      // in band 8.
      const int band = std::min(kBands - 1, static_cast<int>(std::log2(i)));
      band_frame[band] += std::abs(diff);
      ++band_bins[band];
    }
    sum += std::sqrt(frame_sum / (kWindow / 2 - 1));
    for (int k = 0; k < kBands; ++k)
      if (band_bins[k]) band_sum[k] += band_frame[k] / band_bins[k];
    ++frames;
  }
  // With no audible window, as in sounds shorter than kWindow, the spectral fields keep their 0.
  if (frames == 0) return d;
  d.spectrum_db = sum / frames;
  for (double s : band_sum) d.worst_band_db = std::max(d.worst_band_db, s / frames);
  return d;
}

}  // namespace synth
