#ifndef ENGINE_TWEEN_H_
#define ENGINE_TWEEN_H_

#include <cmath>
#include <functional>

namespace gam::tween {

enum class Interpolation : int {
  Linear = 0,
  Quadratic = 1,
  Cubic = 2,
  Quartic = 3,
  Quintic = 4,
  Sine = 5,
  Circular = 6,
  Exponential = 7,
  Elastic = 8,
  Back = 9,
  Bounce = 10,
};

enum class Easing : int {
  EaseIn = 0,
  EaseOut = 1,
  EaseInOut = 2,
};

namespace internal {

// Four parabolas that touch 1 at t = 4/11, 8/11 and 1.
inline double Bounce(double t) {
  if (t < 4.0 / 11.0) return 121.0 * t * t * 0.0625;
  if (t < 8.0 / 11.0) return 363.0 / 40.0 * t * t - 99.0 / 10.0 * t + 17.0 / 5.0;
  if (t < 0.9) return 4356.0 / 361.0 * t * t - 35442.0 / 1805.0 * t + 16061.0 / 1805.0;
  return 54.0 / 5.0 * t * t - 513.0 / 25.0 * t + 268.0 / 25.0;
}

// 0 at x = 0, otherwise 2^(10(x - 1)); the explicit zero makes the curves
// that use it start (and, eased out, end) exactly.
inline double ExpoIn(double x) { return x == 0.0 ? 0.0 : std::pow(2.0, (x - 1.0) * 10.0); }

// The ease-in form of each interpolation. Nothing is clamped: outside 0 to 1
// the formulas extrapolate.
template <Interpolation I>
double In(double x) {
  if constexpr (I == Interpolation::Quadratic) {
    return x * x;
  } else if constexpr (I == Interpolation::Cubic) {
    return x * x * x;
  } else if constexpr (I == Interpolation::Quartic) {
    return x * x * x * x;
  } else if constexpr (I == Interpolation::Quintic) {
    return x * x * x * x * x;
  } else if constexpr (I == Interpolation::Sine) {
    constexpr double kHalfPi = 1.5707963267948966;
    return 1.0 - std::cos(x * kHalfPi);
  } else if constexpr (I == Interpolation::Circular) {
    return 1.0 - std::sqrt(1.0 - x * x);
  } else if constexpr (I == Interpolation::Exponential) {
    return ExpoIn(x);
  } else if constexpr (I == Interpolation::Elastic) {
    constexpr double kThirteenHalfPi = 20.420352248333657;
    return std::sin(x * kThirteenHalfPi) * ExpoIn(x);
  } else if constexpr (I == Interpolation::Back) {
    return 2.70158 * (x * x * x) - 1.70158 * (x * x);
  } else {
    static_assert(I == Interpolation::Bounce);
    return 1.0 - Bounce(1.0 - x);
  }
}

// The three easings of one interpolation as plain lambdas, so call sites
// evaluate them in place with no std::function and no allocation.
template <Interpolation I>
struct Curve {
  static_assert(I >= Interpolation::Quadratic && I <= Interpolation::Bounce,
                "Linear has no easings; use tween::Linear()");

  static auto EaseIn() {
    return [](double x) { return In<I>(x); };
  }
  static auto EaseOut() {
    return [](double x) {
      const double t = 1.0 - x;
      return 1.0 - In<I>(t);
    };
  }
  // x = 0.5 belongs to the second half.
  static auto EaseInOut() {
    return [](double x) {
      if (x < 0.5) return 0.5 * In<I>(2.0 * x);
      return 1.0 - 0.5 * In<I>(2.0 * (1.0 - x));
    };
  }
};

}  // namespace internal

inline auto Linear() {
  return [](double x) { return x; };
}

// A curve chosen at run time. Unknown easings give the ease-in; Linear and
// unknown interpolations give the identity whatever the easing.
std::function<double(double)> Get(Interpolation interpolation, Easing easing);

}  // namespace gam::tween

#endif  // ENGINE_TWEEN_H_
