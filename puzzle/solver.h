#ifndef BRINDLOW_PUZZLE_SOLVER_H_
#define BRINDLOW_PUZZLE_SOLVER_H_

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "puzzle/bitboard.h"
#include "puzzle/garden.h"
#include "puzzle/open_list.h"
#include "puzzle/tile.h"

namespace brindlow {

// Greedy best-first search for a way to tidy a garden without ever breaking a
// group: it always expands the waiting state with the smallest heuristic, never
// makes a breaking move, enters each state (cells plus imperiled kind) once,
// keeping the path by which it was first reached, and stops at a step budget.
//
// States are held compactly (cells and cluster labels in bytes, parent links
// instead of paths) because the level generator runs a search of up to 12500
// expansions inside a frame; the results are those of the plain search over
// whole gardens.
class Solver {
 public:
  struct Tuning {
    int cluster_weight = 0;
    int spread_weight = 0;
    int imperiled_penalty = 0;
  };

  enum class Status : int {
    kSolved = 0,         // a solved state was taken from the open list
    kExhausted = 1,      // an expansion left the open list empty
    kBudgetReached = 2,  // the step counter ended exactly on the budget
    kRunning = 3,
  };

  static constexpr Tuning kDefaultTuning{5, 1, 5};
  static constexpr std::array<Direction, 4> kAllDirections = {Direction::Left, Direction::Right,
                                                              Direction::Up, Direction::Down};

  Solver(const Garden& start, Tuning tuning);

  // Restarts the open list and the visited states from the start board; the
  // step counter, the status and the goal stay.
  void Reset();

  int Heuristic(const Garden& garden) const;

  // One expansion; nothing when the open list is empty.
  void Step();
  // Steps until the open list empties or the counter (two per expansion)
  // reaches the budget; the status becomes kBudgetReached when the counter
  // ends exactly on it.
  void SolveWithBudget(int budget);
  void Solve();

  // The moves to the goal, first move first; empty without a goal.
  std::vector<Direction> Solution() const;

  Status status() const { return status_; }
  const std::optional<Garden>& goal() const { return goal_; }
  int steps() const { return steps_; }
  int visited_count() const { return static_cast<int>(entries_.size()); }

 private:
  // A board in the solver's own terms: cells, and cluster labels renumbered
  // into bytes. Cells past the board stay 0, so whole arrays compare.
  struct State {
    std::array<std::uint8_t, Garden::kMaxCells> tiles;
    std::array<std::uint8_t, Garden::kMaxCells> ids;
    std::uint64_t zobrist;  // of the cells alone
    std::int32_t cluster_count;
    std::int32_t spread;            // summed extent of every kind
    std::uint32_t scattered_kinds;  // bit k: kind k is present but not in one piece
    std::uint8_t imperiled;         // label of the imperiled cluster, 0 for none
    std::uint8_t imperiled_kind;    // its tile, 0 for none
    std::uint8_t empty;             // index of the empty cell
  };

  // A visited state and how it was first reached.
  struct Entry {
    std::int32_t parent;  // -1 for the start
    Direction last;       // the move that reached it; meaningless for the start
  };

  struct OpenNode {
    int heuristic;
    std::int32_t entry;
  };

  std::uint64_t KeyHash(const State& state) const;
  // The entry of an equal state, or -1.
  std::int32_t Find(const State& state, std::uint64_t hash) const;
  std::int32_t Insert(const State& state, std::uint64_t hash, std::int32_t parent, Direction last);
  void GrowTable();

  // Applies a move to `child` (a copy of its parent); false when the move does
  // not happen or would break a group.
  bool ApplyMove(const State& parent, Direction d, State& child) const;
  // Width plus height of the box around a set of cells, minus two.
  int Spread(std::uint64_t cells) const;
  int Heuristic(const State& state) const;
  State& StateAt(std::int32_t entry) { return chunks_[entry >> kChunkBits][entry & kChunkMask]; }
  const State& StateAt(std::int32_t entry) const {
    return chunks_[entry >> kChunkBits][entry & kChunkMask];
  }
  std::vector<Direction> PathTo(std::int32_t entry) const;

  Garden start_;
  Tuning tuning_;
  int width_;
  int height_;
  int cells_;
  Bitboard board_;
  std::array<std::uint8_t, Garden::kMaxCells> row_of_{};
  std::array<std::uint64_t, Garden::kMaxCells> column_cells_{};
  OpenList<OpenNode> open_;
  // States live in fixed chunks: no reallocation copies them as the search
  // grows, and no more than one chunk sits unused.
  static constexpr int kChunkBits = 9;
  static constexpr std::int32_t kChunkMask = (1 << kChunkBits) - 1;
  std::vector<std::unique_ptr<State[]>> chunks_;  // indexed like entries_
  std::vector<Entry> entries_;
  std::vector<std::uint64_t> hashes_;  // key hash of each entry
  std::vector<std::uint32_t> table_;   // open addressing: entry + 1, 0 for free
  std::uint64_t table_mask_ = 0;
  bool has_empty_ = false;  // a start without an empty cell has no moves
  bool single_empty_ = true;
  std::optional<Garden> goal_;
  std::vector<Direction> solution_;
  int steps_ = 0;
  Status status_ = Status::kRunning;
};

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_SOLVER_H_
