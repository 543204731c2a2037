#ifndef STATE_GAME_STATE_H_
#define STATE_GAME_STATE_H_

#include <random>

#include "state/options.h"

namespace brindlow {

// The value every screen receives, keeps a copy of and passes on. Copying it
// copies the engine's whole state: a copy continues the same random sequence
// independently of the original.
struct GameState {
  Options options;
  double time = 0.0;  // Seconds of play in the current run.
  int moves = 0;
  int bonks = 0;
  int waffles = 0;
  int breaks = 0;
  std::mt19937 rng;  // The program-wide engine, seeded once from the clock.
};

}  // namespace brindlow

#endif  // STATE_GAME_STATE_H_
