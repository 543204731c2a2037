/*
 * Checks two startup helpers. ClockSeed folds a signed 64-bit count into a 32-bit seed by XOR-ing
 * its high and low halves. StartupConfig builds the window and audio configuration from the
 * options, with only the display option changing the result here.
 */
#include "screens/startup.h"

#include <gtest/gtest.h>

namespace brindlow {
namespace {

TEST(ClockSeedTest, FoldsTheCountsHalvesTogether) {
  // 5 XOR 3 is 6.
  EXPECT_EQ(ClockSeed((std::int64_t{5} << 32) | 3), 6u);
  EXPECT_EQ(ClockSeed(0x12345678), 0x12345678u);
  EXPECT_EQ(ClockSeed(std::int64_t{0x12345678} << 32), 0x12345678u);
  // -1 has all bits set in both halves, so they cancel to zero.
  EXPECT_EQ(ClockSeed(-1), 0u);
  EXPECT_EQ(ClockSeed(0x0123456789abcdefLL), 0x01234567u ^ 0x89abcdefu);
}

TEST(StartupConfigTest, OpensATripledWindowUnlessFullscreenIsChosen) {
  Options options;
  gam::Game::Config config = StartupConfig(options);
  EXPECT_FALSE(config.graphics.fullscreen);
  EXPECT_TRUE(config.graphics.vsync);
  EXPECT_TRUE(config.graphics.integer_scale);
  EXPECT_EQ(config.graphics.scale, 3);
  EXPECT_EQ(config.graphics.title, "Brindlow");
  EXPECT_EQ(config.graphics.width, 256);
  EXPECT_EQ(config.graphics.height, 224);
  EXPECT_EQ(config.audio.frequency, 22050);
  EXPECT_EQ(config.audio.channels, 2);
  EXPECT_EQ(config.audio.chunk_size, 1024);
  EXPECT_EQ(config.audio.format, 0x8010);
  EXPECT_EQ(config.audio.music_fade_ms, 500);

  options.display.value_ = DisplayValue::Fullscreen;
  EXPECT_TRUE(StartupConfig(options).graphics.fullscreen);
  // Any value but Fullscreen is windowed.
  options.display.value_ = static_cast<DisplayValue>(2);
  EXPECT_FALSE(StartupConfig(options).graphics.fullscreen);
}

}  // namespace
}  // namespace brindlow
