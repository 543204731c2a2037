/*
 * Sound-building primitives: name parsing for waves and filter kinds, a repeatable noise source, a
 * phase-accumulating oscillator, a state-variable filter and pitch helpers. Oscillator and Filter
 * carry running state between calls, so one instance must be fed the samples of a single stream in
 * order.
 */
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brindlow::soundgen {

bool ParseWave(const std::string& text, Wave* wave) {
  if (text == "sine") {
    *wave = Wave::kSine;
  } else if (text == "triangle") {
    *wave = Wave::kTriangle;
  } else if (text == "square") {
    *wave = Wave::kSquare;
  } else if (text == "saw") {
    *wave = Wave::kSaw;
  } else if (text == "noise") {
    *wave = Wave::kNoise;
  } else {
    return false;
  }
  return true;
}

double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dividing by 2^31 maps 0..2^32-1 onto -1 up to just under 1.
  return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

namespace {

// The polyBLEP residual for a discontinuity at phase 0 with step dt.
double PolyBlep(double t, double dt) {
  // Just after the edge: with dt 0.02 and t 0.01, t/dt is 0.5 and the residual is 0.5+0.5-0.25-1 =
  // -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::Next(double frequency) {
  // Phase advance per sample, capped at 0.5 so a frequency above half the sample rate still moves
  // at most half a cycle.
  const double dt = std::min(frequency / kSampleRate, 0.5);
  double out = 0.0;
  switch (wave_) {
    case Wave::kSine:
      out = std::sin(2.0 * kPi * phase_);
      break;
    case Wave::kTriangle:
      out = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
      break;
    case Wave::kSquare: {
      out = phase_ < duty_ ? 1.0 : -1.0;
      out += PolyBlep(phase_, dt);
      // Distance past the falling edge at duty, wrapped into 0..1 so PolyBlep sees that edge at
      // its phase 0.
      double falling = phase_ - duty_;
      if (falling < 0.0) falling += 1.0;
      out -= PolyBlep(falling, dt);
      // Keep a narrow pulse centred on zero so its level matches a wide one.
      out -= 2.0 * duty_ - 1.0;
      break;
    }
    case Wave::kSaw:
      out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Wave::kNoise:
      out = noise_.Next();
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return out;
}

bool ParseFilterKind(const std::string& text, FilterKind* kind) {
  if (text == "none") {
    *kind = FilterKind::kNone;
  } else if (text == "low") {
    *kind = FilterKind::kLow;
  } else if (text == "high") {
    *kind = FilterKind::kHigh;
  } else if (text == "band") {
    *kind = FilterKind::kBand;
  } else {
    return false;
  }
  return true;
}

double Filter::Process(double input, double cutoff) {
  if (kind_ == FilterKind::kNone) return input;
  // Held between 20 Hz and 0.45 * 22050 = 9922.5 Hz, below where tan() runs off.
  cutoff = std::clamp(cutoff, 20.0, kSampleRate * 0.45);
  // Most filters hold still, and tan() per sample would dominate a render.
  if (cutoff != cutoff_) {
    // cutoff_ starts at -1, which no clamped cutoff equals, so the first call always sets g_.
    cutoff_ = cutoff;
    g_ = std::tan(kPi * cutoff / kSampleRate);
  }
  const double g = g_;
  const double k = 1.0 / std::max(q_, 0.1);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (kind_) {
    case FilterKind::kLow:
      return v2;
    case FilterKind::kHigh:
      return input - k * v1 - v2;
    case FilterKind::kBand:
      return v1;
    case FilterKind::kNone:
      break;
  }
  return input;
}

double Glide(double from, double to, double share) {
  share = std::clamp(share, 0.0, 1.0);
  if (from <= 0.0 || to <= 0.0) return from + (to - from) * share;
  // Exponential: from 130 to 48 at share 0.5 gives 130*sqrt(48/130), about 79.
  return from * std::pow(to / from, share);
}

double SemitoneRatio(double semitones) { return std::pow(2.0, semitones / 12.0); }

}  // namespace brindlow::soundgen
