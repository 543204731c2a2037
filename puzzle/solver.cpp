/*
 * A best-first search looks for non-breaking moves that leave each veggie kind in one connected
 * piece. It scores each state by cluster count, spread and imperilment. Each board is a compact
 * State of byte tiles and cluster labels, stored in chunks and found again through an
 * open-addressed table of entry indices, while the open list orders entries by score. Step takes
 * the best entry, tests it as a goal, and expands its moves through ApplyMove, which updates the
 * hash, spread and clusters incrementally. A found goal is rebuilt as a Garden by replaying its
 * path.
 */
#include "puzzle/solver.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "puzzle/byte_mask.h"

namespace brindlow {
namespace {

// Tile values are taken modulo 16 to index the key tables.
constexpr int kTileValues = 16;

constexpr std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Random keys for an incremental hash of the cells: a move changes the hash by
// four lookups instead of a pass over the board. Only the visited set uses
// this hash, and nothing depends on its order, so it need not match
// Garden::StateHash.
struct ZobristKeys {
  std::uint64_t cell[Garden::kMaxCells][kTileValues];
  std::uint64_t imperiled_kind[kTileValues];
};

// The keys are computed at compile time, so they form a fixed table that is the same in every
// build.
constexpr ZobristKeys MakeZobristKeys() {
  ZobristKeys keys{};
  std::uint64_t x = 0x5eed0b0a4d5ull;
  for (auto& cell : keys.cell) {
    for (auto& key : cell) key = SplitMix(x);
  }
  for (auto& key : keys.imperiled_kind) key = SplitMix(x);
  return keys;
}

constexpr ZobristKeys kZobrist = MakeZobristKeys();

constexpr std::uint8_t kStone = static_cast<std::uint8_t>(Tile::Stone);
constexpr std::uint8_t kObstacle = static_cast<std::uint8_t>(Tile::Obstacle);

constexpr std::uint64_t Bit(int i) { return std::uint64_t{1} << i; }

}  // namespace

Solver::Solver(const Garden& start, Tuning tuning)
    : start_(start),
      tuning_(tuning),
      width_(start.width()),
      height_(start.height()),
      cells_(start.cell_count()),
      board_(start.width(), start.height()) {
  // row_of_ maps each cell to its row, and column_cells_ holds one mask per column. Spread uses
  // both instead of visiting cells.
  for (int i = 0; i < cells_; ++i) {
    row_of_[i] = static_cast<std::uint8_t>(i / width_);
    column_cells_[i % width_] |= Bit(i);
  }
  Reset();
}

void Solver::Reset() {
  open_.clear();
  chunks_.clear();
  entries_.clear();
  hashes_.clear();
  // Table sizes stay powers of two, so `hash & table_mask_` picks a slot.
  table_.assign(1024, 0);
  table_mask_ = table_.size() - 1;

  // Cluster ids become byte labels in order of first appearance, 0 staying 0
  // ("none" for the imperiled cluster). Searches make no breaking moves, so no
  // fresh id ever appears and the labels map back one to one.
  std::vector<int> originals = {0};
  auto label = [&originals](int id) {
    auto it = std::find(originals.begin(), originals.end(), id);
    if (it == originals.end()) it = originals.insert(originals.end(), id);
    return static_cast<std::uint8_t>(it - originals.begin());
  };
  State state{};
  for (int i = 0; i < cells_; ++i) {
    state.tiles[i] = static_cast<std::uint8_t>(start_.tile(i));
    state.ids[i] = label(start_.cluster_id(i));
    state.zobrist ^= kZobrist.cell[i][state.tiles[i] % kTileValues];
  }
  for (int k = 1; k <= kVeggieKinds; ++k) {
    const std::uint64_t cells = BytesEqual(state.tiles.data(), static_cast<std::uint8_t>(k));
    state.spread += Spread(cells);
    // A kind whose cells are not one 4-connected piece sets its bit. The goal is a state with no
    // bits set.
    if (cells != 0 && !board_.Connected(cells)) state.scattered_kinds |= 1u << k;
  }
  const int empty = start_.EmptyIndex();
  has_empty_ = empty >= 0;
  single_empty_ = start_.TileCount(Tile::Empty) == 1;
  state.empty = static_cast<std::uint8_t>(has_empty_ ? empty : 0);
  state.cluster_count = start_.cluster_count();
  state.imperiled = start_.imperiled() == 0 ? 0 : label(start_.imperiled());
  state.imperiled_kind = static_cast<std::uint8_t>(start_.ImperiledVeggie());

  const std::uint64_t hash = KeyHash(state);
  // The start entry's parent is -1, which ends PathTo, and its direction lies outside the four
  // moves.
  const std::int32_t entry = Insert(state, hash, -1, static_cast<Direction>(4));
  open_.Push({Heuristic(StateAt(entry)), entry});
}

int Solver::Heuristic(const Garden& garden) const {
  int min_col[kVeggieKinds + 1], max_col[kVeggieKinds + 1];
  int min_row[kVeggieKinds + 1], max_row[kVeggieKinds + 1], count[kVeggieKinds + 1] = {};
  for (int row = 0; row < garden.height(); ++row) {
    for (int col = 0; col < garden.width(); ++col) {
      const Tile t = garden.tile(col + row * garden.width());
      if (!IsVeggie(t)) continue;
      const int k = static_cast<int>(t);
      if (count[k]++ == 0) {
        min_col[k] = max_col[k] = col;
        min_row[k] = max_row[k] = row;
      } else {
        min_col[k] = std::min(min_col[k], col), max_col[k] = std::max(max_col[k], col);
        min_row[k] = std::min(min_row[k], row), max_row[k] = std::max(max_row[k], row);
      }
    }
  }
  int spread = 0;
  for (int k = 1; k <= kVeggieKinds; ++k) {
    if (count[k] > 0) spread += (max_col[k] - min_col[k]) + (max_row[k] - min_row[k]);
  }
  return tuning_.cluster_weight * garden.cluster_count() + tuning_.spread_weight * spread +
         (garden.imperiled() != 0 ? tuning_.imperiled_penalty : 0);
}

int Solver::Spread(std::uint64_t cells) const {
  if (cells == 0) return 0;
  // Rows come from the highest and lowest set bits, and columns from the first and last masks hit.
  // For example, cells 1 and 6 on width 4 span rows 0 to 1 and columns 1 to 2, giving a spread of
  // 2.
  const int rows = row_of_[63 - std::countl_zero(cells)] - row_of_[std::countr_zero(cells)];
  int first = 0;
  while ((cells & column_cells_[first]) == 0) ++first;
  int last = width_ - 1;
  while ((cells & column_cells_[last]) == 0) --last;
  return rows + (last - first);
}

int Solver::Heuristic(const State& state) const {
  return tuning_.cluster_weight * state.cluster_count + tuning_.spread_weight * state.spread +
         (state.imperiled != 0 ? tuning_.imperiled_penalty : 0);
}

std::uint64_t Solver::KeyHash(const State& state) const {
  // Folding in the imperiled kind makes the hash cover the same fields Find compares.
  return state.zobrist ^ kZobrist.imperiled_kind[state.imperiled_kind % kTileValues];
}

std::int32_t Solver::Find(const State& state, std::uint64_t hash) const {
  // Probing is linear. Slots hold entry + 1, so 0 marks an empty slot and ends a miss. Insert
  // keeps the table at most half full, so a miss always reaches one.
  for (std::uint64_t slot = hash & table_mask_;; slot = (slot + 1) & table_mask_) {
    const std::uint32_t held = table_[slot];
    if (held == 0) return -1;
    const std::int32_t entry = static_cast<std::int32_t>(held - 1);
    if (hashes_[entry] == hash) {
      const State& other = StateAt(entry);
      if (other.imperiled_kind == state.imperiled_kind &&
          std::memcmp(other.tiles.data(), state.tiles.data(), other.tiles.size()) == 0) {
        return entry;
      }
    }
  }
}

std::int32_t Solver::Insert(const State& state, std::uint64_t hash, std::int32_t parent,
                            Direction last) {
  // The table grows before the new entry goes in. With 1024 slots, inserting the 513th entry first
  // doubles the table to 2048.
  if ((entries_.size() + 1) * 2 > table_.size()) GrowTable();
  const std::int32_t entry = static_cast<std::int32_t>(entries_.size());
  // States live in fixed-size chunks, with a new chunk every 2^kChunkBits entries. A reference
  // from StateAt therefore stays valid while later inserts add chunks, and Step relies on this
  // while inserting children.
  if ((entry & kChunkMask) == 0) {
    chunks_.push_back(std::make_unique_for_overwrite<State[]>(std::size_t{1} << kChunkBits));
  }
  StateAt(entry) = state;
  entries_.push_back({parent, last});
  hashes_.push_back(hash);
  std::uint64_t slot = hash & table_mask_;
  while (table_[slot] != 0) slot = (slot + 1) & table_mask_;
  table_[slot] = static_cast<std::uint32_t>(entry + 1);
  return entry;
}

void Solver::GrowTable() {
  // Entries are rehashed from their stored hashes, so no state is read.
  table_.assign(table_.size() * 2, 0);
  table_mask_ = table_.size() - 1;
  for (std::size_t entry = 0; entry < hashes_.size(); ++entry) {
    std::uint64_t slot = hashes_[entry] & table_mask_;
    while (table_[slot] != 0) slot = (slot + 1) & table_mask_;
    table_[slot] = static_cast<std::uint32_t>(entry + 1);
  }
}

bool Solver::ApplyMove(const State& parent, Direction d, State& child) const {
  const int e = parent.empty;
  int s;
  switch (d) {
    case Direction::Left:
      // The direction names the way the tile travels, so Left takes the tile to the right of the
      // empty cell. The move is refused when that cell would lie off the board.
      if (e % width_ == width_ - 1) return false;
      s = e + 1;
      break;
    case Direction::Right:
      if (e % width_ == 0) return false;
      s = e - 1;
      break;
    case Direction::Up:
      if (e >= cells_ - width_) return false;
      s = e + width_;
      break;
    case Direction::Down:
      if (e < width_) return false;
      s = e - width_;
      break;
    default:
      return false;
  }
  const std::uint8_t moving = parent.tiles[s];
  // Stones and obstacles never move.
  if (moving == kStone || moving == kObstacle) return false;
  const std::uint8_t id = parent.ids[s];
  // Moving anything but a member of the imperiled cluster would break it.
  if (parent.imperiled != 0 && parent.imperiled != id) return false;

  child = parent;
  child.tiles[e] = moving;
  child.tiles[s] = 0;
  child.ids[s] = parent.ids[e];
  child.ids[e] = id;
  // With one empty cell it is where the mover was; a start with several (no
  // garden of ours) moves the first of them, as Garden::Move does.
  child.empty = static_cast<std::uint8_t>(
      single_empty_ ? s : std::countr_zero(BytesEqual(child.tiles.data(), 0) & board_.board()));
  // Four XORs swap the empty value 0 and the mover between the two cells.
  child.zobrist ^= kZobrist.cell[e][0] ^ kZobrist.cell[e][moving % kTileValues] ^
                   kZobrist.cell[s][moving % kTileValues] ^ kZobrist.cell[s][0];

  // Only the moved kind changes shape: its spread and its being in one piece.
  if (moving >= 1 && moving <= kVeggieKinds) {
    const std::uint64_t before = BytesEqual(parent.tiles.data(), moving);
    const std::uint64_t after = before ^ Bit(s) ^ Bit(e);
    // The spread changes only by the difference in the moved kind's row and column span.
    child.spread += Spread(after) - Spread(before);
    if (board_.Connected(after)) {
      child.scattered_kinds &= ~(1u << moving);
    } else {
      child.scattered_kinds |= 1u << moving;
    }
  }

  // Merge every touching cluster of the same kind into the mover's.
  const int around[4] = {e - width_, e % width_ > 0 ? e - 1 : -1,
                         e % width_ < width_ - 1 ? e + 1 : -1, e + width_};
  for (int n : around) {
    if (n < 0 || n >= cells_ || child.tiles[n] != moving) continue;
    const std::uint8_t other = child.ids[n];
    if (other == id) continue;
    // The touching cluster takes the mover's label, and the count drops by one.
    ReplaceBytes(child.ids.data(), other, id);
    --child.cluster_count;
  }

  // The mask limits members to the board's cells, so bytes past width x height never count.
  const std::uint64_t members = BytesEqual(child.ids.data(), id) & board_.board();
  if (board_.Connected(members)) {
    child.imperiled = 0;
    child.imperiled_kind = 0;
  } else {
    child.imperiled = id;
    // The imperiled kind is read from the lowest member cell.
    child.imperiled_kind = child.imperiled == 0 ? 0 : child.tiles[std::countr_zero(members)];
  }
  return true;
}

void Solver::Step() {
  if (open_.empty()) return;
  // Each expansion costs two units, so a budget of 25000 allows 12500 expansions.
  steps_ += 2;
  const std::int32_t current = open_.top().entry;
  open_.Pop();
  // The goal test runs when a state is taken off the list, not when it is created.
  if (StateAt(current).scattered_kinds == 0) {
    open_.clear();
    solution_ = PathTo(current);
    // Replaying the path on the start board rebuilds the goal exactly, cluster
    // ids included.
    Garden goal = start_;
    for (Direction d : solution_) goal.Move(d, false);
    goal_ = std::move(goal);
    status_ = Status::kSolved;
    return;
  }
  if (has_empty_) {
    // Undoing the last move would only return to the parent, which is already recorded.
    const Direction back = Opposite(entries_[current].last);
    State child;
    for (Direction d : kAllDirections) {
      if (d == back) continue;
      if (!ApplyMove(StateAt(current), d, child)) continue;
      const std::uint64_t hash = KeyHash(child);
      if (Find(child, hash) >= 0) continue;  // the first path stands
      const std::int32_t entry = Insert(child, hash, current, d);
      open_.Push({Heuristic(child), entry});
    }
  }
  if (open_.empty()) status_ = Status::kExhausted;
}

void Solver::SolveWithBudget(int budget) {
  int steps = steps_;
  if (!open_.empty()) {
    while (steps < budget) {
      Step();
      if (open_.empty()) break;
      steps = steps_;
    }
  }
  // The status becomes kBudgetReached only when the count lands exactly on the budget.
  if (steps_ == budget) status_ = Status::kBudgetReached;
}

void Solver::Solve() {
  while (!open_.empty()) Step();
}

std::vector<Direction> Solver::PathTo(std::int32_t entry) const {
  std::vector<Direction> path;
  // The loop walks parent links back to the start entry, whose parent is -1, then reverses them
  // into move order.
  for (std::int32_t e = entry; entries_[e].parent >= 0; e = entries_[e].parent) {
    path.push_back(entries_[e].last);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<Direction> Solver::Solution() const {
  // The result is empty when no goal was found.
  return goal_ ? solution_ : std::vector<Direction>{};
}

}  // namespace brindlow
