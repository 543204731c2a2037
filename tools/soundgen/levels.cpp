/*
 * Level measurement and gain tools for rendered buffers. Peak and RMS read the raw samples; the
 * loudness pair runs every channel through a high shelf and a low cut, sums the squared outputs
 * per frame, averages them over sliding windows and converts to LUFS. The remaining functions
 * change samples in place.
 */
#include "tools/soundgen/levels.h"

#include <algorithm>
#include <cmath>

namespace brindlow::soundgen {

double Peak(const Buffer& samples) {
  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

double Rms(const Buffer& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (double s : samples) sum += s * s;
  return std::sqrt(sum / samples.size());
}

double LoudestWindowRms(const Buffer& samples, double window) {
  // A 0.1 s window is 2205 samples; at least 1, so a zero window still divides.
  const size_t size = std::max<size_t>(1, static_cast<size_t>(window * kSampleRate));
  if (samples.size() <= size) return Rms(samples);
  double sum = 0.0;
  for (size_t i = 0; i < size; ++i) sum += samples[i] * samples[i];
  double best = sum;
  for (size_t i = size; i < samples.size(); ++i) {
    sum += samples[i] * samples[i] - samples[i - size] * samples[i - size];
    best = std::max(best, sum);
  }
  // Clamped at zero because repeated add-and-subtract can leave the running sum slightly negative.
  return std::sqrt(std::max(best, 0.0) / size);
}

namespace {

// A second-order section, direct form I.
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

// The K-weighted power of every frame, the channels summed.
std::vector<double> KWeightedPower(const std::vector<const Buffer*>& channels) {
  const size_t frames = channels.empty() ? 0 : channels.front()->size();
  std::vector<double> power(frames, 0.0);
  for (const Buffer* channel : channels) {
    // The head's shelf: +4 dB above about 1.5 kHz.
    const double a = std::pow(10.0, 4.0 / 40.0);
    double w = 2 * kPi * 1500.0 / kSampleRate;
    double alpha = std::sin(w) / std::sqrt(2.0);
    double c = std::cos(w), r = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + r;
    Biquad shelf{a * ((a + 1) + (a - 1) * c + r) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                 a * ((a + 1) + (a - 1) * c - r) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                 ((a + 1) - (a - 1) * c - r) / a0};
    // The low cut at 38 Hz.
    w = 2 * kPi * 38.0 / kSampleRate;
    // alpha = sin(w) here gives the high-pass a Q of 0.5.
    alpha = std::sin(w);
    c = std::cos(w);
    a0 = 1 + alpha;
    Biquad low_cut{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0,
                   (1 - alpha) / a0};
    // Each channel gets fresh filter state; the first channel's length sets the frame count.
    for (size_t i = 0; i < frames; ++i) {
      const double s = low_cut.Process(shelf.Process((*channel)[i]));
      power[i] += s * s;
    }
  }
  return power;
}

std::vector<double> WindowPowers(const std::vector<double>& power, size_t window, size_t hop) {
  std::vector<double> out;
  double sum = 0.0;
  for (size_t i = 0; i < std::min(window, power.size()); ++i) sum += power[i];
  // Always pushes one value, so callers can take the max; input shorter than a window is averaged
  // over the full window, as if padded with silence.
  out.push_back(sum / window);
  for (size_t first = hop; first + window <= power.size(); first += hop) {
    // Drop the hop samples that left, add those that entered: 2205-sample windows hop 110 in
    // ShortLoudness, 8820-sample blocks hop 2205 in IntegratedLoudness.
    for (size_t i = first - hop; i < first; ++i) sum -= power[i];
    for (size_t i = first - hop + window; i < first + window; ++i) sum += power[i];
    out.push_back(sum / window);
  }
  return out;
}

// Power is floored at 1e-12, so silence reads -120.691 LUFS rather than minus infinity.
double ToLufs(double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-12)); }

}  // namespace

double ShortLoudness(const std::vector<const Buffer*>& channels) {
  const std::vector<double> windows =
      WindowPowers(KWeightedPower(channels), kSampleRate / 10, kSampleRate / 200);
  return ToLufs(*std::max_element(windows.begin(), windows.end()));
}

double IntegratedLoudness(const std::vector<const Buffer*>& channels) {
  const std::vector<double> blocks =
      WindowPowers(KWeightedPower(channels), kSampleRate * 4 / 10, kSampleRate / 10);
  auto gated_mean = [&](double gate) {
    double sum = 0.0;
    size_t count = 0;
    for (double p : blocks) {
      if (ToLufs(p) > gate) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / count : 0.0;
  };
  // First gate at -70 LUFS, then a second gate 10 LU under the mean of the survivors; with no
  // block left the mean is 0, read as -120.691.
  return ToLufs(gated_mean(ToLufs(gated_mean(-70.0)) - 10.0));
}

double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20.0); }

void Scale(Buffer& samples, double gain) {
  for (double& s : samples) s *= gain;
}

void SoftLimit(Buffer& samples, double knee, double ceiling) {
  const double room = ceiling - knee;
  for (double& s : samples) {
    const double magnitude = std::abs(s);
    if (magnitude <= knee) continue;
    // tanh keeps the output under the ceiling: knee 0.6, ceiling 0.85 and input 1.0 give 0.6 +
    // 0.25 * tanh(1.6), about 0.83.
    const double bent = knee + room * std::tanh((magnitude - knee) / room);
    s = s < 0.0 ? -bent : bent;
  }
}

void FadeEnds(Buffer& samples, double fade_in, double fade_out) {
  const size_t n = samples.size();
  const size_t in = std::min(n, static_cast<size_t>(fade_in * kSampleRate));
  const size_t out = std::min(n, static_cast<size_t>(fade_out * kSampleRate));
  // Gain i/in makes the first sample 0; a zero fade time leaves in at 0 and skips the loop.
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<double>(i) / in;
  // Counted from the end, so the last sample is zeroed.
  for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<double>(i) / out;
}

}  // namespace brindlow::soundgen
