/*
 * Stores pixels row-major in one vector, index y * width + x; At answers a zeroed, transparent
 * colour outside the picture and Set drops such writes, and the copying helpers go through those
 * two calls, so they clip at the edges as well.
 */
#include "tools/imagegen/image.h"

#include <cstddef>

namespace imagegen {

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Rgba Image::At(int x, int y) const {
  if (!Contains(x, y)) return {};
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::Set(int x, int y, Rgba colour) {
  if (Contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Image::SetIfEmpty(int x, int y, Rgba colour) {
  if (Contains(x, y) && At(x, y).Transparent()) Set(x, y, colour);
}

// Transparent source pixels leave what is beneath untouched, so layers stack; Replace writes them
// too, clearing the target area.
void Image::Paste(const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy) {
    for (int sx = 0; sx < source.width(); ++sx) {
      Rgba c = source.At(sx, sy);
      if (!c.Transparent()) Set(x + sx, y + sy, c);
    }
  }
}

void Image::Replace(const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy) {
    for (int sx = 0; sx < source.width(); ++sx) Set(x + sx, y + sy, source.At(sx, sy));
  }
}

// Parts of the crop outside this picture come out transparent.
Image Image::Crop(int x, int y, int width, int height) const {
  Image out(width, height);
  for (int cy = 0; cy < height; ++cy) {
    for (int cx = 0; cx < width; ++cx) out.Set(cx, cy, At(x + cx, y + cy));
  }
  return out;
}

Image Image::FlippedHorizontally() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, At(x, y));
  }
  return out;
}

}  // namespace imagegen
