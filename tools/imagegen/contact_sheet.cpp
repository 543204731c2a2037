/*
 * Lays the sheets out in rows at double size and paints them over a checkerboard, in two passes:
 * the first gives each sheet its top-left spot and sizes the canvas from those spots, the second
 * blends every zoomed pixel over the checkerboard by its alpha.
 */
#include "tools/imagegen/contact_sheet.h"

#include <algorithm>

namespace imagegen {

Image ContactSheet(const std::vector<Sheet>& sheets) {
  constexpr int kZoom = 2, kMargin = 8, kMaxRowWidth = 2100;
  struct Spot {
    const Sheet* sheet;
    int x, y;
  };
  std::vector<Spot> spots;
  int x = kMargin, y = kMargin, row_height = 0, width = 0;
  for (const Sheet& sheet : sheets) {
    const int w = sheet.image.width() * kZoom, h = sheet.image.height() * kZoom;
    // The x > kMargin test keeps a sheet wider than the row limit from wrapping onto a fresh row
    // while the current one is still empty, so it sits alone on its own row.
    if (x + w > kMaxRowWidth && x > kMargin) {
      x = kMargin;
      y += row_height + kMargin;
      row_height = 0;
    }
    spots.push_back({&sheet, x, y});
    x += w + kMargin;
    width = std::max(width, x);
    row_height = std::max(row_height, h);
  }
  Image out(width, y + row_height + kMargin, Rgba{40, 40, 48, 255});
  for (const Spot& spot : spots) {
    const Image& image = spot.sheet->image;
    for (int py = 0; py < image.height() * kZoom; ++py) {
      for (int px = 0; px < image.width() * kZoom; ++px) {
        const bool light = ((px / 8) + (py / 8)) % 2 == 0;
        Rgba back = light ? Rgba{150, 150, 160, 255} : Rgba{110, 110, 120, 255};
        Rgba c = image.At(px / kZoom, py / kZoom);
        if (!spot.sheet->alpha) c.a = 255;
        const int a = c.a;
        // With a = 128, a red of 255 over a background red of 150 gives (32640 + 19050) / 255 =
        // 202.
        Rgba mixed{static_cast<uint8_t>((c.r * a + back.r * (255 - a)) / 255),
                   static_cast<uint8_t>((c.g * a + back.g * (255 - a)) / 255),
                   static_cast<uint8_t>((c.b * a + back.b * (255 - a)) / 255), 255};
        out.Set(spot.x + px, spot.y + py, mixed);
      }
    }
  }
  return out;
}

}  // namespace imagegen
