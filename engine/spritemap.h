#ifndef ENGINE_SPRITEMAP_H_
#define ENGINE_SPRITEMAP_H_

#include <string>

#include "engine/graphics.h"

namespace gam {

// A content image cut into equal cells, numbered row by row from 0.
struct SpriteMap {
  std::string image;  // name in the content folder
  int columns;        // cells per row
  int tile_width;
  int tile_height;

  // Draws cell `index` with its top-left corner at (x, y) when the returned
  // command goes, unless the caller changes it first.
  Graphics::DrawCommand Draw(Graphics& graphics, int index, int x, int y) const;
};

}  // namespace gam

#endif  // ENGINE_SPRITEMAP_H_
