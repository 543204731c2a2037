#ifndef BRINDLOW_PUZZLE_GARDEN_GENERATOR_H_
#define BRINDLOW_PUZZLE_GARDEN_GENERATOR_H_

#include <array>
#include <random>
#include <vector>

#include "puzzle/garden.h"

namespace brindlow {

// Builds the board of a level from a seed. Levels are never stored, so the
// same seed and level must give the same board forever: every draw goes
// through the exact procedures in puzzle/random.h, and a failed candidate
// restarts from a seed drawn from the generator's own engine.
class GardenGenerator {
 public:
  struct LevelSpec {
    int width;
    int height;
    int kinds;
    int stones;
  };

  static constexpr int kLevels = 15;
  static constexpr std::array<LevelSpec, kLevels> kLevelSpecs = {{
      {3, 3, 3, 0},
      {4, 4, 3, 0},
      {4, 4, 3, 1},
      {4, 4, 3, 2},
      {5, 5, 4, 2},
      {6, 5, 3, 4},
      {6, 6, 4, 2},
      {6, 6, 5, 2},
      {6, 6, 5, 3},
      {6, 6, 6, 3},
      {7, 5, 6, 4},
      {7, 5, 2, 1},
      {8, 4, 4, 2},
      {7, 7, 7, 5},
      {8, 8, 8, 8},
  }};

  // The board of `level` (1 to 15) for `seed`: tagged, cursor on the empty
  // cell, not solved.
  static Garden Generate(unsigned int seed, int level);

 private:
  GardenGenerator(unsigned int seed, int level);

  void Reset(unsigned int seed, int level);
  void Restart();
  void Step();
  void PlaceStones();
  void PlaceFirstVeggies();
  bool PlaceSingleVeggie();
  bool MeetsExpectations() const;
  void Shuffle();
  bool GoodSolution() const;

  std::mt19937 rng_;
  int level_;
  LevelSpec spec_;
  Garden garden_;
  std::vector<int> free_cells_;  // cells still to fill, taken from the back
  int state_ = 0;                // construction step; kDone when finished
};

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_GARDEN_GENERATOR_H_
