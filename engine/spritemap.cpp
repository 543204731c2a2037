/*
 * Picks a tile from a grid image laid out row by row and draws it unscaled.
 */
#include "engine/spritemap.h"

namespace gam {

Graphics::DrawCommand SpriteMap::Draw(Graphics& graphics, int index, int x, int y) const {
  // Index 7 with 3 columns gives column 1, row 2.
  const Graphics::Rect src = {(index % columns) * tile_width, (index / columns) * tile_height,
                              tile_width, tile_height};
  return {&graphics, image, src, {x, y, tile_width, tile_height}, Graphics::DrawParams::Default()};
}

}  // namespace gam
