#ifndef SCREENS_TOAST_H_
#define SCREENS_TOAST_H_

#include <string>

#include "engine/box.h"
#include "engine/graphics.h"
#include "engine/text.h"

namespace brindlow {

// The now-playing notice: a boxed song title that drops in at the top of the
// screen, rests there and rises out again, five seconds in all.
struct Toast {
  static constexpr double kDropTime = 0.7;   // seconds to drop in
  static constexpr double kLeaveTime = 4.0;  // seconds until it starts to rise
  static constexpr double kLifetime = 5.0;   // seconds at the front of the queue

  explicit Toast(std::string text);

  // Top of the text, in logical pixels, after `t` seconds at the front: -16
  // to 16 (overshooting to 19) while dropping in, 16 at rest, back to -16.
  static int TopAt(double t);

  void Draw(gam::Graphics& graphics) const;

  gam::Text font{"anarchist.png", 8, 16};
  gam::Box box{"box.png", 8, 8};
  std::string text;
  double time = 0.0;  // seconds at the front of the queue
};

}  // namespace brindlow

#endif  // SCREENS_TOAST_H_
