/*
 * Fills shapes into an Image by testing each candidate pixel's centre, so the same call sets the
 * same pixels on every run; pen strokes are chains of filled circles, and Outline and Dither work
 * pixel by pixel.
 */
#include "tools/imagegen/raster.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

void FillRect(Image& image, int x, int y, int width, int height, Rgba colour) {
  for (int py = y; py < y + height; ++py) {
    for (int px = x; px < x + width; ++px) image.Set(px, py, colour);
  }
}

void FillEllipse(Image& image, double cx, double cy, double rx, double ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // A pixel is set when its centre lies inside: for cx = cy = 8 and radius 2, row 7 gets x 6
      // to 9, while x 10's centre 10.5 is 1.25 radii out.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) image.Set(x, y, colour);
    }
  }
}

void FillPolygon(Image& image, const std::vector<PointF>& points, Rgba colour) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const PointF& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    const double sy = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const PointF& a = points[i];
      const PointF& b = points[(i + 1) % points.size()];
      // The half-open test counts a vertex on the scanline once and skips horizontal edges, which
      // also keeps b.y - a.y nonzero in the division.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
        crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Crossings pair up even-odd; a span from 2.3 to 5.0 fills x 2 to 4, the pixels whose centres
    // 2.5 to 4.5 lie inside it.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1];
           ++x) {
        image.Set(x, y, colour);
      }
    }
  }
}

void StrokeLine(Image& image, PointF from, PointF to, double radius, Rgba colour) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // Two circles per pixel of length keep them at most half a pixel apart; a zero-length line
  // stamps a single dot.
  const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    FillEllipse(image, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, radius, radius,
                colour);
  }
}

void Outline(Image& image, Rgba ink, bool corners) {
  // Reading from a copy keeps newly inked pixels from counting as drawn, so the outline stays one
  // pixel wide.
  Image source = image;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!source.At(x, y).Transparent()) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          if ((dx == 0 && dy == 0) || (!corners && dx != 0 && dy != 0)) continue;
          touches = !source.At(x + dx, y + dy).Transparent();
        }
      }
      if (touches) image.Set(x, y, ink);
    }
  }
}

bool Dither(int x, int y, double amount) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // An amount of 0 is never true and 1 always is (16 > 15.5); 0.5 is true for the 8 cells whose
  // threshold is below 8.
  return amount * 16.0 > kBayer[y & 3][x & 3] + 0.5;
}

}  // namespace imagegen
