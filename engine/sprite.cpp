/*
 * Draws the sprite's rectangle unscaled: the destination takes the source width and height.
 */
#include "engine/sprite.h"

namespace gam {

Graphics::DrawCommand Sprite::Draw(Graphics& graphics, int x, int y) const {
  return {&graphics, image, rect, {x, y, rect.w, rect.h}, Graphics::DrawParams::Default()};
}

}  // namespace gam
