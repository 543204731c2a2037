/*
 * Draws the now-playing notice: TopAt turns its front-of-queue time into the text's top edge, and
 * Draw centres a box around the title at that height, sized by the text's length.
 */
#include "screens/toast.h"

#include <utility>

namespace brindlow {

Toast::Toast(std::string text) : text(std::move(text)) {}

int Toast::TopAt(double t) {
  if (t < kDropTime) {
    // Back ease-out from -16 to 16.
    const double u = 1.0 - t / kDropTime;
    return static_cast<int>((1.0 - (2.70158 * u * u * u - 1.70158 * u * u)) * 32.0 - 16.0);
  }
  if (t < kLeaveTime) return 16;
  // Cubic ease-in from 16 back to -16 over the last second.
  const double s = (t - kDropTime) - 3.3;
  return static_cast<int>(16.0 - 32.0 * s * s * s);
}

void Toast::Draw(gam::Graphics& graphics) const {
  const int y = TopAt(time);
  const int glyph_width = font.glyphs().tile_width;
  const int glyph_height = font.glyphs().tile_height;
  const int width = static_cast<int>(text.size()) * glyph_width + 16;
  const int center = graphics.config().width / 2;
  box.Draw(graphics, center - width / 2, y - 8, width, glyph_height + 16);
  font.Draw(graphics, text, center, y, gam::Text::Alignment::Center);
}

}  // namespace brindlow
