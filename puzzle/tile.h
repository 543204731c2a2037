#ifndef BRINDLOW_PUZZLE_TILE_H_
#define BRINDLOW_PUZZLE_TILE_H_

#include <cstdint>

namespace brindlow {

// One cell of a garden. The values are stored and compared as bytes, and the
// veggie sheet's frame for a tile is its value minus one.
enum class Tile : std::uint8_t {
  Empty = 0,
  Carrot = 1,
  Tomato = 2,
  Eggplant = 3,
  Veggie4 = 4,
  Veggie5 = 5,
  Veggie6 = 6,
  Veggie7 = 7,
  Veggie8 = 8,
  Stone = 9,
  Obstacle = 10,
};

inline constexpr int kVeggieKinds = 8;

constexpr bool IsVeggie(Tile tile) { return tile >= Tile::Carrot && tile <= Tile::Veggie8; }
constexpr bool IsImmovable(Tile tile) { return tile == Tile::Stone || tile == Tile::Obstacle; }

// The way a veggie travels into the empty cell (or the cursor steps, or a line
// of veggies slides).
enum class Direction : std::int32_t {
  Left = 0,
  Right = 1,
  Up = 2,
  Down = 3,
};

// The opposite of a value that is no direction is 4, which matches none: a
// path without a last move then forbids nothing.
constexpr Direction Opposite(Direction d) {
  switch (d) {
    case Direction::Left:
      return Direction::Right;
    case Direction::Right:
      return Direction::Left;
    case Direction::Up:
      return Direction::Down;
    case Direction::Down:
      return Direction::Up;
  }
  return static_cast<Direction>(4);
}

// A cell (column, row) or a pixel position relative to the board.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A cell is 16 by 16 pixels.
inline constexpr int kCellSize = 16;

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_TILE_H_
