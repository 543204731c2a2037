#pragma once

// Measures of how sound is heard rather than how it is stored: loudness through
// the K-weighting of broadcast loudness meters (the sound tool's own), and the
// share of energy in a band of frequencies. Audio is interleaved stereo in
// -1..1 at 22050 Hz.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/levels.h"

namespace brindlow::test {

inline constexpr int kAudioRate = soundgen::kSampleRate;

// The two channels of interleaved stereo, apart.
inline std::vector<soundgen::Buffer> Deinterleave(const std::vector<double>& stereo) {
  std::vector<soundgen::Buffer> channels(2, soundgen::Buffer(stereo.size() / 2));
  for (size_t i = 0; i < stereo.size() / 2; ++i) {
    channels[0][i] = stereo[2 * i];
    channels[1][i] = stereo[2 * i + 1];
  }
  return channels;
}

// Loudness in LUFS by the meter the sound tool levels its output with, so
// that the test hears what the tool aimed at: a short effect by its loudest
// 100 ms, a song integrated over its gated 400 ms blocks.
inline double EffectLoudness(const std::vector<double>& stereo) {
  const std::vector<soundgen::Buffer> channels = Deinterleave(stereo);
  return soundgen::ShortLoudness({&channels[0], &channels[1]});
}

inline double IntegratedLoudness(const std::vector<double>& stereo) {
  const std::vector<soundgen::Buffer> channels = Deinterleave(stereo);
  return soundgen::IntegratedLoudness({&channels[0], &channels[1]});
}

// In-place radix-2 FFT; the size must be a power of two.
inline void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The power spectrum of the channels' mix, summed over Hann-windowed frames of
// 4096 (about 5 Hz a bin). A short sound is padded into one frame unwindowed,
// since a window would hide its attack, where a knock's brightness is.
inline std::vector<double> PowerSpectrum(const std::vector<double>& stereo) {
  constexpr size_t kSize = 4096;
  std::vector<double> spectrum(kSize / 2, 0.0);
  const size_t frames = stereo.size() / 2;
  for (size_t first = 0; first < frames; first += kSize / 2) {
    std::vector<std::complex<double>> block(kSize);
    for (size_t i = 0; i < kSize && first + i < frames; ++i) {
      const double hann =
          frames <= kSize ? 1.0 : 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kSize);
      block[i] = hann * 0.5 * (stereo[2 * (first + i)] + stereo[2 * (first + i) + 1]);
    }
    Fft(block);
    for (size_t k = 0; k < kSize / 2; ++k) spectrum[k] += std::norm(block[k]);
    if (first + kSize >= frames) break;
  }
  return spectrum;
}

// The share of the energy between `low` and `high` Hz.
inline double BandShare(const std::vector<double>& spectrum, double low, double high) {
  const double bin = kAudioRate / 2.0 / static_cast<double>(spectrum.size());
  double band = 0, total = 0;
  for (size_t k = 1; k < spectrum.size(); ++k) {
    const double f = static_cast<double>(k) * bin;
    total += spectrum[k];
    if (f >= low && f < high) band += spectrum[k];
  }
  return total > 0 ? band / total : 0.0;
}

}  // namespace brindlow::test
