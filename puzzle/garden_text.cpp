// The one-line board text ("AAB:AAB:X C:ABC") and the debugging dump.
#include "puzzle/garden.h"

namespace brindlow {

std::optional<Garden> Garden::FromString(std::string_view text) {
  Garden garden(0, 0, 0);
  int cells = 0;
  int rows_ended = 0;
  for (char c : text) {
    if (c == ':') {
      if (garden.width_ == 0) garden.width_ = cells;
      // Counting stops one past the board's limit, which already makes the
      // area too large, so no text is long enough to overflow the count.
      if (rows_ended <= kMaxCells) ++rows_ended;
      continue;
    }
    Tile tile;
    if (c == 'X') {
      tile = Tile::Stone;
    } else if (c == ' ') {
      tile = Tile::Empty;
    } else if (c >= 'A' && c <= 'J') {
      tile = static_cast<Tile>(c - 64);
    } else {
      return std::nullopt;  // no tile of ours
    }
    // Cells past the board's 64 have nowhere to go; they could only lie
    // beyond width x height, which the board ignores anyway. Counting stops
    // one past the limit: a first row that long is too wide all the same.
    if (cells < kMaxCells) garden.tiles_[cells] = tile;
    if (cells <= kMaxCells) ++cells;
  }
  garden.height_ = rows_ended + 1;
  const long long area = static_cast<long long>(garden.width_) * garden.height_;
  // Rows beyond the 64 cells would have no tiles to live in.
  if (garden.width_ == 0 || area <= 0 || area > kMaxCells) return std::nullopt;
  if (garden.TileCount(Tile::Empty) != 1) return std::nullopt;
  garden.cluster_ids_.assign(garden.cell_count(), 0);
  garden.TagClusters();
  garden.cursor_.Reset(garden);
  return garden;
}

std::string Garden::DebugString() const {
  std::string out = "--- Board State ---\n";
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      const Tile t = tiles_[column + row * width_];
      char c;
      switch (t) {
        case Tile::Empty:
          c = '_';
          break;
        case Tile::Stone:
          c = 'X';
          break;
        case Tile::Obstacle:
          c = '~';
          break;
        default:
          c = static_cast<char>(static_cast<int>(t) + 64);
      }
      out += c;
      out += ' ';
    }
    out += '\n';
  }
  out += "Clusters: " + std::to_string(cluster_count_) + "\n";
  return out;
}

}  // namespace brindlow
