#ifndef SCREENS_HILLS_H_
#define SCREENS_HILLS_H_

#include "engine/graphics.h"
#include "engine/sprite.h"
#include "engine/spritemap.h"

namespace brindlow {

// The sky, sun and hills drawn behind every screen but the splash. The picture
// cycles through 16 frames, one every 90 seconds of the time the owner passes,
// each cross-fading into the next while the sun sinks across the screen.
class Hills {
 public:
  Hills();
  // The same landscape from other images laid out alike.
  Hills(gam::SpriteMap hills, gam::SpriteMap sky, gam::Sprite sun);

  // `time` is in seconds; equal times give equal pictures, and a time below
  // zero gives the picture of time 0.
  void Draw(gam::Graphics& graphics, double time) const;

 private:
  gam::SpriteMap hills_;
  gam::SpriteMap sky_;
  gam::Sprite sun_;
};

}  // namespace brindlow

#endif  // SCREENS_HILLS_H_
