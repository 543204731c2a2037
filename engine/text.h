#ifndef ENGINE_TEXT_H_
#define ENGINE_TEXT_H_

#include <string_view>
#include <utility>

#include "engine/graphics.h"
#include "engine/spritemap.h"

namespace gam {

// A fixed-width bitmap font: the printable ASCII characters from the space to
// the tilde, 16 to a row of the glyph sheet. Texts may hold several lines,
// separated by "\n".
class Text {
 public:
  enum class Alignment : int {
    Left = 0,    // x is each line's left edge
    Center = 1,  // x is each line's centre
    Right = 2,   // x is each line's right edge
  };

  Text(std::string_view image, int glyph_width, int glyph_height);

  // Composes the whole text off-screen and returns a command that draws it as
  // one image, so it can be faded or tinted as a whole. The command's source
  // and destination are the part of the text's box that lies on the screen.
  Graphics::DrawCommand Draw(Graphics& graphics, std::string_view text, int x, int y,
                             Alignment alignment) const;
  // One line, glyph by glyph, at once onto the current render target. Bytes
  // without a glyph draw nothing but still take a glyph's width.
  void DrawLine(Graphics& graphics, std::string_view line, int x, int y, Alignment alignment) const;
  // The box Draw covers; it always spans x itself.
  Graphics::Rect BoundingBox(std::string_view text, int x, int y, Alignment alignment) const;
  // Left and right edge of one line.
  std::pair<int, int> LineExtent(std::string_view line, int x, Alignment alignment) const;

  // The glyph sheet; its cell size is the glyph size.
  const SpriteMap& glyphs() const { return font_; }

 private:
  SpriteMap font_;
};

}  // namespace gam

#endif  // ENGINE_TEXT_H_
