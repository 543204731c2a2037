/*
 * Turns caller-kept clocks into screen effects: Slide eases a layer's offset, GlidePos moves a
 * point linearly, Fade gives a full-screen rectangle's alpha, and HeadingBob gives a sine bob.
 * Each reads its time field or argument and never advances it.
 */
#include "screens/transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"

namespace brindlow {

void Slide::Start(gam::Graphics::Point start, gam::Graphics::Point end) {
  from = start;
  to = end;
  time = 0.0;
}

gam::Graphics::Point Slide::Offset() const {
  // Clamping the curve's input to [0, 1] holds the result at `to` once time passes kDuration.
  const double p = std::clamp(time / kDuration, 0.0, 1.0);
  const double e = gam::tween::internal::Curve<gam::tween::Interpolation::Quartic>::EaseInOut()(p);
  return {from.x + gam::RoundHalfAway((to.x - from.x) * e),
          from.y + gam::RoundHalfAway((to.y - from.y) * e)};
}

gam::Graphics::Point GlidePos(gam::Graphics::Point from, gam::Graphics::Point to, double time,
                              double duration) {
  if (time >= duration) return to;
  const double u = time / duration;
  return {from.x + gam::RoundHalfAway((to.x - from.x) * u),
          from.y + gam::RoundHalfAway((to.y - from.y) * u)};
}

void Fade::Start(bool fade_out) {
  out = fade_out;
  time = 0.0;
}

std::uint8_t Fade::Alpha() const {
  const double f = time / duration;
  int alpha = 255;
  // f = 0.5 gives 127: alpha 127 when fading out, 128 when clearing. Negative time counts as the
  // start.
  if (f < 0.0) {
    alpha = 0;
  } else if (f <= 1.0) {
    alpha = static_cast<int>(f * 255.0);
  }
  return static_cast<std::uint8_t>(out ? alpha : 255 - alpha);
}

void Fade::Draw(gam::Graphics& graphics) const {
  graphics.DrawRect({0, 0}, {graphics.config().width, graphics.config().height}, color | Alpha(),
                    true);
}

int HeadingBob(double seconds) { return static_cast<int>(8.0 * std::sin(2.0 * seconds)); }

}  // namespace brindlow
