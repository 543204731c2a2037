#ifndef BRINDLOW_PUZZLE_BITBOARD_H_
#define BRINDLOW_PUZZLE_BITBOARD_H_

#include <bit>
#include <cstdint>

namespace brindlow {

// A set of cells of a board of at most 64 cells, bit i for cell index i
// (column + row * width). Connectedness tests on these take a few shifts per
// step instead of a queue walk, which matters in the solver's inner loop.
class Bitboard {
 public:
  Bitboard(int width, int height) : width_(width) {
    const int cells = width * height;
    board_ = cells <= 0 ? 0 : cells >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << cells) - 1;
    std::uint64_t first_column = 0;
    for (int i = 0; width > 0 && i < cells; i += width) first_column |= std::uint64_t{1} << i;
    not_first_column_ = board_ & ~first_column;
    not_last_column_ = board_ & ~(first_column << (width - 1 < 0 ? 0 : width - 1));
    if (width <= 0) not_first_column_ = not_last_column_ = 0;
  }

  std::uint64_t board() const { return board_; }

  // The cells of `cells` plus their 4-neighbours on the board.
  std::uint64_t Grow(std::uint64_t cells) const {
    std::uint64_t grown =
        cells | ((cells << 1) & not_first_column_) | ((cells >> 1) & not_last_column_);
    if (width_ < 64) grown |= (cells << width_) | (cells >> width_);
    return grown & board_;
  }

  // Whether the non-empty set forms one 4-connected region. An empty set is
  // not connected.
  bool Connected(std::uint64_t cells) const {
    if (cells == 0) return false;
    std::uint64_t reached = cells & (0 - cells);
    for (;;) {
      const std::uint64_t next = Grow(reached) & cells;
      if (next == reached) return reached == cells;
      reached = next;
    }
  }

 private:
  int width_;
  std::uint64_t board_;
  std::uint64_t not_first_column_;
  std::uint64_t not_last_column_;
};

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_BITBOARD_H_
