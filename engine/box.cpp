/*
 * Draws a nine-slice frame by composing its nine pieces onto an off-screen target, then returns
 * one draw command that copies the composed box onto the screen.
 */
#include "engine/box.h"

#include <SDL.h>

#include "engine/composition.h"

namespace gam {

Graphics::DrawCommand Box::Draw(Graphics& graphics, int x, int y, int w, int h) const {
  const int cw = corner_width;
  const int ch = corner_height;
  SDL_Texture* previous = nullptr;
  SDL_Texture* texture = internal::BeginComposition(graphics, {x, y, w, h}, &previous);
  if (texture != nullptr) {
    struct Slice {
      int cell_x, cell_y;  // in cells of the image
      Graphics::Rect dst;
    };
    // Corners first, then the stretched edges and the centre.
    const Slice slices[9] = {
        {0, 0, {x, y, cw, ch}},
        {2, 0, {x + w - cw, y, cw, ch}},
        {0, 2, {x, y + h - ch, cw, ch}},
        {2, 2, {x + w - cw, y + h - ch, cw, ch}},
        {1, 0, {x + cw, y, w - 2 * cw, ch}},
        {1, 2, {x + cw, y + h - ch, w - 2 * cw, ch}},
        {0, 1, {x, y + ch, cw, h - 2 * ch}},
        {2, 1, {x + w - cw, y + ch, cw, h - 2 * ch}},
        {1, 1, {x + cw, y + ch, w - 2 * cw, h - 2 * ch}},
    };
    // Source rectangles are whole cells: with 8-pixel corners, cell (2,1) is {16, 8, 8, 8}, and in
    // a 40-wide box the top edge stretches over 24 pixels from x + 8.
    for (const Slice& slice : slices) {
      graphics.Blit(image, {slice.cell_x * cw, slice.cell_y * ch, cw, ch}, slice.dst,
                    Graphics::DrawParams::Default());
    }
    internal::EndComposition(graphics, previous);
  }
  // Without a texture the command carries null and the unclipped box.
  const Graphics::Rect part = internal::ComposedPart(texture, {x, y, w, h});
  return {&graphics, texture, part, part, Graphics::DrawParams::Default()};
}

}  // namespace gam
