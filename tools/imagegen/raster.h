#pragma once

#include <vector>

#include "tools/imagegen/image.h"

namespace imagegen {

// A few shape fills for the drawn (not gridded) pictures. Shapes are sampled at
// pixel centres, so the same call always sets the same pixels.

struct PointF {
  double x;
  double y;
};

void FillRect(Image& image, int x, int y, int width, int height, Rgba colour);
void FillEllipse(Image& image, double cx, double cy, double rx, double ry, Rgba colour);
void FillPolygon(Image& image, const std::vector<PointF>& points, Rgba colour);
// A line of round pen strokes of the given radius.
void StrokeLine(Image& image, PointF from, PointF to, double radius, Rgba colour);

// Draws `ink` on every transparent pixel that touches a drawn one (8 neighbours
// when `corners`, else 4), giving the picture a one-pixel outline.
void Outline(Image& image, Rgba ink, bool corners);

// Ordered 4x4 dither: true where a pixel at (x, y) should take the second of two
// colours for a mix of `amount` (0 to 1) of it.
bool Dither(int x, int y, double amount);

}  // namespace imagegen
