#ifndef SCREENS_STARTUP_H_
#define SCREENS_STARTUP_H_

#include <cstdint>

#include "engine/game.h"
#include "state/options.h"

namespace brindlow {

// The program-wide engine's seed from a system-clock tick count: its low and
// high 32 bits XORed together.
std::uint32_t ClockSeed(std::int64_t clock_count);

// The window, renderer and mixer settings the game starts with; the display
// option decides between a 768 by 672 window and desktop fullscreen.
gam::Game::Config StartupConfig(const Options& options);

}  // namespace brindlow

#endif  // SCREENS_STARTUP_H_
