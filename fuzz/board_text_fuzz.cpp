// The board text reader: any text is either no garden or a garden that fits
// the board, with one empty cell under the cursor, whose moves stay on it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "puzzle/garden.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using brindlow::Direction;
  using brindlow::Garden;
  using brindlow::Tile;
  std::optional<Garden> garden =
      Garden::FromString(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!garden) return 0;
  FUZZ_CHECK(garden->width() > 0 && garden->height() > 0);
  FUZZ_CHECK(garden->cell_count() <= Garden::kMaxCells);
  FUZZ_CHECK(garden->TileCount(Tile::Empty) == 1);
  FUZZ_CHECK(garden->cursor().index() == garden->EmptyIndex());
  FUZZ_CHECK(!garden->DebugString().empty());
  for (Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
    if (garden->CanMove(direction)) garden->Move(direction, false);
    FUZZ_CHECK(garden->TileCount(Tile::Empty) == 1);
    FUZZ_CHECK(garden->EmptyIndex() >= 0 && garden->EmptyIndex() < garden->cell_count());
  }
  return 0;
}
