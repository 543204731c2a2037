/*
 * Checks the easing curves that Get returns for each interpolation and easing. They are compared
 * against hand-worked values and exact end points, probed outside 0 to 1, tested for fallbacks on
 * enum values outside the named ones, and matched against the compile-time curves in
 * internal::Curve. Each curve takes one double and returns one double. Inputs are not clamped, so
 * the table may hold points beyond the unit range.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace gam::tween {
namespace {

using I = Interpolation;
using E = Easing;

// One sample of a curve: the interpolation and easing that pick it, its input x and the value it
// must return.
struct Point {
  I interpolation;
  E easing;
  double x;
  double expected;
};

// Values worked out by hand from each curve's definition.
const Point kKnownPoints[] = {
    {I::Quadratic, E::EaseIn, 0.5, 0.25},
    {I::Quadratic, E::EaseOut, 0.5, 0.75},
    {I::Quadratic, E::EaseInOut, 0.25, 0.125},
    {I::Cubic, E::EaseIn, 0.5, 0.125},
    {I::Cubic, E::EaseOut, 0.5, 0.875},
    {I::Cubic, E::EaseInOut, 0.75, 0.9375},
    {I::Quartic, E::EaseInOut, 0.25, 0.03125},
    {I::Quartic, E::EaseInOut, 0.5, 0.5},
    {I::Quartic, E::EaseInOut, 0.75, 0.96875},
    {I::Quartic, E::EaseOut, 0.5, 0.9375},
    {I::Quintic, E::EaseIn, 0.5, 0.03125},
    {I::Quintic, E::EaseOut, 0.5, 0.96875},
    {I::Sine, E::EaseIn, 0.5, 0.2928932188134524},
    {I::Sine, E::EaseOut, 0.5, 0.7071067811865476},
    {I::Sine, E::EaseInOut, 0.25, 0.1464466094067262},
    {I::Circular, E::EaseIn, 0.5, 0.1339745962155614},
    {I::Circular, E::EaseOut, 0.5, 0.8660254037844386},
    {I::Exponential, E::EaseIn, 0.5, 0.03125},
    {I::Exponential, E::EaseOut, 0.5, 0.96875},
    {I::Exponential, E::EaseInOut, 0.75, 0.984375},
    {I::Elastic, E::EaseIn, 0.5, -0.022097086912079622},
    {I::Elastic, E::EaseOut, 0.5, 1.0220970869120796},
    {I::Back, E::EaseIn, 0.5, -0.0876975},
    {I::Back, E::EaseOut, 0.5, 1.0876975},
    {I::Back, E::EaseIn, 0.42, -0.10000405296},
    // Bounce eased out is the bounce itself: one point on each arc, and the
    // arcs touching 1.
    {I::Bounce, E::EaseOut, 0.2, 0.3025},
    {I::Bounce, E::EaseOut, 0.5, 0.71875},
    {I::Bounce, E::EaseOut, 0.8, 0.9122437673130204},
    {I::Bounce, E::EaseOut, 0.95, 0.973},
    {I::Bounce, E::EaseOut, 4.0 / 11.0, 1.0},
    {I::Bounce, E::EaseOut, 8.0 / 11.0, 1.0},
    {I::Bounce, E::EaseOut, 1.0, 1.0},
    {I::Bounce, E::EaseIn, 0.5, 0.28125},
    {I::Bounce, E::EaseInOut, 0.25, 0.140625},
    // No clamping: the formulas extrapolate.
    {I::Quadratic, E::EaseIn, 2.0, 4.0},
    {I::Cubic, E::EaseIn, -1.0, -1.0},
};

TEST(TweenTest, CurvesPassThroughKnownPoints) {
  for (const Point& p : kKnownPoints) {
    SCOPED_TRACE("interpolation " + std::to_string(static_cast<int>(p.interpolation)) + " easing " +
                 std::to_string(static_cast<int>(p.easing)) + " x=" + std::to_string(p.x));
    // Worked example: quadratic ease-in-out at 0.25 is 2 * 0.25 * 0.25 = 0.125, and back ease-in
    // at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975; the 1e-12 tolerance absorbs
    // rounding only.
    EXPECT_NEAR(Get(p.interpolation, p.easing)(p.x), p.expected, 1e-12);
  }
}

TEST(TweenTest, CurvesStartAndEndExactly) {
  // Interpolation values 1 to 9 are reached by cast; 0 gives the identity, as the fallback test
  // shows.
  for (int i = 1; i <= 9; ++i) {
    const auto interpolation = static_cast<I>(i);
    SCOPED_TRACE(i);
    // The start of ease-in, the end of ease-out and both ends of ease-in-out must be exact, while
    // the opposite ends are allowed 1e-15 of rounding.
    EXPECT_EQ(Get(interpolation, E::EaseIn)(0.0), 0.0);
    EXPECT_EQ(Get(interpolation, E::EaseOut)(1.0), 1.0);
    EXPECT_EQ(Get(interpolation, E::EaseInOut)(0.0), 0.0);
    EXPECT_EQ(Get(interpolation, E::EaseInOut)(1.0), 1.0);
    EXPECT_NEAR(Get(interpolation, E::EaseIn)(1.0), 1.0, 1e-15);
    EXPECT_NEAR(Get(interpolation, E::EaseOut)(0.0), 0.0, 1e-15);
  }
  // Guarded by the explicit zero test, not by rounding luck.
  EXPECT_EQ(Get(I::Exponential, E::EaseIn)(1.0), 1.0);
  // Elastic ease-in must likewise hit 1 exactly, a tighter check than the loop's 1e-15.
  EXPECT_EQ(Get(I::Elastic, E::EaseIn)(1.0), 1.0);
  // The bounce's last arc misses 1 by a rounding step at t = 1.
  EXPECT_NEAR(Get(I::Bounce, E::EaseIn)(0.0), 0.0, 1e-14);
  // Ease-in is 1 minus the bounce of 1 - t, as the table's 0.28125 = 1 - 0.71875 at 0.5 shows, so
  // its value at 0 carries the last arc's miss at 1.
  EXPECT_NEAR(Get(I::Bounce, E::EaseIn)(1.0), 1.0, 1e-14);
}

TEST(TweenTest, CircularIsNotANumberPastOne) {
  // Without clamping, an input of 1.5 lies outside the circular curve's domain and yields NaN
  // rather than a number.
  EXPECT_TRUE(std::isnan(Get(I::Circular, E::EaseIn)(1.5)));
}

TEST(TweenTest, GetFallsBackToEaseInAndIdentity) {
  const double x = 0.3;
  // Easing 3 and -1 both fall back to ease-in, which for the quadratic at 0.3 is 0.3 * 0.3 = 0.09.
  EXPECT_DOUBLE_EQ(Get(I::Quadratic, static_cast<E>(3))(x), x * x);
  EXPECT_DOUBLE_EQ(Get(I::Quadratic, static_cast<E>(-1))(x), x * x);
  // Interpolation 0, 11, -1 and 1000 give the identity whatever the easing, easing 7 included.
  for (int i : {0, 11, -1, 1000}) {
    for (int e : {0, 1, 2, 7}) {
      SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(e));
      EXPECT_EQ(Get(static_cast<I>(i), static_cast<E>(e))(x), x);
    }
  }
  // Linear() is the identity on its own, without going through Get.
  EXPECT_EQ(Linear()(0.7), 0.7);
}

TEST(TweenTest, CurveLambdasMatchGetAndCarryNoState) {
  // The in-place curves are stateless closures, not std::function wrappers.
  using QuarticCurve = internal::Curve<I::Quartic>;
  // Empty closure types prove the curves capture nothing, so each result depends on x alone.
  static_assert(std::is_empty_v<decltype(QuarticCurve::EaseInOut())>);
  static_assert(std::is_empty_v<decltype(internal::Curve<I::Elastic>::EaseOut())>);
  static_assert(std::is_empty_v<decltype(Linear())>);

  for (double x : {0.0, 0.1, 0.5, 0.9, 1.0}) {
    // Exact equality rather than a tolerance: for every sample, the ends included, Get must give
    // the same value as the in-place curve.
    EXPECT_EQ(QuarticCurve::EaseInOut()(x), Get(I::Quartic, E::EaseInOut)(x));
    EXPECT_EQ(internal::Curve<I::Back>::EaseOut()(x), Get(I::Back, E::EaseOut)(x));
    EXPECT_EQ(internal::Curve<I::Circular>::EaseInOut()(x), Get(I::Circular, E::EaseInOut)(x));
    EXPECT_EQ(internal::Curve<I::Elastic>::EaseOut()(x), Get(I::Elastic, E::EaseOut)(x));
    EXPECT_EQ(internal::Curve<I::Cubic>::EaseIn()(x), Get(I::Cubic, E::EaseIn)(x));
  }
}

}  // namespace
}  // namespace gam::tween
