// Cluster bookkeeping: labels follow moves step by step instead of being
// recomputed, which is what lets a move tell "split for a moment" (imperiled)
// from "split for good" (broken).
#include <cstdint>

#include "puzzle/bitboard.h"
#include "puzzle/garden.h"

namespace brindlow {

void Garden::TagClusters() {
  const int cells = cell_count();
  cluster_ids_.clear();
  cluster_ids_.reserve(cells > 0 ? cells : 0);
  // Raised before the scan so that a fresh id is never 0, the "no veggie" id.
  ++next_cluster_id_;
  cluster_count_ = 0;
  // Fresh labels cover one region each, so nothing is imperiled afterwards; an
  // old imperiled id would name no cell and the next move would "break" it.
  imperiled_ = 0;
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      const Tile kind = tiles_[column + row * width_];
      if (!IsVeggie(kind)) {
        cluster_ids_.push_back(0);
        continue;
      }
      const bool left = column > 0 && tiles_[column - 1 + row * width_] == kind;
      const bool up = row > 0 && tiles_[column + (row - 1) * width_] == kind;
      if (left && up) {
        const int left_id = cluster_ids_.back();
        const int up_id = cluster_ids_[column + (row - 1) * width_];
        cluster_ids_.push_back(left_id);
        if (up_id != left_id) {
          for (int& id : cluster_ids_) {
            if (id == up_id) id = left_id;
          }
          --cluster_count_;
        }
      } else if (up) {
        cluster_ids_.push_back(cluster_ids_[column + (row - 1) * width_]);
      } else if (left) {
        cluster_ids_.push_back(cluster_ids_.back());
      } else {
        cluster_ids_.push_back(next_cluster_id_++);
        ++cluster_count_;
      }
    }
  }
}

bool Garden::HandleClusters(int pos, int id) {
  // Never tagged: every id is 0 and nothing is imperiled, so the one id covers
  // the whole (connected) board and nothing merges, imperils or breaks. The
  // generator's shuffle makes its 4096 moves here.
  if (next_cluster_id_ == 0) return true;
  bool intact = true;
  if (imperiled_ != 0 && imperiled_ != id) {
    Break(imperiled_);
    intact = false;
  }
  const int cells = cell_count();
  const Tile kind = tiles_[pos];
  const int neighbors[4] = {pos - width_, pos % width_ > 0 ? pos - 1 : -1,
                            pos % width_ < width_ - 1 ? pos + 1 : -1, pos + width_};
  for (int n : neighbors) {
    if (n < 0 || n >= cells || tiles_[n] != kind) continue;
    if (cluster_ids_[n] != id) MergeClusters(id, cluster_ids_[n]);
  }
  imperiled_ = ClusterContiguous(id) ? 0 : id;
  return intact;
}

namespace {

std::uint64_t CellsWithId(const std::vector<int>& ids, int id) {
  std::uint64_t cells = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    cells |= static_cast<std::uint64_t>(ids[i] == id) << i;
  }
  return cells;
}

// The 4-connected part of `cells` that holds `start` (a bit of `cells`).
std::uint64_t ComponentOf(const Bitboard& board, std::uint64_t cells, std::uint64_t start) {
  std::uint64_t reached = start;
  for (;;) {
    const std::uint64_t next = board.Grow(reached) & cells;
    if (next == reached) return reached;
    reached = next;
  }
}

}  // namespace

void Garden::ReplaceClusterFloodFill(int index, int id) {
  const Bitboard board(width_, height_);
  const std::uint64_t part =
      ComponentOf(board, CellsWithId(cluster_ids_, id), std::uint64_t{1} << index);
  const int fresh = next_cluster_id_;
  for (std::size_t i = 0; i < cluster_ids_.size(); ++i) {
    if ((part >> i) & 1) cluster_ids_[i] = fresh;
  }
  ++cluster_count_;
  ++next_cluster_id_;
}

bool Garden::ClusterContiguous(int id) const {
  const std::uint64_t cells = CellsWithId(cluster_ids_, id);
  return Bitboard(width_, height_).Connected(cells);
}

void Garden::Break(int id) {
  --cluster_count_;
  // Parts take their fresh ids in the order of their lowest cell.
  for (std::size_t i = 0; i < cluster_ids_.size(); ++i) {
    if (cluster_ids_[i] == id) ReplaceClusterFloodFill(static_cast<int>(i), id);
  }
}

void Garden::MergeClusters(int id, int other) {
  if (id == other) return;
  for (int& cell : cluster_ids_) {
    if (cell == other) cell = id;
  }
  --cluster_count_;
}

}  // namespace brindlow
