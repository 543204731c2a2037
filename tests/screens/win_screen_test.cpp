/*
 * Checks WinScreen, the end-of-run screen built from a finished GameState: its time formatting,
 * its five statistics, its frame-driven states and what it draws. Each case builds a screen and
 * advances it with the fixture's Frame, which returns false once the screen is done. The screen
 * goes from SlidingIn to Showing to FadingOut. While Showing, the clock reveals one statistic at a
 * time with a bump sound. A, B or Start reveals the rest at once, and a second such press starts
 * the fade to a TitleScreen. Sounds are drained with TakeSounds after each frame so that bump
 * counts belong to a single frame, and pixels are read back through ReadScreen and Region.
 */
#include "screens/win_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "screens/title_screen.h"
#include "tests/screens/screen_harness.h"

namespace brindlow {
namespace {

using Button = gam::Input::Button;
using State = WinScreen::State;

// Each field has a distinct value so the order of the statistics can be checked; 4503.2 s is 75
// whole minutes and 3.2 s, which gives "75:03".
GameState FinishedRun() {
  GameState state;
  state.time = 4503.2;
  state.moves = 1234;
  state.bonks = 5;
  state.waffles = 17;
  state.breaks = 3;
  return state;
}

// Seconds are truncated rather than rounded (7.9 gives "0:07"), and minutes are neither padded nor
// capped (6000 s gives "100:00").
TEST(WinScreenTimeTest, MinutesAndTruncatedSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0.0, "0:00"},
      {7.9, "0:07"},
      {59.99, "0:59"},
      {61.5, "1:01"},
      {4503.2, "75:03"},
      {6000.0, "100:00"},
      // Clocks no finished run has, as a damaged save could restore them.
      {-5.0, "0:00"},
      {std::numeric_limits<double>::quiet_NaN(), "0:00"},
  };
  // The streamed seconds value names the failing case, including NaN.
  for (const auto& c : cases) EXPECT_EQ(WinScreen::FormatTime(c.seconds), c.text) << c.seconds;
}

class WinScreenTest : public test::ScreenTest {
 protected:
  // Frames of `dt` until the slide-in is over.
  void SlideIn(WinScreen& screen, double dt) {
    while (screen.state() == State::SlidingIn) ASSERT_TRUE(Frame(screen, dt));
  }

  // Clearing to opaque black first means pixels the screen leaves undrawn read the same in every
  // capture, so regions from separate draws can be compared.
  std::vector<uint32_t> DrawScreen(const WinScreen& screen) {
    graphics().Clear(0x000000FF);
    screen.Draw(graphics());
    return ReadScreen();
  }
};

TEST_F(WinScreenTest, ShowsTheRunsFiveStatisticsInOrder) {
  const WinScreen screen(FinishedRun());
  const std::vector<WinScreen::Stat> expected = {{"Time Spent:", "75:03"},
                                                 {"Veggies Moved:", "1234"},
                                                 {"Bonks:", "5"},
                                                 {"Waffles:", "17"},
                                                 {"Breakups:", "3"}};
  ASSERT_EQ(screen.stats().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(screen.stats()[i].name, expected[i].name);
    EXPECT_EQ(screen.stats()[i].value, expected[i].value);
  }
  // Nothing is revealed at construction; the clock alone starts the reveals once the slide is
  // over.
  EXPECT_EQ(screen.stats_shown(), 0u);
  EXPECT_EQ(screen.GetMusicTrack(), "springtime.ogg");
}

// The slide always takes 0.5 s, e.g. 32 frames of 1/64 s. At 1/64 s, frame 65 is 33/64 s into
// Showing, the first past 0.5 s, and the 1/64 s excess carries over, so each later reveal comes 32
// frames on. At 2.0 s a frame, the excess would cover four reveals, but only one is made per
// frame.
TEST_F(WinScreenTest, RevealsOneStatisticPerHalfSecondAfterTheSlideWithABumpEach) {
  const struct {
    double dt;
    int slide_frames;
    std::vector<int> reveal_frames;  // counted from the first frame, 1
  } cases[] = {
      // The first frame past 0.5 s of showing; the remainder carries over.
      {1.0 / 64, 32, {65, 97, 129, 161, 193}},
      {1.0 / 8, 4, {9, 13, 17, 21, 25}},
      // Exactly 0.5 s is not past it; one statistic per frame at most.
      {0.5, 1, {3, 4, 5, 6, 7}},
      {2.0, 1, {2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dt);
    WinScreen screen(FinishedRun());
    std::vector<int> reveals;
    size_t shown = 0;
    // Forty frames past the last reveal show that no sixth statistic appears and no stray bumps
    // play.
    for (int frame = 1; frame <= c.reveal_frames.back() + 40; ++frame) {
      ASSERT_TRUE(Frame(screen, c.dt));
      // Checks that the state changes in exactly the stated frame, not one early.
      if (frame == c.slide_frames - 1) {
        EXPECT_EQ(screen.state(), State::SlidingIn);
      } else if (frame == c.slide_frames) {
        EXPECT_EQ(screen.state(), State::Showing);
      }
      const test::Sounds sounds = TakeSounds();
      if (screen.stats_shown() != shown) {
        EXPECT_EQ(screen.stats_shown(), shown + 1);
        shown = screen.stats_shown();
        reveals.push_back(frame);
        EXPECT_EQ(sounds.bumps, 1) << frame;
      } else {
        EXPECT_EQ(sounds.bumps, 0) << frame;
      }
    }
    EXPECT_EQ(reveals, c.reveal_frames);
    EXPECT_EQ(screen.state(), State::Showing);
  }
}

// The pressing frame leaves the screen in Showing with all five statistics and no bump; only a
// later press starts the fade.
TEST_F(WinScreenTest, EachOfABAndStartRevealsAllSilentlyThenFadesToTheTitle) {
  for (Button button : {Button::A, Button::B, Button::Start}) {
    SCOPED_TRACE(static_cast<int>(button));
    const double dt = 1.0 / 64;
    WinScreen screen(FinishedRun());
    // Ignored while sliding in.
    while (screen.state() == State::SlidingIn) ASSERT_TRUE(Frame(screen, dt, {button}));
    EXPECT_EQ(screen.stats_shown(), 0u);
    // Forty frames of 1/64 s are 0.625 s, just past the 0.5 s of the first reveal.
    for (int i = 0; i < 40; ++i) Frame(screen, dt);  // the first statistic shows
    ASSERT_EQ(screen.stats_shown(), 1u);
    TakeSounds();

    EXPECT_TRUE(Frame(screen, dt, {button}));
    EXPECT_EQ(screen.stats_shown(), 5u);
    EXPECT_EQ(screen.state(), State::Showing);
    EXPECT_EQ(TakeSounds().bumps, 0);

    EXPECT_TRUE(Frame(screen, dt, {button}));
    EXPECT_EQ(screen.state(), State::FadingOut);
    // The fade counts from the frame after the press, so 63 more frames return true and the 64th,
    // reaching 1 s, returns false.
    int frames = 1;
    while (Frame(screen, dt)) ++frames;
    EXPECT_EQ(frames, 64);  // over in the frame that reaches 1 s

    // NextScreen hands over a new screen, which the unique_ptr owns and frees.
    std::unique_ptr<gam::Screen> next(screen.NextScreen());
    EXPECT_NE(dynamic_cast<TitleScreen*>(next.get()), nullptr);
  }
}

// A and B in one frame do both steps: the first reveals all and the second starts the fade.
// Buttons held during the fade neither restart nor lengthen it: eight frames of 1/8 s after the
// press reach 1 s.
TEST_F(WinScreenTest, TwoButtonsInOneFrameRevealAllAndStartTheFade) {
  WinScreen screen(FinishedRun());
  SlideIn(screen, 1.0 / 8);
  EXPECT_TRUE(Frame(screen, 1.0 / 8, {Button::A, Button::B}));
  EXPECT_EQ(screen.stats_shown(), 5u);
  EXPECT_EQ(screen.state(), State::FadingOut);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(Frame(screen, 1.0 / 8, {Button::A, Button::Start}));
  EXPECT_FALSE(Frame(screen, 1.0 / 8));
}

// Forty frames of 1/8 s are 5 s, enough for the clock to reveal all five statistics, so the count
// shows the clock at work and the inputs adding nothing.
TEST_F(WinScreenTest, OtherButtonsAndTheMouseDoNothing) {
  WinScreen screen(FinishedRun());
  SlideIn(screen, 1.0 / 8);
  for (int i = 0; i < 40; ++i) {
    MoveMouse(128, 112);
    ClickLeft();
    ASSERT_TRUE(Frame(screen, 1.0 / 8,
                      {Button::Up, Button::Down, Button::Left, Button::Right, Button::X, Button::Y,
                       Button::Select, Button::L, Button::R}));
  }
  EXPECT_EQ(screen.stats_shown(), 5u);  // by the clock alone
  EXPECT_EQ(screen.state(), State::Showing);
}

// After 10 s the snail has moved 12.6 px left and 4.2 px down, which is 1.26 and 0.42 px/s. It
// reaches x -48 after (255+48)/1.26, about 240 s, and y 224 after 104/0.42, about 247.6 s. At that
// point it restarts at (255, 120).
TEST_F(WinScreenTest, SnailCrawlsOnlyWhileShowingAndStartsOverBelowTheScreen) {
  const double dt = 1.0 / 8;
  WinScreen screen(FinishedRun());
  SlideIn(screen, dt);
  EXPECT_EQ(screen.snail_x(), 255.0f);
  EXPECT_EQ(screen.snail_y(), 120.0f);

  for (int i = 0; i < 80; ++i) Frame(screen, dt);  // 10 s
  EXPECT_NEAR(screen.snail_x(), 255.0 - 12.6, 1e-3);
  EXPECT_NEAR(screen.snail_y(), 120.0 + 4.2, 1e-3);

  // Off the left edge after about 240 s, over again once its top passes 224
  // after about 247.6 s.
  double shown = 10.0;
  float lowest_x = screen.snail_x();
  // The loop ends when y drops back to the start height; the 300 s guard stops it if the snail
  // never resets.
  while (screen.snail_y() > 121.0f && shown < 300.0) {
    lowest_x = std::min(lowest_x, screen.snail_x());
    Frame(screen, dt);
    shown += dt;
  }
  EXPECT_NEAR(shown, 247.625, 0.13);
  EXPECT_LT(lowest_x, -48.0f);
  EXPECT_EQ(screen.snail_x(), 255.0f);
  EXPECT_EQ(screen.snail_y(), 120.0f);

  for (int i = 0; i < 8; ++i) Frame(screen, dt);
  const float x = screen.snail_x();
  // The x recorded before the press lets the final frames show the snail stopping once the fade
  // has begun.
  Frame(screen, dt, {Button::A});  // fades out: the snail stands still
  Frame(screen, dt);
  EXPECT_EQ(screen.state(), State::FadingOut);
  EXPECT_LT(screen.snail_x(), x);
  const float stopped = screen.snail_x();
  Frame(screen, dt);
  EXPECT_EQ(screen.snail_x(), stopped);
}

// The clock here runs from construction. The prompt stays hidden until every statistic is shown,
// then alternates dark and lit each half second: dark at 0.625, lit at 1.0, dark at 1.5 and lit at
// 2.0.
TEST_F(WinScreenTest, PressAnyKeyBlinksOnceEverythingIsShown) {
  const double dt = 1.0 / 8;
  WinScreen screen(FinishedRun());
  SlideIn(screen, dt);  // clock 0.5
  // Each call draws afresh, so every comparison sees the screen's current state.
  const auto prompt = [&] { return Region(DrawScreen(screen), 70, 192, 186, 208); };
  const auto stats = [&] { return Region(DrawScreen(screen), 40, 72, 216, 152); };
  const std::vector<uint32_t> hidden = prompt();
  const std::vector<uint32_t> no_stats = stats();

  Frame(screen, dt, {Button::A});  // clock 0.625: all shown, the prompt in its dark half
  EXPECT_EQ(prompt(), hidden);
  EXPECT_NE(stats(), no_stats);
  Frame(screen, dt);
  Frame(screen, dt);
  Frame(screen, dt);  // clock 1.0
  const std::vector<uint32_t> lit = prompt();
  EXPECT_NE(lit, hidden);
  for (int i = 0; i < 4; ++i) Frame(screen, dt);  // clock 1.5
  EXPECT_EQ(prompt(), hidden);
  for (int i = 0; i < 4; ++i) Frame(screen, dt);  // clock 2.0
  EXPECT_EQ(prompt(), lit);
}

TEST_F(WinScreenTest, SlidesInFromBelowAndFadesToBlack) {
  const double dt = 1.0 / 64;
  WinScreen screen(FinishedRun());
  const std::vector<uint32_t> start = DrawScreen(screen);
  SlideIn(screen, dt);
  const std::vector<uint32_t> in_place = DrawScreen(screen);
  // The fence covers the bottom of the screen only once the body has risen.
  EXPECT_NE(Region(start, 0, 200, 256, 224), Region(in_place, 0, 200, 256, 224));

  // The first press reveals everything and the second starts the fade.
  Frame(screen, dt, {Button::A});
  Frame(screen, dt, {Button::A});
  ASSERT_EQ(screen.state(), State::FadingOut);
  // After 63 of 64 frames the black overlay has alpha 251, about 255 * 63/64, so the brightest
  // channel is at most 5 but not yet 0.
  for (int i = 0; i < 63; ++i) ASSERT_TRUE(Frame(screen, dt));
  // 63/64 of the way: black at alpha 251 over everything.
  uint32_t brightest = 0;
  for (uint32_t pixel : DrawScreen(screen)) {
    // Pixels are RGBA with red in the top byte, so the shifts read red, green and blue and ignore
    // alpha.
    brightest = std::max({brightest, pixel >> 24, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF});
  }
  EXPECT_LE(brightest, 5u);
  EXPECT_GT(brightest, 0u);
  EXPECT_FALSE(Frame(screen, dt));
}

}  // namespace
}  // namespace brindlow
