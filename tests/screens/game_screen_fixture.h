#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/input.h"
#include "puzzle/garden.h"
#include "puzzle/garden_generator.h"
#include "puzzle/solver.h"
#include "screens/game_screen.h"
#include "state/game_state.h"
#include "state/progress.h"
#include "tests/support/scripted_input.h"
#include "tests/support/headless_audio.h"
#include "tests/support/temp_dir.h"

namespace brindlow::test {

using Button = gam::Input::Button;
using State = GameScreen::State;

// Exactly representable frame times, so clocks reach their marks on a known
// frame.
inline constexpr double kFrame = 1.0 / 64;
inline constexpr double kLongFrame = 1.0 / 8;

inline GameState StateWith(ControlsValue controls, unsigned int engine_seed = 1234) {
  GameState state;
  state.options.controls.value_ = controls;
  state.rng.seed(engine_seed);
  return state;
}

inline Progress SavedRun(std::uint32_t seed, int level) {
  Progress progress;
  progress.seed = seed;
  progress.level = level;
  return progress;
}

// Level `level` of the run `seed`, worked out apart from the screen: the Nth
// draw of an engine seeded with the run's seed.
inline Garden ExpectedBoard(unsigned long seed, int level) {
  std::mt19937 engine(seed);
  unsigned int draw = 0;
  for (int i = 0; i < level; ++i) draw = static_cast<unsigned int>(engine());
  return GardenGenerator::Generate(draw, level);
}

inline bool SameCells(const Garden& a, const Garden& b) {
  if (a.level() != b.level() || a.width() != b.width() || a.height() != b.height()) return false;
  for (int i = 0; i < a.cell_count(); ++i) {
    if (a.tile(i) != b.tile(i)) return false;
  }
  return true;
}

// The moves that solve a board, from the puzzle's solver.
inline std::vector<Direction> SolutionFor(const Garden& garden) {
  Solver solver(garden, Solver::kDefaultTuning);
  solver.Solve();
  return solver.Solution();
}

// A play screen driven headless over `Base` (a plain test, or one with a
// renderer): SDL's audio on the dummy driver, a temporary preference folder,
// and input filled by the test one frame at a time.
template <class Base>
class GameScreenDriver : public HeadlessAudio<Base> {
 protected:
  bool Press(GameScreen& screen, Button button, double dt = kFrame) {
    return this->Frame(screen, dt, {button});
  }

  // Frames until the screen is in `state`; the number of frames it took, or
  // -1 when it never got there.
  int RunUntil(GameScreen& screen, State state, int max_frames = 2000, double dt = kFrame) {
    for (int frame = 1; frame <= max_frames; ++frame) {
      if (!this->Frame(screen, dt)) return -1;
      if (screen.state() == state) return frame;
    }
    return -1;
  }

  ScopedPrefHome prefs_;
};

class GameScreenTest : public GameScreenDriver<testing::Test> {
 protected:
  bool Click(GameScreen& screen, int x, int y, bool moved = false) {
    input_.mouse_pos_ = {x, y};
    input_.mouse_moved_ = moved;
    input_.mouse_pressed_.insert(SDL_BUTTON_LEFT);
    return Frame(screen);
  }

  bool MoveMouse(GameScreen& screen, int x, int y) {
    input_.mouse_pos_ = {x, y};
    input_.mouse_moved_ = true;
    return Frame(screen);
  }

  // Plays the current board to LevelSolved with the direction keys of the
  // direct control mode.
  void SolveCurrentLevel(GameScreen& screen) {
    ASSERT_EQ(screen.state(), State::Playing);
    const std::vector<Direction> moves = SolutionFor(screen.garden());
    ASSERT_FALSE(moves.empty());
    for (Direction d : moves) {
      ASSERT_EQ(screen.state(), State::Playing);
      Press(screen, KeyFor(d));
    }
    ASSERT_GT(RunUntil(screen, State::LevelSolved, 200), 0);
  }
};

}  // namespace brindlow::test
