/*
 * Checks the splash screen at three levels: the static EventsBetween rule, which maps one frame's
 * time span to pinches, the start of the fade-out and the hand-over; Update over a real headless
 * mixer, which moves the crab frames, applies the volumes and ends the screen; and Draw through
 * the software renderer. Every case builds a fresh SplashScreen from a state whose two volumes
 * StateWithVolumes sets. The screen's clock is only the sum of the dt values passed to Update, so
 * the way a test splits its frames decides which moments each Update crosses.
 */
#include "screens/splash_screen.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/audio.h"
#include "engine/input.h"
#include "screens/title_screen.h"
#include "tests/support/headless_audio.h"
#include "tests/support/software_renderer.h"
#include "tests/support/temp_dir.h"

namespace brindlow {
namespace {

// Only the two volume options are set; the rest of the state keeps GameState's defaults.
GameState StateWithVolumes(int music, int sounds) {
  GameState state;
  state.options.music.value_ = music;
  state.options.sounds.value_ = sounds;
  return state;
}

// --- Timing rules ------------------------------------------------------------

struct EventCase {
  // One frame covers the span from old_time, excluded, to new_time, included, in seconds.
  double old_time;
  double new_time;
  // The cases below put the pinches at 1.0 and 1.25 s, the fade-out at 2.0 s and the hand-over at
  // 3.0 s.
  int pinches;
  bool fade_out;
  bool done;
};

class SplashEventsTest : public testing::TestWithParam<EventCase> {};

TEST_P(SplashEventsTest, FrameSetsOffTheMomentsItReaches) {
  const EventCase& c = GetParam();
  const SplashScreen::Events events = SplashScreen::EventsBetween(c.old_time, c.new_time);
  EXPECT_EQ(events.pinches, c.pinches);
  EXPECT_EQ(events.fade_out, c.fade_out);
  EXPECT_EQ(events.done, c.done);
}

// A moment counts only in the frame whose new_time reaches it while its old_time is still below
// it. So 0.99 to 1.0 pinches but 1.0 to 1.2 does not, and one frame that spans several moments
// reports all of them, as 0.0 to 10.0 does.
INSTANTIATE_TEST_SUITE_P(
    Crossings, SplashEventsTest,
    testing::Values(EventCase{0.0, 0.016, 0, false, false},
                    EventCase{0.99, 1.0, 1, false, false},  // exactly 1.0 counts
                    EventCase{1.0, 1.2, 0, false, false},   // 1.0 was already reached
                    EventCase{1.2, 1.25, 1, false, false},
                    EventCase{0.9, 1.4, 2, false, false},  // both pinches in one frame
                    EventCase{1.25, 1.99, 0, false, false}, EventCase{1.99, 2.0, 0, true, false},
                    EventCase{2.0, 2.5, 0, false, false},  // the fade-out starts only once
                    EventCase{2.9, 2.999, 0, false, false}, EventCase{2.999, 3.0, 0, false, true},
                    EventCase{1.5, 3.2, 0, true, true},  // fade-out and hand-over together
                    EventCase{0.0, 10.0, 2, true, true}));

// One dt is about 0.0167 s, shorter than the 0.25 s between the pinches. The accumulated
// floating-point time must still cross each pinch moment exactly once in the 200 frames, which run
// to about 3.33 s.
TEST(SplashTimingTest, SixtyHertzFramesPinchTwiceInDifferentFrames) {
  const double dt = 1.0 / 60;
  double time = 0.0;
  int pinches = 0;
  int pinch_frames = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const SplashScreen::Events events = SplashScreen::EventsBetween(time, time + dt);
    time += dt;
    pinches += events.pinches;
    if (events.pinches > 0) ++pinch_frames;
  }
  EXPECT_EQ(pinches, 2);
  EXPECT_EQ(pinch_frames, 2);
}

// --- The screen over a real (headless) mixer -----------------------------------

using SplashScreenTest = test::HeadlessAudio<>;

// A pinch at 1.0 s holds the left crab on frame 2 until 1.1 s, and the pinch at 1.25 s holds the
// right crab on frame 3 until 1.35 s. Otherwise the crabs rest on frames 0 and 1.
TEST_F(SplashScreenTest, CrabsPinchForATenthOfASecond) {
  SplashScreen splash(StateWithVolumes(10, 10));
  struct Step {
    double dt;
    int left;
    int right;
  };
  // Cumulative times 0.5, 1.0, 1.05, 1.1, 1.25, 1.3, 1.35, 2.0.
  const Step steps[] = {{0.5, 0, 1},  {0.5, 2, 1},  {0.05, 2, 1}, {0.05, 0, 1},
                        {0.15, 0, 3}, {0.05, 0, 3}, {0.05, 0, 1}, {0.65, 0, 1}};
  EXPECT_EQ(splash.LeftCrabFrame(), 0);
  EXPECT_EQ(splash.RightCrabFrame(), 1);
  double time = 0.0;
  for (const Step& step : steps) {
    ASSERT_TRUE(splash.Update(input_, *audio_, step.dt));
    time += step.dt;
    EXPECT_EQ(splash.LeftCrabFrame(), step.left) << "at " << time;
    EXPECT_EQ(splash.RightCrabFrame(), step.right) << "at " << time;
  }
}

// A and Start are pressed in every frame to show that input cannot cut the splash short. The
// 1000-frame cap makes a splash that never ends fail instead of hanging.
TEST_F(SplashScreenTest, HandsOverInTheFrameThatReachesThreeSecondsWhateverIsPressed) {
  SplashScreen splash(StateWithVolumes(10, 10));
  const double dt = 1.0 / 60;
  double time = 0.0;
  int frames = 0;
  bool running = true;
  while (running && frames < 1000) {
    input_.Press(gam::Input::Button::A);
    input_.Press(gam::Input::Button::Start);
    running = splash.Update(input_, *audio_, dt);
    time += dt;
    ++frames;
    if (running) {
      EXPECT_LT(time, 3.0);
    }
  }
  EXPECT_FALSE(running);
  EXPECT_GE(time, 3.0);
  // The previous frame ended before 3.0 s, so the hand-over came in the first frame that reached
  // it.
  EXPECT_LT(time - dt, 3.0);
}

TEST_F(SplashScreenTest, OneLongFrameEndsItAtOnce) {
  SplashScreen splash(StateWithVolumes(10, 10));
  // A frame to 1.9 s stays before the hand-over; the next frame, from 1.9 to 3.1 s, crosses the
  // fade-out and the end together.
  EXPECT_TRUE(splash.Update(input_, *audio_, 1.9));
  EXPECT_FALSE(splash.Update(input_, *audio_, 1.2));
}

TEST_F(SplashScreenTest, HandsOverToTheTitleFadingInWithItsState) {
  // Gives the test its own preference folder for the title that NextScreen builds.
  test::ScopedPrefHome home;
  GameState state = StateWithVolumes(4, 6);
  state.rng.seed(77);
  SplashScreen splash(state);
  EXPECT_EQ(splash.GetMusicTrack(), "");
  std::unique_ptr<gam::Screen> next(splash.NextScreen());
  auto* title = dynamic_cast<TitleScreen*>(next.get());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->state(), TitleScreen::State::FadingIn);
  EXPECT_EQ(title->game_state().options.music.value_, 4);
  EXPECT_EQ(title->game_state().options.sounds.value_, 6);
  EXPECT_EQ(title->game_state().rng, state.rng);
}

TEST_F(SplashScreenTest, AppliesTheVolumesEveryFrame) {
  struct VolumeCase {
    int music;
    int sounds;
    int music_volume;
    int sample_volume;
  };
  // The volume scales value * 128 / 10, truncated: music 3 gives 38.4, so 38; sounds 9 gives
  // 115.2, so 115; 1 gives 12.
  const VolumeCase cases[] = {{3, 0, 38, 0}, {10, 10, 128, 128}, {1, 9, 12, 115}, {5, 5, 64, 64}};
  for (const VolumeCase& c : cases) {
    SplashScreen splash(StateWithVolumes(c.music, c.sounds));
    // Setting 100 first means a matching reading can only come from Update.
    Mix_VolumeMusic(100);
    Mix_Volume(-1, 100);
    splash.Update(input_, *audio_, 0.01);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.music_volume) << c.music;
    EXPECT_EQ(Mix_Volume(0, -1), c.sample_volume) << c.sounds;
    EXPECT_EQ(Mix_Volume(1, -1), c.sample_volume) << c.sounds;
    // Someone else changing them is undone by the next frame.
    Mix_VolumeMusic(7);
    splash.Update(input_, *audio_, 0.01);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.music_volume);
  }
}

// --- Drawing -------------------------------------------------------------------

class SplashDrawTest : public test::HeadlessAudio<test::SoftwareRendererTest> {
 protected:
  // Runs the splash to `time` in frames of at most 0.05 s and draws it.
  void DrawAt(SplashScreen& splash, double from, double to) {
    // The 1e-9 margin keeps rounding in t from adding a tiny extra frame just short of `to`. When
    // from equals to, the splash is drawn without any Update.
    for (double t = from; t < to - 1e-9;) {
      const double dt = std::min(0.05, to - t);
      ASSERT_TRUE(splash.Update(input_, *audio_, dt));
      t += dt;
    }
    // Opaque black underneath makes the fade show as a darkening of the backdrop.
    graphics().Clear(0x000000FF);
    splash.Draw(graphics());
  }
};

// Pixels outside the crabs' cells (x 64 to 191, y 72 to 151), so that the
// checks hold with or without the crab image.
const gam::Graphics::Point kBackdropPixels[] = {{0, 0}, {10, 200}, {250, 100}, {128, 30}};

// Extracts one byte of an RGBA8888 colour: shift 24 is red, 16 green and 8 blue.
uint8_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xff; }

void ExpectShade(uint32_t pixel, double brightness, const char* when) {
  // The backdrop 0x3837BC darkened to `brightness` by the black fade.
  EXPECT_NEAR(Channel(pixel, 24), 0x38 * brightness, 2) << when;
  EXPECT_NEAR(Channel(pixel, 16), 0x37 * brightness, 2) << when;
  EXPECT_NEAR(Channel(pixel, 8), 0xBC * brightness, 2) << when;
}

TEST_F(SplashDrawTest, FadesInOverTheBackdropAndOutAgain) {
  SplashScreen splash(StateWithVolumes(0, 0));
  // At time zero the black fade covers everything, so only the cleared black shows.
  DrawAt(splash, 0.0, 0.0);
  for (auto p : kBackdropPixels) EXPECT_EQ(Pixel(p.x, p.y), 0x000000FFu);

  DrawAt(splash, 0.0, 0.5);
  // Fading in: alpha 255 - 127.
  for (auto p : kBackdropPixels) ExpectShade(Pixel(p.x, p.y), 127.0 / 255, "at 0.5 s");

  // At 1.5 s nothing darkens the backdrop.
  DrawAt(splash, 0.5, 1.5);
  for (auto p : kBackdropPixels) EXPECT_EQ(Pixel(p.x, p.y), 0x3837BCFFu);

  DrawAt(splash, 1.5, 2.25);
  // Fading out since 2.0 s: alpha 63.
  for (auto p : kBackdropPixels) ExpectShade(Pixel(p.x, p.y), 192.0 / 255, "at 2.25 s");

  // At 2.99 s the fade-out is at or within 2 of full black.
  DrawAt(splash, 2.25, 2.99);
  for (auto p : kBackdropPixels) ExpectShade(Pixel(p.x, p.y), 0.0, "at 2.99 s");
}

}  // namespace
}  // namespace brindlow
