#pragma once

// Measures of how sound is heard rather than how it is stored: loudness through
// the K-weighting of broadcast loudness meters, and the share of energy in a
// band of frequencies. Audio is interleaved stereo in -1..1 at 22050 Hz.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace brindlow::test {

inline constexpr int kAudioRate = 22050;

// A second-order filter section (direct form I).
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of K-weighting designed for our sample rate: a +4 dB shelf
// above about 1.5 kHz (the head's effect) and a high pass at 38 Hz.
inline std::vector<Biquad> KWeightingStages() {
  const double fs = kAudioRate;
  std::vector<Biquad> stages;
  {
    const double a = std::pow(10.0, 4.0 / 40.0);
    const double w = 2 * std::numbers::pi * 1500.0 / fs;
    const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2);
    const double c = std::cos(w), r = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + r;
    stages.push_back({a * ((a + 1) + (a - 1) * c + r) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                      a * ((a + 1) + (a - 1) * c - r) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                      ((a + 1) - (a - 1) * c - r) / a0});
  }
  {
    const double w = 2 * std::numbers::pi * 38.0 / fs;
    const double alpha = std::sin(w) / (2 * 0.5);
    const double c = std::cos(w), a0 = 1 + alpha;
    stages.push_back(
        {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
  }
  return stages;
}

// The K-weighted power of each frame, both channels summed.
inline std::vector<double> KWeightedPower(const std::vector<double>& stereo) {
  std::vector<double> power(stereo.size() / 2, 0.0);
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<Biquad> stages = KWeightingStages();
    for (size_t i = 0; i < power.size(); ++i) {
      double s = stereo[2 * i + channel];
      for (Biquad& stage : stages) s = stage.Process(s);
      power[i] += s * s;
    }
  }
  return power;
}

inline double PowerToLoudness(double power) {
  return -0.691 + 10.0 * std::log10(std::max(power, 1e-12));
}

// Mean power of each window of `window` frames, every `hop` frames.
inline std::vector<double> WindowPowers(const std::vector<double>& power, size_t window,
                                        size_t hop) {
  std::vector<double> out;
  if (power.size() < window) {
    double sum = 0;
    for (double p : power) sum += p;
    out.push_back(sum / static_cast<double>(window));
    return out;
  }
  for (size_t first = 0; first + window <= power.size(); first += hop) {
    double sum = 0;
    for (size_t i = first; i < first + window; ++i) sum += power[i];
    out.push_back(sum / static_cast<double>(window));
  }
  return out;
}

// A short effect's loudness in LUFS: its loudest 100 ms, K-weighted. A window
// that long is about what the ear sums a click or a knock over.
inline double EffectLoudness(const std::vector<double>& stereo) {
  const std::vector<double> windows =
      WindowPowers(KWeightedPower(stereo), kAudioRate / 10, kAudioRate / 200);
  return PowerToLoudness(*std::max_element(windows.begin(), windows.end()));
}

// A song's integrated loudness in LUFS: 400 ms blocks overlapping by three
// quarters, silence gated out at -70 and quiet passages 10 LU under the mean.
inline double IntegratedLoudness(const std::vector<double>& stereo) {
  const std::vector<double> blocks =
      WindowPowers(KWeightedPower(stereo), kAudioRate * 4 / 10, kAudioRate / 10);
  auto gated_mean = [&](double gate) {
    double sum = 0;
    size_t count = 0;
    for (double p : blocks) {
      if (PowerToLoudness(p) > gate) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  const double relative_gate = PowerToLoudness(gated_mean(-70.0)) - 10.0;
  return PowerToLoudness(gated_mean(relative_gate));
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
