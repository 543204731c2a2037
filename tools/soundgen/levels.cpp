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
  const size_t size = std::max<size_t>(1, static_cast<size_t>(window * kSampleRate));
  if (samples.size() <= size) return Rms(samples);
  double sum = 0.0;
  for (size_t i = 0; i < size; ++i) sum += samples[i] * samples[i];
  double best = sum;
  for (size_t i = size; i < samples.size(); ++i) {
    sum += samples[i] * samples[i] - samples[i - size] * samples[i - size];
    best = std::max(best, sum);
  }
  return std::sqrt(std::max(best, 0.0) / size);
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
    const double bent = knee + room * std::tanh((magnitude - knee) / room);
    s = s < 0.0 ? -bent : bent;
  }
}

void FadeEnds(Buffer& samples, double fade_in, double fade_out) {
  const size_t n = samples.size();
  const size_t in = std::min(n, static_cast<size_t>(fade_in * kSampleRate));
  const size_t out = std::min(n, static_cast<size_t>(fade_out * kSampleRate));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<double>(i) / in;
  for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<double>(i) / out;
}

}  // namespace brindlow::soundgen
