/*
 * Tests Screen's frame-rate ring and its base defaults through StillScreen, a minimal subclass
 * whose Update and Draw do nothing. Fps divides thirty slots by their summed frame times.
 */
#include "engine/screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class StillScreen : public gam::Screen {
 public:
  bool Update(gam::Input&, gam::Audio&, double) override { return true; }
  void Draw(gam::Graphics&) const override {}
};

// With no frames written, the sum is zero, so Fps is infinite. After 0.5 s, 30/0.5 gives 60.
// Adding 0.25 s gives 30/0.75, which is 40.
TEST(ScreenTest, FpsCountsUnwrittenSlotsAsZeroTime) {
  StillScreen screen;
  EXPECT_TRUE(std::isinf(screen.Fps()));
  screen.CountFrame(0.5);
  EXPECT_DOUBLE_EQ(screen.Fps(), 60.0);
  screen.CountFrame(0.25);
  EXPECT_DOUBLE_EQ(screen.Fps(), 40.0);
}

// Thirty frames of 0.1 s sum to 3.0, giving 10. A zero frame leaves a sum of 2.9, and after
// twenty-nine more zeros the sum is zero.
TEST(ScreenTest, RingKeepsTheLastThirtyFrames) {
  StillScreen screen;
  for (int i = 0; i < 30; ++i) screen.CountFrame(0.1);
  EXPECT_NEAR(screen.Fps(), 10.0, 1e-9);
  screen.CountFrame(0.0);  // the 31st frame overwrites the first slot
  EXPECT_NEAR(screen.Fps(), 30.0 / 2.9, 1e-9);
  for (int i = 0; i < 29; ++i) screen.CountFrame(0.0);
  EXPECT_TRUE(std::isinf(screen.Fps()));
}

TEST(ScreenTest, BaseScreenEndsTheGameInSilence) {
  StillScreen screen;
  EXPECT_EQ(screen.NextScreen(), nullptr);
  EXPECT_EQ(screen.GetMusicTrack(), "");
}

}  // namespace
