#pragma once

#include <string>

#include "tools/imagegen/image.h"
#include "tools/imagegen/palette.h"
#include "tools/imagegen/sprite_file.h"

namespace imagegen {

// Every font sheet holds the 95 printable characters, 16 to a row, the glyph of
// byte b in cell b - 32.
inline constexpr int kFontColumns = 16;
inline constexpr int kFontRows = 6;

// The glyph's name in the glyph file ("space" for the blank).
std::string GlyphName(char c);

// The small font, 6x8 cells, straight from the glyph file: white on transparency.
Image BuildSmallFont(const SpriteFile& glyphs, const Palette& palette);

// The large font, 8x16 cells, every glyph drawn at that size in `drawn`: white,
// outlined in ink so it stays legible over the bright sky and the hills alike.
Image BuildLargeFont(const SpriteFile& drawn, const Palette& palette);

// How a heading's letters are filled: three bands from top to bottom, the
// colour of the extruded depth below, and how far the letters wave.
struct HeadingStyle {
  Rgba top;
  Rgba middle;
  Rgba bottom;
  Rgba depth;
  double wave = 0;  // pixels of up-and-down offset from letter to letter
};

// A 224x48 heading: the large font's glyphs grown three times with smoothed
// diagonals, filled, extruded, outlined in ink and centred.
Image RenderHeading(const SpriteFile& large_glyphs, const Palette& palette, const std::string& text,
                    const HeadingStyle& style);

}  // namespace imagegen
