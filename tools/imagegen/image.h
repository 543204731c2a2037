#pragma once

#include <cstdint>
#include <vector>

namespace imagegen {

struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
  bool Transparent() const { return a == 0; }
};

// An RGBA picture in memory. Reads and writes outside the picture are ignored,
// so drawing code can run off the edges without checks of its own.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);
  // Sets the pixel only where the picture is still transparent.
  void SetIfEmpty(int x, int y, Rgba colour);

  // Copies every non-transparent pixel of `source` with its top-left corner at (x, y).
  void Paste(const Image& source, int x, int y);
  // Copies every pixel of `source`, transparent ones included.
  void Replace(const Image& source, int x, int y);
  Image Crop(int x, int y, int width, int height) const;
  Image FlippedHorizontally() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace imagegen
