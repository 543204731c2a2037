#include "screens/hills.h"

#include <cmath>
#include <utility>

namespace brindlow {

namespace {

constexpr int kFrames = 16;
constexpr float kCycleSeconds = 1440.0f;
constexpr int kSunX = 89;
constexpr float kSunDropPerFrame = 24.0f;
constexpr float kSunStartY = -199.0f;

}  // namespace

Hills::Hills()
    : Hills({"hills.png", 4, 256, 224}, {"sky.png", 4, 256, 224}, {{0, 0, 95, 112}, "sun.png"}) {}

Hills::Hills(gam::SpriteMap hills, gam::SpriteMap sky, gam::Sprite sun)
    : hills_(std::move(hills)), sky_(std::move(sky)), sun_(std::move(sun)) {}

void Hills::Draw(gam::Graphics& graphics, double time) const {
  // A run clock restored from a damaged or overflowed save can be negative (or
  // not a number); it would index frames before the first and leave the
  // screen without a landscape, so it stands at the start of the cycle.
  if (!(time >= 0.0)) time = 0.0;
  // Single precision on purpose: the frame, blend and sun height must come out
  // the same for every owner passing the same time, rounding included.
  const float a = std::fmod(static_cast<float>(time * 16.0) / kCycleSeconds, 16.0f);
  const int current = static_cast<int>(std::floor(a));
  const int next = (current + 1) % kFrames;
  const float blend = std::fmod(a, 1.0f);

  sky_.Draw(graphics, current, 0, 0);
  {
    gam::Graphics::DrawCommand fading = sky_.Draw(graphics, next, 0, 0);
    fading.params.alpha = blend;
  }
  sun_.Draw(graphics, kSunX, static_cast<int>(std::round(a * kSunDropPerFrame + kSunStartY)));
  hills_.Draw(graphics, current, 0, 0);
  gam::Graphics::DrawCommand fading = hills_.Draw(graphics, next, 0, 0);
  fading.params.alpha = blend;
}

}  // namespace brindlow
