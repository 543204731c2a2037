#ifndef SCREENS_GARDEN_RENDERER_H_
#define SCREENS_GARDEN_RENDERER_H_

#include <optional>

#include "engine/graphics.h"
#include "engine/spritemap.h"
#include "puzzle/garden.h"
#include "state/options.h"

namespace brindlow {

// Draws a garden in its frame of dirt: the veggies and stones, their slide and
// grow animations, the shiver of an imperiled cluster, and the cursor or the
// move indicators that the options ask for. Everything it shows comes from
// the garden and the options; owners build it with its two sheets (or leave
// the defaults).
class GardenRenderer {
 public:
  // Draws the garden with its top-left cell at pixel (x, y); with `hide` only
  // the dirt.
  void Draw(const Garden& garden, gam::Graphics& graphics, int x, int y, bool hide,
            const Options& options) const;
  // The cell (column, row) under a pixel of a garden drawn with its top-left
  // cell at (x, y); empty on the dirt frame and everywhere off the board.
  static std::optional<Point> CellAt(const Garden& garden, int x, int y, Point pixel);
  // A nine-slice of dirt cells whose top-left cell is at (x, y), around a
  // board of w by h cells: (w + 2) by (h + 2) cells in all.
  void DrawDirt(gam::Graphics& graphics, int x, int y, int w, int h) const;

  // Frame t - 1 for tile t: the eight veggies, then the stone and the obstacle.
  gam::SpriteMap veggies_{"veggies.png", 4, kCellSize, kCellSize};
  // Row by row: top-left corner, top edge, top-right corner, left edge,
  // inside, right edge, bottom-left corner, bottom edge, bottom-right corner.
  gam::SpriteMap dirt_{"dirt.png", 3, kCellSize, kCellSize};
};

}  // namespace brindlow

#endif  // SCREENS_GARDEN_RENDERER_H_
