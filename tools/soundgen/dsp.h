#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindlow::soundgen {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

// Audio is rendered as doubles in -1..1 and only turned into 16-bit at the end.
using Buffer = std::vector<double>;

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

// Parses "sine", "triangle", "square", "saw" or "noise"; false for anything else.
bool ParseWave(const std::string& text, Wave* wave);

// A small xorshift generator: every noise source is seeded from the file it
// belongs to, so a render is the same on every run and machine.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  // Uniform in -1..1.
  double Next();

 private:
  uint32_t state_;
};

// A band-limited oscillator. Square and saw edges are smoothed with polyBLEP
// so high notes do not fold back into harsh whistles at 22 kHz.
class Oscillator {
 public:
  Oscillator(Wave wave, double duty, uint32_t seed) : wave_(wave), duty_(duty), noise_(seed) {}
  // One sample at the given frequency in Hz.
  double Next(double frequency);

 private:
  Wave wave_;
  double duty_;
  double phase_ = 0.0;
  Noise noise_;
};

enum class FilterKind { kNone, kLow, kHigh, kBand };

bool ParseFilterKind(const std::string& text, FilterKind* kind);

// A state-variable filter (topology-preserving form), stable while its cutoff
// moves, which the sweeps of the whooshes rely on.
class Filter {
 public:
  Filter(FilterKind kind, double q) : kind_(kind), q_(q) {}
  double Process(double input, double cutoff);

 private:
  FilterKind kind_;
  double q_;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
  double cutoff_ = -1.0;
  double g_ = 0.0;
};

// Exponential glide between two values over a share 0..1.
double Glide(double from, double to, double share);

// Semitones to a frequency ratio.
double SemitoneRatio(double semitones);

}  // namespace brindlow::soundgen
