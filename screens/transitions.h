#ifndef SCREENS_TRANSITIONS_H_
#define SCREENS_TRANSITIONS_H_

#include <cstdint>

#include "engine/graphics.h"

namespace brindlow {

// A screen layer's move from one offset to another in half a second, eased
// in and out (quartic). The owner advances `time` in its own step, since each
// screen decides when its clock runs.
struct Slide {
  static constexpr double kDuration = 0.5;  // seconds

  gam::Graphics::Point from = {0, 0};
  gam::Graphics::Point to = {0, 0};
  double time = 0.0;  // seconds since the slide began

  void Start(gam::Graphics::Point start, gam::Graphics::Point end);
  // Over in the frame whose clock reaches the duration.
  bool Done() const { return time >= kDuration; }
  // Where the layer stands now; exactly `to` once the slide is over.
  gam::Graphics::Point Offset() const;
};

// A menu pointer's straight glide from one row to another: where it stands
// `time` seconds in, on whole pixels, and exactly `to` once `duration` has
// passed. Its owners keep the clock, as they do the slide's.
inline constexpr double kPointerGlideTime = 0.05;  // seconds
gam::Graphics::Point GlidePos(gam::Graphics::Point from, gam::Graphics::Point to, double time,
                              double duration = kPointerGlideTime);

// A full-screen rectangle of one colour over everything, darkening to it or
// clearing from it in a second. It is drawn in every frame; at rest it is
// fully transparent (or, fading out, fully opaque).
struct Fade {
  std::uint32_t color = 0x00000000;  // 0xRRGGBBAA with the alpha byte left zero
  bool out = false;                  // darkening towards `color`; else clearing from it
  double duration = 1.0;             // seconds
  double time = 1.0;                 // seconds since the fade began; 1.0 shows nothing

  // Restarts the clock.
  void Start(bool fade_out);
  bool Done() const { return time >= duration; }
  std::uint8_t Alpha() const;
  void Draw(gam::Graphics& graphics) const;
};

// How far a screen's heading picture stands below its resting place after
// `seconds`: it bobs 8 pixels up and down with a period of pi seconds, cut
// toward zero.
int HeadingBob(double seconds);

}  // namespace brindlow

#endif  // SCREENS_TRANSITIONS_H_
