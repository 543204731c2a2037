/*
 * Runs a fixed timeline measured in seconds since the splash started. Each Update computes which
 * moments the frame's time step crosses, plays a pinch for each one crossed, starts the fade out
 * at its moment and returns false once the end is reached. Draw chooses each crab's cell from the
 * current time, so a pinch shows for a tenth of a second.
 */
#include "screens/splash_screen.h"

#include <SDL_mixer.h>

#include <utility>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "screens/mixer_volume.h"
#include "screens/title_screen.h"

namespace brindlow {
namespace {

constexpr std::uint32_t kBackdropColour = 0x3837BCFF;
constexpr int kCrabWidth = 64;
constexpr int kCrabHeight = 80;
constexpr gam::Graphics::Point kLeftCrab = {64, 72};
constexpr gam::Graphics::Point kRightCrab = {128, 72};

// The interval is open below and closed above, so a moment counts once. For example, a frame from
// 0.98 to 1.02 crosses 1.0, and so does a frame ending exactly at 1.0, but the frame that starts
// there does not.
bool Crosses(double old_time, double new_time, double moment) {
  return old_time < moment && new_time >= moment;
}

}  // namespace

SplashScreen::Events SplashScreen::EventsBetween(double old_time, double new_time) {
  Events events{};
  if (Crosses(old_time, new_time, kLeftPinchTime)) ++events.pinches;
  if (Crosses(old_time, new_time, kRightPinchTime)) ++events.pinches;
  events.fade_out = Crosses(old_time, new_time, kFadeOutTime);
  // This is a threshold, not a crossing, so every frame at or after the end reports done.
  events.done = new_time >= kEndTime;
  return events;
}

SplashScreen::SplashScreen(GameState game_state)
    : game_state_(std::move(game_state)), crabs_{"splash.png", 2, kCrabWidth, kCrabHeight} {}

bool SplashScreen::Update(gam::Input& /*input*/, gam::Audio& audio, double dt) {
  // Applied every frame: nothing else sets the mixer's volumes before the
  // options screen.
  Mix_VolumeMusic(MixerVolume(game_state_.options.music.value_));
  Mix_Volume(-1, MixerVolume(game_state_.options.sounds.value_));

  // The events are computed from the old time before time_ moves on.
  const double new_time = time_ + dt;
  const Events events = EventsBetween(time_, new_time);
  for (int i = 0; i < events.pinches; ++i) audio.PlaySample("pinch.wav");
  fade_.time += dt;
  time_ = new_time;
  if (events.fade_out) fade_.Start(true);
  return !events.done;
}

void SplashScreen::Draw(gam::Graphics& graphics) const {
  graphics.DrawRect({0, 0}, {256, 224}, kBackdropColour, true);
  crabs_.Draw(graphics, LeftCrabFrame(), kLeftCrab.x, kLeftCrab.y);
  crabs_.Draw(graphics, RightCrabFrame(), kRightCrab.x, kRightCrab.y);
  fade_.Draw(graphics);
}

gam::Screen* SplashScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::FadeIn);
}

std::string SplashScreen::GetMusicTrack() const { return ""; }

int SplashScreen::LeftCrabFrame() const {
  return time_ >= kLeftPinchTime && time_ < kLeftPinchEnd ? 2 : 0;
}

int SplashScreen::RightCrabFrame() const {
  return time_ >= kRightPinchTime && time_ < kRightPinchEnd ? 3 : 1;
}

}  // namespace brindlow
