/*
 * Derives a random seed from a clock count and builds the engine's start-up settings from the
 * stored options.
 */
#include "screens/startup.h"

namespace brindlow {

std::uint32_t ClockSeed(std::int64_t clock_count) {
  const auto bits = static_cast<std::uint64_t>(clock_count);
  // Both halves contribute bits: a count of 0x100000002 gives 2 XOR 1 = 3.
  return static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
}

gam::Game::Config StartupConfig(const Options& options) {
  gam::Game::Config config;
  config.graphics.fullscreen = options.display.value_ == DisplayValue::Fullscreen;
  config.graphics.vsync = true;
  config.graphics.integer_scale = true;
  config.graphics.scale = 3;
  config.graphics.title = "Brindlow";
  config.graphics.width = 256;
  config.graphics.height = 224;
  config.audio.frequency = 22050;
  config.audio.channels = 2;
  config.audio.chunk_size = 1024;
  config.audio.format = AUDIO_S16LSB;
  config.audio.music_fade_ms = 500;
  return config;
}

}  // namespace brindlow
