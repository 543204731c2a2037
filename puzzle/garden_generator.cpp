/*
 * Builds a level's board in stages driven by a small state machine. Stones, then one veggie of
 * each kind, go on shuffled free cells, and the rest grow next to veggies already placed. The full
 * board is then checked for balanced kinds, scrambled by random moves, tagged and tried with the
 * solver. Any failed check restarts the candidate from a seed drawn from the generator's own
 * engine, so the result still depends only on the first seed and the level. Step is called until
 * the state reaches kDone, which Generate does.
 */
#include "puzzle/garden_generator.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "puzzle/random.h"
#include "puzzle/solver.h"

namespace brindlow {
namespace {

// The construction steps, in order.
enum State : int {
  kStones = 0,
  kFirstVeggies = 1,
  kFilling = 2,
  kShuffling = 3,
  kSolving = 4,
  kDone = 5,
};

constexpr int kShuffleMoves = 4096;
constexpr int kShuffleFailuresAllowed = 32;  // the 33rd in a row ends the shuffle
constexpr int kLonelyTriesAllowed = 1024;    // the 1025th gives the candidate up
// The solver charges two units per expanded state, so this budget allows 12500 expansions.
constexpr int kSolverBudget = 25000;
// A kept solution must be at least this many moves per level, for example 30 moves on level 3.
constexpr int kMovesPerLevel = 10;

const GardenGenerator::LevelSpec& SpecFor(int level) {
  // A level outside the table is no level of ours; the nearest row stands in
  // rather than reading past the table.
  return GardenGenerator::kLevelSpecs[std::clamp(level, 1, GardenGenerator::kLevels) - 1];
}

}  // namespace

Garden GardenGenerator::Generate(unsigned int seed, int level) {
  GardenGenerator generator(seed, level);
  // Nothing has been drawn since the constructor seeded the engine, so the first candidate starts
  // from `seed` itself.
  generator.Reset(seed, level);
  while (generator.state_ != kDone) generator.Step();
  return generator.garden_;
}

GardenGenerator::GardenGenerator(unsigned int seed, int level)
    : rng_(seed), level_(level), spec_(SpecFor(level)), garden_(level, spec_.width, spec_.height) {}

void GardenGenerator::Reset(unsigned int seed, int level) {
  rng_.seed(seed);
  garden_ = Garden(level, spec_.width, spec_.height);
  const int cells = spec_.width * spec_.height;
  free_cells_.resize(cells);
  for (int i = 0; i < cells; ++i) free_cells_[i] = i;
  brindlow::Shuffle(rng_, std::span<int>(free_cells_));
  // The last cell stays empty: it is the board's empty cell.
  free_cells_.pop_back();
  state_ = kStones;
}

// The next seed comes from the current engine, so every restart is fixed by the first seed.
void GardenGenerator::Restart() { Reset(static_cast<unsigned int>(rng_()), level_); }

void GardenGenerator::Step() {
  switch (state_) {
    case kStones:
      PlaceStones();
      state_ = kFirstVeggies;
      break;
    case kFirstVeggies:
      PlaceFirstVeggies();
      state_ = kFilling;
      break;
    // Each step places one veggie until no free cell is left. The balance check runs only on a
    // full board.
    case kFilling:
      if (free_cells_.empty()) {
        if (MeetsExpectations()) {
          state_ = kShuffling;
        } else {
          Restart();
        }
      } else if (!PlaceSingleVeggie()) {
        Restart();
      }
      break;
    case kShuffling:
      Shuffle();
      // A scramble that leaves the board already solved is thrown away.
      if (garden_.Solved()) {
        Restart();
      } else {
        garden_.cursor_.Reset(garden_);
        state_ = kSolving;
      }
      break;
    case kSolving:
      // Tagging waits until after the shuffle, so the shuffle's moves run untagged and skip all
      // cluster work. The solver reads the cluster ids and counts set here.
      garden_.TagClusters();
      if (GoodSolution()) {
        state_ = kDone;
      } else {
        Restart();
      }
      break;
    default:
      break;
  }
}

void GardenGenerator::PlaceStones() {
  for (int i = 0; i < spec_.stones && !free_cells_.empty(); ++i) {
    garden_.tiles_[free_cells_.back()] = Tile::Stone;
    free_cells_.pop_back();
  }
}

void GardenGenerator::PlaceFirstVeggies() {
  for (int kind = spec_.kinds; kind >= 1 && !free_cells_.empty(); --kind) {
    garden_.tiles_[free_cells_.back()] = static_cast<Tile>(kind);
    free_cells_.pop_back();
  }
}

bool GardenGenerator::PlaceSingleVeggie() {
  int lonely_tries = 0;
  while (!free_cells_.empty()) {
    const int cell = free_cells_.back();
    free_cells_.pop_back();
    Garden::VeggieNeighbors neighbors =
        garden_.GetVeggieNeighbors(cell % spec_.width, cell / spec_.width);
    if (neighbors.count > 0) {
      brindlow::Shuffle(rng_, std::span<Tile>(neighbors.tiles.data(), neighbors.count));
      // The kind is drawn at random from the neighbouring veggies, so the new cell joins the kind
      // of one of them.
      garden_.tiles_[cell] = neighbors.tiles[0];
      return true;
    }
    // Nothing grows next to it yet: it waits behind every other free cell.
    free_cells_.insert(free_cells_.begin(), cell);
    if (++lonely_tries > kLonelyTriesAllowed) return false;
  }
  return true;
}

bool GardenGenerator::MeetsExpectations() const {
  int counts[kVeggieKinds + 1] = {};
  const int cells = garden_.cell_count();
  for (int i = 0; i < cells; ++i) {
    const Tile t = garden_.tile(i);
    if (IsVeggie(t)) ++counts[static_cast<int>(t)];
  }
  // Single precision on purpose: the share must round the same way as it
  // always has, or boards would change.
  const float numerator = static_cast<float>(cells - 1 - spec_.stones);
  const float denominator = static_cast<float>(spec_.kinds + spec_.kinds);
  // For example, a 4x4 board with 3 kinds and no stones gives ceil(15 / 6) = 3. Each kind present
  // must then hold at least 3 cells, and kinds with no cells are not checked.
  const int need = static_cast<int>(std::ceil(numerator / denominator));
  for (int k = 1; k <= kVeggieKinds; ++k) {
    if (counts[k] > 0 && counts[k] < need) return false;
  }
  return true;
}

void GardenGenerator::Shuffle() {
  int moves = 0;
  int failures = 0;
  while (moves < kShuffleMoves) {
    // The top two bits of a 32-bit draw give a direction from 0 to 3.
    const auto direction = static_cast<Direction>(static_cast<std::uint32_t>(rng_()) >> 30);
    if (garden_.Move(direction, false).moved) {
      ++moves;
      failures = 0;
    } else if (++failures > kShuffleFailuresAllowed) {
      break;
    }
  }
}

bool GardenGenerator::GoodSolution() const {
  Solver solver(garden_, Solver::kDefaultTuning);
  solver.SolveWithBudget(kSolverBudget);
  // Exhausted means no sequence of non-breaking moves solves the board. A found solution must be
  // long enough, and a search cut off by the budget without a goal keeps the board.
  if (solver.status() == Solver::Status::kExhausted) return false;
  if (solver.goal()) {
    return static_cast<int>(solver.Solution().size()) >= kMovesPerLevel * level_;
  }
  return true;
}

}  // namespace brindlow
