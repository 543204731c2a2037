#include "puzzle/garden.h"

#include <bit>
#include <cstdint>

#include "puzzle/bitboard.h"
#include "puzzle/byte_mask.h"

namespace brindlow {

Garden::Garden(int level, int width, int height)
    : level_(level),
      width_(width),
      height_(height),
      cluster_ids_(width * height > 0 ? width * height : 0, 0) {}

int Garden::EmptyIndex() const {
  // Every move looks for the gap first, the generator's 4096 shuffle moves
  // included, so the search is a whole-board byte compare.
  const int cells = cell_count();
  if (cells <= 0) return -1;
  const std::uint64_t on_board =
      cells >= kMaxCells ? ~std::uint64_t{0} : (std::uint64_t{1} << cells) - 1;
  const std::uint64_t gaps =
      BytesEqual(reinterpret_cast<const std::uint8_t*>(tiles_.data()), 0) & on_board;
  return gaps == 0 ? -1 : std::countr_zero(gaps);
}

Tile Garden::At(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return Tile::Empty;
  return tiles_[x + y * width_];
}

namespace {

// The cell whose veggie would move into the empty cell `e`, or -1 where the
// board's edge refuses the move.
int SourceCell(Direction direction, int e, int width, int height) {
  switch (direction) {
    case Direction::Left:
      return e % width == width - 1 ? -1 : e + 1;
    case Direction::Right:
      return e % width == 0 ? -1 : e - 1;
    case Direction::Up:
      return e >= width * height - width ? -1 : e + width;
    case Direction::Down:
      return e < width ? -1 : e - width;
  }
  return -1;
}

}  // namespace

bool Garden::CanMove(Direction direction) const {
  const int e = EmptyIndex();
  if (e < 0) return false;
  const int s = SourceCell(direction, e, width_, height_);
  return s >= 0 && !IsImmovable(tiles_[s]);
}

Garden::MoveResult Garden::Move(Direction direction, bool animate) {
  const int e = EmptyIndex();
  if (e < 0) return {};
  const int s = SourceCell(direction, e, width_, height_);
  if (s < 0) return {};
  return Swap(e, s, animate);
}

Garden::MoveResult Garden::Swap(int empty_index, int source_index, bool animate) {
  const Tile moving = tiles_[source_index];
  if (IsImmovable(moving)) return {};
  tiles_[empty_index] = moving;
  tiles_[source_index] = Tile::Empty;
  if (animate) {
    sliding_.push_back(
        SlidingVeg{{kCellSize * (source_index % width_), kCellSize * (source_index / width_)},
                   empty_index,
                   0.1,
                   0.0,
                   moving});
  }
  std::swap(cluster_ids_[empty_index], cluster_ids_[source_index]);
  const bool intact = HandleClusters(empty_index, cluster_ids_[empty_index]);
  return {true, !intact};
}

bool Garden::Solved() const {
  const int cells = cell_count();
  if (cells <= 0) return true;
  std::uint64_t kinds[kVeggieKinds + 1] = {};
  for (int i = 0; i < cells; ++i) {
    const Tile t = tiles_[i];
    if (IsVeggie(t)) kinds[static_cast<int>(t)] |= std::uint64_t{1} << i;
  }
  const Bitboard board(width_, height_);
  for (int k = 1; k <= kVeggieKinds; ++k) {
    if (kinds[k] != 0 && !board.Connected(kinds[k])) return false;
  }
  return true;
}

Garden::VeggieNeighbors Garden::GetVeggieNeighbors(int x, int y) const {
  VeggieNeighbors found;
  const Point around[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const Point& p : around) {
    const Tile t = At(p.x, p.y);
    if (IsVeggie(t)) found.tiles[found.count++] = t;
  }
  return found;
}

Tile Garden::ImperiledVeggie() const {
  if (imperiled_ == 0) return Tile::Empty;
  const int cells = cell_count();
  for (int i = 0; i < cells; ++i) {
    if (cluster_ids_[i] == imperiled_) return tiles_[i];
  }
  return Tile::Empty;
}

int Garden::TileCount(Tile tile) const {
  int count = 0;
  const int cells = cell_count();
  for (int i = 0; i < cells; ++i) count += tiles_[i] == tile;
  return count;
}

bool Garden::Valid() const {
  return width_ != 0 && height_ != 0 && cell_count() > 0 && TileCount(Tile::Empty) == 1;
}

namespace {

constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15ull;

std::uint64_t Combine(std::uint64_t h, std::uint64_t value) {
  return h ^ (value + kGoldenRatio + (h << 6) + (h >> 2));
}

}  // namespace

std::size_t Garden::StateHash::operator()(const Garden& garden) const {
  const int cells = garden.cell_count();
  std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::int64_t>(cells));
  for (int i = 0; i < cells; ++i) h = Combine(h, static_cast<std::uint64_t>(garden.tiles_[i]));
  h = Combine(h, static_cast<std::uint64_t>(garden.ImperiledVeggie()));
  return static_cast<std::size_t>(h);
}

bool Garden::StateCompare::operator()(const Garden& a, const Garden& b) const {
  const int cells = a.cell_count();
  if (cells != b.cell_count()) return false;
  for (int i = 0; i < cells; ++i) {
    if (a.tiles_[i] != b.tiles_[i]) return false;
  }
  return a.ImperiledVeggie() == b.ImperiledVeggie();
}

}  // namespace brindlow
