#ifndef ENGINE_SPRITE_H_
#define ENGINE_SPRITE_H_

#include <string>

#include "engine/graphics.h"

namespace gam {

// One rectangle of a content image.
struct Sprite {
  Graphics::Rect rect;
  std::string image;  // name in the content folder

  // Draws at its own size with its top-left corner at (x, y) when the returned
  // command goes, unless the caller changes it first.
  Graphics::DrawCommand Draw(Graphics& graphics, int x, int y) const;
};

}  // namespace gam

#endif  // ENGINE_SPRITE_H_
