#pragma once

#include "tools/imagegen/image.h"
#include "tools/imagegen/palette.h"

namespace imagegen {

// splash.png: two crabs facing each other, 64x80 cells in 2 columns:
// left at rest, right at rest, left pinching, right pinching.
Image BuildSplash(const Palette& palette);

// snail.png: 48x48 cells in 3 columns; the win screen shows cell 2, the snail
// crawling left. Cell 0 has it tucked into its shell, cell 1 peeking out.
Image BuildSnail(const Palette& palette);

// fence.png: 256x128, a low picket fence along the bottom edge with grass and
// flowers, open above so the garden and the sky show through.
Image BuildFence(const Palette& palette);

}  // namespace imagegen
