#ifndef SCREENS_SPLASH_SCREEN_H_
#define SCREENS_SPLASH_SCREEN_H_

#include <cstdint>
#include <string>

#include "engine/screen.h"
#include "engine/spritemap.h"
#include "screens/transitions.h"
#include "state/game_state.h"

namespace brindlow {

// The first screen: three seconds of two crabs on a blue backdrop that fade in
// from black, pinch one after the other and fade out again. It plays no music,
// takes no input and cannot be skipped. It is also where the stored volumes
// first reach the mixer.
class SplashScreen : public gam::Screen {
 public:
  // Seconds since the splash started.
  static constexpr double kLeftPinchTime = 1.0;
  static constexpr double kLeftPinchEnd = 1.1;
  static constexpr double kRightPinchTime = 1.25;
  static constexpr double kRightPinchEnd = 1.35;
  static constexpr double kFadeOutTime = 2.0;
  static constexpr double kEndTime = 3.0;

  // What a frame that takes the splash time from `old_time` to `new_time`
  // sets off. A moment counts in the first frame whose new time reaches it, so
  // one long frame can pass several.
  struct Events {
    int pinches;    // "pinch.wav" plays this many times, 0 to 2
    bool fade_out;  // the fade to black starts
    bool done;      // the splash hands over
  };
  static Events EventsBetween(double old_time, double new_time);

  explicit SplashScreen(GameState game_state);
  ~SplashScreen() override = default;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  gam::Screen* NextScreen() const override;
  // Empty: whatever music plays fades out.
  std::string GetMusicTrack() const override;

  // Sprite-map cells for the current time: 0 and 1 at rest, 2 and 3 pinching.
  int LeftCrabFrame() const;
  int RightCrabFrame() const;

 private:
  GameState game_state_;
  gam::SpriteMap crabs_;
  double time_ = 0.0;       // seconds since the splash started
  Fade fade_{.time = 0.0};  // fading in from black at once
};

}  // namespace brindlow

#endif  // SCREENS_SPLASH_SCREEN_H_
