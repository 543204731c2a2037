#pragma once

#include <random>
#include <vector>

#include "puzzle/garden.h"
#include "puzzle/solver.h"
#include "puzzle/tile.h"

namespace brindlow::test {

// Whether the moves (veggie directions) are all legal on `garden` and leave it
// solved.
inline bool SolvesBoard(Garden garden, const std::vector<Direction>& moves) {
  if (moves.empty()) return false;
  for (Direction d : moves) {
    if (!garden.Move(d, false).moved) return false;
  }
  return garden.Solved();
}

// Moves that solve a board, for tests and benchmarks that play whole runs;
// empty when none were found.
//
// The game's solver keeps every group whole and gives up at its budget, and
// the generator accepts boards on which it ran out of budget, so alone it
// leaves about one board in a hundred unsolved. Those get a few short random
// walks first (breakups allowed), each followed by the solver again. The walks
// come from a fixed engine, so a board always gets the same answer.
inline std::vector<Direction> SolveBoard(const Garden& garden, int budget = 200000,
                                         int walks = 20) {
  constexpr int kWalkLength = 20;
  std::mt19937 walk_engine(static_cast<unsigned int>(garden.level()));
  for (int attempt = 0; attempt <= walks; ++attempt) {
    std::vector<Direction> moves;
    Garden start = garden;
    for (int i = 0; attempt > 0 && i < kWalkLength; ++i) {
      const auto d = static_cast<Direction>(walk_engine() % 4);
      if (start.Move(d, false).moved) moves.push_back(d);
    }
    Solver solver(start, Solver::kDefaultTuning);
    solver.SolveWithBudget(attempt == 0 ? budget : budget / 4);
    if (solver.status() != Solver::Status::kSolved) continue;
    const std::vector<Direction> rest = solver.Solution();
    moves.insert(moves.end(), rest.begin(), rest.end());
    if (SolvesBoard(garden, moves)) return moves;
  }
  return {};
}

}  // namespace brindlow::test
