/*
 * Tests the slide and fade transitions and the random sound variant picker against fixed clocks
 * and seeds. Each case sets a transition's public clock right after Start and then checks Offset,
 * Alpha or Done. RandomVariant is checked draw by draw against a second generator with the same
 * seed.
 */
#include "screens/transitions.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "screens/feedback.h"

namespace brindlow {
namespace {

struct SlideCase {
  double time;
  int y;
};

TEST(SlideTest, EasesInAndOutAndRestsAtItsEndFromHalfASecond) {
  // Halfway through, at 0.25 s, the offset is 128 of 256. Negative times hold at the start, and
  // Done turns true from 0.5 s on.
  const SlideCase cases[] = {{-0.1, 256}, {0.0, 256},  {0.125, 248}, {0.25, 128},
                             {0.375, 8},  {0.4999, 0}, {0.5, 0},     {3.0, 0}};
  Slide slide;
  slide.Start({0, 256}, {0, 0});
  for (const SlideCase& c : cases) {
    slide.time = c.time;
    EXPECT_EQ(slide.Offset().y, c.y) << c.time;
    EXPECT_EQ(slide.Offset().x, 0) << c.time;
    EXPECT_EQ(slide.Done(), c.time >= 0.5) << c.time;
  }
  // Halves round away from zero on both axes: e = 1/32 at a quarter of the way.
  slide.Start({0, 0}, {-16, 48});
  slide.time = 0.125;
  EXPECT_EQ(slide.Offset().x, -1);  // -0.5
  EXPECT_EQ(slide.Offset().y, 2);   // 1.5
}

TEST(FadeTest, AlphaFollowsTheClockBothWays) {
  struct FadeCase {
    bool out;
    double time;
    int alpha;
  };
  // At half a second, fading in gives 128 but fading out gives 127, so the two directions are not
  // exact mirrors.
  const FadeCase cases[] = {{false, 0.0, 255}, {false, 0.5, 128}, {false, 1.0, 0},
                            {false, 7.0, 0},   {true, 0.0, 0},    {true, 0.5, 127},
                            {true, 1.0, 255},  {true, -1.0, 0},   {false, -1.0, 255}};
  for (const FadeCase& c : cases) {
    Fade fade;
    fade.Start(c.out);
    fade.time = c.time;
    EXPECT_EQ(fade.Alpha(), c.alpha) << c.out << " " << c.time;
  }
  EXPECT_EQ(Fade{}.Alpha(), 0);  // a fresh fade shows nothing
  EXPECT_TRUE(Fade{}.Done());
}

TEST(FeedbackTest, VariantsInsertOneDigitBeforeTheLastDot) {
  // The twin generator predicts every name, so each call must make exactly one uniform draw from 0
  // to 6.
  std::mt19937 rng(7);
  std::mt19937 same(7);
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    const std::string name = RandomVariant("woosh.wav", rng);
    EXPECT_EQ(name,
              "woosh" + std::to_string(std::uniform_int_distribution<int>(0, 6)(same)) + ".wav");
    ++seen[name];
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.begin()->first, "woosh0.wav");
  EXPECT_EQ(seen.rbegin()->first, "woosh6.wav");
  std::mt19937 other(1);
  // Only the last dot splits the name, so the digit lands before ".wav".
  EXPECT_EQ(RandomVariant("a.b.wav", other).substr(0, 3), "a.b");
}

}  // namespace
}  // namespace brindlow
