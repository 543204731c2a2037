#include "tools/imagegen/fonts.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/imagegen/raster.h"

namespace imagegen {

namespace {

constexpr int kSmallWidth = 6, kSmallHeight = 8;
constexpr int kLargeWidth = 8, kLargeHeight = 16;
// Where the large capitals stand in their cell: rows 2 to 11.
constexpr int kLargeCapTop = 2, kLargeCapHeight = 10;
constexpr int kHeadingWidth = 224, kHeadingHeight = 48;

// A glyph as on/off pixels.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<bool> on;

  Mask(int w, int h) : width(w), height(h), on(static_cast<size_t>(w) * h, false) {}
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && on[static_cast<size_t>(y) * width + x];
  }
  void Set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) on[static_cast<size_t>(y) * width + x] = true;
  }
};

Mask MaskOf(const Image& glyph) {
  Mask mask(glyph.width(), glyph.height());
  for (int y = 0; y < glyph.height(); ++y) {
    for (int x = 0; x < glyph.width(); ++x) {
      if (!glyph.At(x, y).Transparent()) mask.Set(x, y);
    }
  }
  return mask;
}

// Triples a mask, rounding off stair steps where two edges meet diagonally
// (the well-known "scale3x" rule, made stricter below).
Mask Scale3x(const Mask& in) {
  Mask out(in.width * 3, in.height * 3);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      const bool e = in.At(x, y);
      const bool a = in.At(x - 1, y - 1), b = in.At(x, y - 1), c = in.At(x + 1, y - 1);
      const bool d = in.At(x - 1, y), f = in.At(x + 1, y);
      const bool g = in.At(x - 1, y + 1), h = in.At(x, y + 1), i = in.At(x + 1, y + 1);
      // Where two edges meet at a corner of this pixel. An empty pixel is only
      // filled on a true diagonal step: where its two neighbours meet at a
      // solid corner (a T or an L), filling would grow a fillet that turns
      // joints into blobs.
      const bool top_left = d == b && d != h && b != f && (e || (d && !a));
      const bool top_right = b == f && b != d && f != h && (e || (f && !c));
      const bool bottom_left = d == h && d != f && h != b && (e || (d && !g));
      const bool bottom_right = h == f && h != d && f != b && (e || (f && !i));
      bool sub[3][3] = {{e, e, e}, {e, e, e}, {e, e, e}};
      if (top_left) sub[0][0] = d;
      if (top_right) sub[0][2] = f;
      if (bottom_left) sub[2][0] = d;
      if (bottom_right) sub[2][2] = f;
      for (int sy = 0; sy < 3; ++sy) {
        for (int sx = 0; sx < 3; ++sx) {
          if (sub[sy][sx]) out.Set(3 * x + sx, 3 * y + sy);
        }
      }
    }
  }
  return out;
}

const Image& Glyph(const SpriteFile& glyphs, char c) {
  const Image& glyph = glyphs[GlyphName(c)];
  if (glyph.width() > kSmallWidth || glyph.height() != kSmallHeight) {
    throw std::runtime_error("glyph " + GlyphName(c) + " does not fit a 6x8 cell");
  }
  return glyph;
}

}  // namespace

std::string GlyphName(char c) { return c == ' ' ? "space" : std::string(1, c); }

Image BuildSmallFont(const SpriteFile& glyphs, const Palette& palette) {
  const Rgba white = palette["white"];
  Image sheet(kFontColumns * kSmallWidth, kFontRows * kSmallHeight);
  for (int b = 32; b <= 126; ++b) {
    const Mask mask = MaskOf(Glyph(glyphs, static_cast<char>(b)));
    const int cx = (b - 32) % kFontColumns * kSmallWidth,
              cy = (b - 32) / kFontColumns * kSmallHeight;
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        if (mask.At(x, y)) sheet.Set(cx + x, cy + y, white);
      }
    }
  }
  return sheet;
}

Image BuildLargeFont(const SpriteFile& drawn, const Palette& palette) {
  const Rgba white = palette["white"], ink = palette["ink"];
  Image sheet(kFontColumns * kLargeWidth, kFontRows * kLargeHeight);
  for (int b = 32; b <= 126; ++b) {
    const std::string name = GlyphName(static_cast<char>(b));
    const Image& own = drawn[name];
    if (own.width() != kLargeWidth || own.height() != kLargeHeight) {
      throw std::runtime_error("large glyph " + name + " is not 8x16");
    }
    const Mask large = MaskOf(own);
    Image cell(kLargeWidth, kLargeHeight);
    for (int y = 0; y < kLargeHeight; ++y) {
      for (int x = 0; x < kLargeWidth; ++x) {
        // The outer ring is left for the outline, so that it stays inside the cell.
        if (large.At(x, y) && x > 0 && y > 0 && x < kLargeWidth - 1 && y < kLargeHeight - 1) {
          cell.Set(x, y, white);
        }
      }
    }
    Outline(cell, ink, true);
    sheet.Replace(cell, (b - 32) % kFontColumns * kLargeWidth,
                  (b - 32) / kFontColumns * kLargeHeight);
  }
  return sheet;
}

Image RenderHeading(const SpriteFile& large_glyphs, const Palette& palette, const std::string& text,
                    const HeadingStyle& style) {
  constexpr int kScale = 3, kGap = 4, kDepth = 3;
  // Lay the grown letters side by side, each as wide as its drawn columns.
  struct Placed {
    Mask mask;
    int x;
    int y;
  };
  std::vector<Placed> letters;
  int pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Mask glyph = MaskOf(large_glyphs[GlyphName(text[i])]);
    int left = glyph.width, right = -1;
    for (int x = 0; x < glyph.width; ++x) {
      for (int y = 0; y < glyph.height; ++y) {
        if (glyph.At(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    if (right < 0) {  // a blank
      pen += 3 * kScale;
      continue;
    }
    const int wave = static_cast<int>(std::lround(style.wave * std::sin(i * 1.3)));
    letters.push_back({Scale3x(glyph), pen - left * kScale, wave - kLargeCapTop * kScale});
    pen += (right - left + 1) * kScale + kGap;
  }
  const int width = pen - kGap;

  Mask word(kHeadingWidth, kHeadingHeight);
  const int origin_x = (kHeadingWidth - width) / 2, origin_y = 3;
  for (const Placed& letter : letters) {
    for (int y = 0; y < letter.mask.height; ++y) {
      for (int x = 0; x < letter.mask.width; ++x) {
        if (letter.mask.At(x, y)) word.Set(origin_x + letter.x + x, origin_y + letter.y + y);
      }
    }
  }

  Image heading(kHeadingWidth, kHeadingHeight);
  const int cap_top = origin_y, baseline = origin_y + kLargeCapHeight * kScale;
  for (int y = 0; y < kHeadingHeight; ++y) {
    for (int x = 0; x < kHeadingWidth; ++x) {
      if (!word.At(x, y)) continue;
      const double t = static_cast<double>(y - cap_top) / (baseline - cap_top);
      Rgba c = t < 0.3 ? style.top : (t < 0.7 ? style.middle : style.bottom);
      // Two dithered rows soften each band edge.
      if (t >= 0.25 && t < 0.3 && Dither(x, y, 0.5)) c = style.middle;
      if (t >= 0.65 && t < 0.7 && Dither(x, y, 0.5)) c = style.bottom;
      heading.Set(x, y, c);
    }
  }
  for (int d = 1; d <= kDepth; ++d) {
    for (int y = kHeadingHeight - 1; y >= 0; --y) {
      for (int x = 0; x < kHeadingWidth; ++x) {
        if (word.At(x, y - d)) heading.SetIfEmpty(x, y, style.depth);
      }
    }
  }
  Outline(heading, palette["ink"], true);
  // A glint on the first pixel of each letter's top edge row.
  for (int y = 1; y < kHeadingHeight; ++y) {
    for (int x = 1; x < kHeadingWidth; ++x) {
      if (word.At(x, y) && !word.At(x, y - 1) && !word.At(x - 1, y) && word.At(x + 1, y)) {
        heading.Set(x, y, palette["white"]);
        heading.Set(x + 1, y, palette["white"]);
      }
    }
  }
  return heading;
}

}  // namespace imagegen
