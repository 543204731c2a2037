#ifndef ENGINE_BOX_H_
#define ENGINE_BOX_H_

#include <string>

#include "engine/graphics.h"

namespace gam {

// A nine-slice frame: an image of 3 by 3 equal cells whose corners keep their
// size while the edges and the centre stretch to fill any box.
struct Box {
  std::string image;  // name in the content folder
  int corner_width;   // width of one cell
  int corner_height;  // height of one cell

  // Composes the frame off-screen and returns a command that draws it as one
  // image; its source and destination are the part of the box on the screen.
  Graphics::DrawCommand Draw(Graphics& graphics, int x, int y, int w, int h) const;
};

}  // namespace gam

#endif  // ENGINE_BOX_H_
