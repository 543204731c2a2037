#include "puzzle/random.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace brindlow {
namespace {

// The first outputs of std::mt19937 with its default seed 5489 are
// 3499211612, 581869302, 3890346734, 3586334585; the expected draws below are
// worked out by hand from them.

TEST(BoundedDrawTest, TakesTheHighHalfOfTheProduct) {
  std::mt19937 rng;
  EXPECT_EQ(BoundedDraw(rng, 10), 8u);  // 3499211612 * 10 / 2^32 = 8.15
  EXPECT_EQ(BoundedDraw(rng, 10), 1u);  // 581869302 * 10 / 2^32 = 1.35
  EXPECT_EQ(BoundedDraw(rng, 10), 9u);  // 3890346734 * 10 / 2^32 = 9.06
}

TEST(BoundedDrawTest, RedrawsWhenTheLowHalfFallsInTheBiasedRange) {
  // With r = 2^31 + 1 the threshold is 2^31 - 1, and an even output u has the
  // low half u itself: 581869302 is rejected, 3890346734 accepted.
  std::mt19937 rng;
  constexpr std::uint32_t r = 0x80000001u;
  EXPECT_EQ(BoundedDraw(rng, r), 1749605806u);
  EXPECT_EQ(BoundedDraw(rng, r), 1945173367u);
  EXPECT_EQ(rng(), 3586334585u) << "the rejected output must have been consumed";
}

TEST(BoundedDrawTest, RangeOfOneAlwaysGivesZeroAndUsesOneOutput) {
  std::mt19937 rng;
  EXPECT_EQ(BoundedDraw(rng, 1), 0u);
  EXPECT_EQ(rng(), 581869302u);
}

TEST(UniformIntTest, OffsetsTheBoundedDraw) {
  std::mt19937 rng;
  EXPECT_EQ(UniformInt(rng, -3, 6), 5);  // -3 + 8
  EXPECT_EQ(UniformInt(rng, 100, 109), 101);
}

TEST(ShuffleTest, EvenLengthSettlesTheFirstPairThenPlacesTwoPerDraw) {
  // Draw of 0..1 gives 1 (swap s[1] with itself); draw of 0..11 gives 1:
  // s[2] <-> s[0], then s[3] <-> s[1].
  std::mt19937 rng;
  std::array<int, 4> s = {0, 1, 2, 3};
  Shuffle(rng, std::span<int>(s));
  EXPECT_EQ(s, (std::array<int, 4>{2, 3, 0, 1}));
  EXPECT_EQ(rng(), 3890346734u) << "two draws for four entries";
}

TEST(ShuffleTest, OddLengthStartsWithAPair) {
  // One draw of 0..5 gives 4: s[1] <-> s[1], then s[2] <-> s[1].
  std::mt19937 rng;
  std::array<int, 3> s = {0, 1, 2};
  Shuffle(rng, std::span<int>(s));
  EXPECT_EQ(s, (std::array<int, 3>{0, 2, 1}));
  EXPECT_EQ(rng(), 581869302u);
}

TEST(ShuffleTest, ZeroOrOneEntryDrawsNothing) {
  std::mt19937 rng;
  std::array<int, 1> one = {7};
  Shuffle(rng, std::span<int>(one));
  Shuffle(rng, std::span<int>(one.data(), 0));
  EXPECT_EQ(one[0], 7);
  EXPECT_EQ(rng(), 3499211612u);
}

TEST(ShuffleTest, KeepsEveryEntryOfALongSequence) {
  std::mt19937 rng(12345);
  std::array<int, 64> s;
  for (int i = 0; i < 64; ++i) s[i] = i;
  Shuffle(rng, std::span<int>(s));
  std::array<int, 64> sorted = s;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 64; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_NE(s[0] * 1000 + s[63], 0 * 1000 + 63) << "a 64-entry shuffle moved nothing at the ends";
}

}  // namespace
}  // namespace brindlow
