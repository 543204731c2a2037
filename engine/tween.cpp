#include "engine/tween.h"

namespace gam::tween {
namespace {

template <Interpolation I>
std::function<double(double)> Pick(Easing easing) {
  switch (easing) {
    case Easing::EaseOut:
      return internal::Curve<I>::EaseOut();
    case Easing::EaseInOut:
      return internal::Curve<I>::EaseInOut();
    default:
      return internal::Curve<I>::EaseIn();
  }
}

}  // namespace

std::function<double(double)> Get(Interpolation interpolation, Easing easing) {
  switch (interpolation) {
    case Interpolation::Quadratic:
      return Pick<Interpolation::Quadratic>(easing);
    case Interpolation::Cubic:
      return Pick<Interpolation::Cubic>(easing);
    case Interpolation::Quartic:
      return Pick<Interpolation::Quartic>(easing);
    case Interpolation::Quintic:
      return Pick<Interpolation::Quintic>(easing);
    case Interpolation::Sine:
      return Pick<Interpolation::Sine>(easing);
    case Interpolation::Circular:
      return Pick<Interpolation::Circular>(easing);
    case Interpolation::Exponential:
      return Pick<Interpolation::Exponential>(easing);
    case Interpolation::Elastic:
      return Pick<Interpolation::Elastic>(easing);
    case Interpolation::Back:
      return Pick<Interpolation::Back>(easing);
    case Interpolation::Bounce:
      return Pick<Interpolation::Bounce>(easing);
    default:
      return Linear();
  }
}

}  // namespace gam::tween
