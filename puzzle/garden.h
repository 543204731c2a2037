#ifndef BRINDLOW_PUZZLE_GARDEN_H_
#define BRINDLOW_PUZZLE_GARDEN_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board_cursor.h"
#include "puzzle/tile.h"

namespace brindlow {

// The puzzle board: up to 64 cells of veggies, stones and one empty cell, with
// the cluster labels that judge every move, the animation records the
// renderer reads and the embedded cursor. A plain copyable value.
class Garden {
 public:
  static constexpr int kMaxCells = 64;

  struct MoveResult {
    bool moved = false;
    bool broke = false;  // the imperiled cluster was split
  };

  struct SlideResult {
    int moves = 0;
    Direction direction = Direction::Down;
    int breaks = 0;
  };

  struct VeggieNeighbors {
    std::array<Tile, 4> tiles{};
    std::size_t count = 0;
  };

  // A veggie sliding into the cell it just moved into.
  struct SlidingVeg {
    Point from;  // pixels, relative to the board: the cell it left
    int to = 0;  // index of the cell it moved into
    double duration = 0.1;
    double elapsed = 0.0;
    Tile tile = Tile::Empty;
  };

  // A veggie growing in; it grows while time runs from 0 to 0.2 s.
  struct GrowingVeg {
    int index = 0;
    double time = 0.0;  // starts at minus the delay
    Tile tile = Tile::Empty;
  };

  // Hash and equality of the solver's states: the cells and the imperiled
  // kind, nothing else.
  struct StateHash {
    std::size_t operator()(const Garden& garden) const;
  };
  struct StateCompare {
    bool operator()(const Garden& a, const Garden& b) const;
  };

  Garden(int level, int width, int height);

  // Reads a board text ("AAB:AAB:X C:ABC"); empty when it is not a garden.
  static std::optional<Garden> FromString(std::string_view text);

  // A row-by-row dump with the cluster count, for debugging; not a board text.
  std::string DebugString() const;

  // Queries.
  int EmptyIndex() const;
  Tile At(int x, int y) const;
  bool CanMove(Direction direction) const;
  bool Solved() const;
  VeggieNeighbors GetVeggieNeighbors(int x, int y) const;
  Tile ImperiledVeggie() const;
  int TileCount(Tile tile) const;
  bool Valid() const;
  bool ClusterContiguous(int id) const;

  // Moves the veggie beside the empty cell into it (Direction names its way).
  MoveResult Move(Direction direction, bool animate);
  // Slides the line between the empty cell and the cursor, animated.
  std::optional<SlideResult> SlideTileAtCursor();
  // Labels every cluster from scratch.
  void TagClusters();
  // Starts the grow-in wave of every veggie.
  void Grow();
  // Advances the animations, the cursor and the clock.
  void Update(double dt);

  int level() const { return level_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int cell_count() const { return width_ * height_; }
  Tile tile(int index) const { return tiles_[index]; }
  int cluster_id(int index) const { return cluster_ids_[index]; }
  int cluster_count() const { return cluster_count_; }
  int imperiled() const { return imperiled_; }
  int next_cluster_id() const { return next_cluster_id_; }
  double time() const { return time_; }
  const std::vector<SlidingVeg>& sliding() const { return sliding_; }
  const std::vector<GrowingVeg>& growing() const { return growing_; }
  const BoardCursor& cursor() const { return cursor_; }
  BoardCursor& cursor() { return cursor_; }

 private:
  friend class GardenGenerator;

  MoveResult Swap(int empty_index, int source_index, bool animate);
  bool HandleClusters(int pos, int id);
  void ReplaceClusterFloodFill(int index, int id);
  void Break(int id);
  void MergeClusters(int id, int other);

  std::array<Tile, kMaxCells> tiles_{};
  int level_;
  int width_;
  int height_;
  std::vector<SlidingVeg> sliding_;
  std::vector<GrowingVeg> growing_;
  BoardCursor cursor_;
  int cluster_count_ = 0;
  std::vector<int> cluster_ids_;
  int imperiled_ = 0;        // id of the imperiled cluster, 0 for none
  int next_cluster_id_ = 0;  // only grows, so no id is ever reused
  double time_ = 0.0;        // seconds
};

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_GARDEN_H_
