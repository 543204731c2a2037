// The veggies stay apart on the garden bed for everyone, red-green colour
// blind players included.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/content/picture.h"

namespace {

using brindlow::test::Lab;
using brindlow::test::MustLoad;
using brindlow::test::Perceived;
using brindlow::test::Picture;
using brindlow::test::Pixel;
using brindlow::test::ToLinear;
using brindlow::test::Vision;

// How a tile reads at a glance: the mean colour of its drawn pixels in linear
// light, leaving out the ink outline every sprite shares.
std::array<double, 3> MeanColour(const Picture& sheet, int x0, int y0, int size) {
  const Pixel ink{0x1a, 0x14, 0x24, 255};
  std::array<double, 3> sum{};
  int count = 0;
  for (int y = y0; y < y0 + size; ++y) {
    for (int x = x0; x < x0 + size; ++x) {
      const Pixel p = sheet.At(x, y);
      if (p.a == 0 || p == ink) continue;
      sum[0] += ToLinear(p.r);
      sum[1] += ToLinear(p.g);
      sum[2] += ToLinear(p.b);
      ++count;
    }
  }
  for (double& c : sum) c = count ? c / count : 0;
  return sum;
}

// Back from linear light to 0..255, so Perceived can take a mean colour.
double FromLinear(double c) {
  c = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return 255.0 * c;
}

// Every veggie stands off the garden bed and off every other veggie, for
// normal sight and for protanopia and deuteranopia (Machado et al., above):
// a CIE76 colour difference (distance in CIELAB) of at least 20 between the
// tiles' mean colours. The stone and the stump must stand off the bed too.
TEST(VeggieColoursTest, VeggiesStayApartForRedGreenColourBlindness) {
  const Picture veggies = MustLoad("veggies.png");
  const Picture dirt = MustLoad("dirt.png");
  ASSERT_GE(veggies.width, 64);
  ASSERT_GE(veggies.height, 48);
  ASSERT_GE(dirt.width, 48);
  const char* kNames[] = {"carrot",   "tomato", "eggplant", "corn",  "broccoli",
                          "mushroom", "radish", "peapod",   "stone", "stump"};
  constexpr int kVeggies = 8, kTiles = 10;
  std::array<double, 3> tiles[kTiles];
  for (int frame = 0; frame < kTiles; ++frame) {
    tiles[frame] = MeanColour(veggies, frame % 4 * 16, frame / 4 * 16, 16);
  }
  // Veggies stand on the bed's inside tile, the middle one of the nine.
  const std::array<double, 3> bed = MeanColour(dirt, 16, 16, 16);
  const std::pair<Vision, const char*> kVisions[] = {{Vision::kNormal, "normal"},
                                                     {Vision::kProtan, "protanopia"},
                                                     {Vision::kDeutan, "deuteranopia"}};
  for (const auto& [vision, vision_name] : kVisions) {
    auto seen = [vision = vision](const std::array<double, 3>& c) {
      return Perceived(FromLinear(c[0]), FromLinear(c[1]), FromLinear(c[2]), vision);
    };
    auto difference = [](const Lab& p, const Lab& q) {
      return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                       (p.b - q.b) * (p.b - q.b));
    };
    const Lab soil = seen(bed);
    double worst_on_bed = 1e9, worst_pair = 1e9;
    for (int i = 0; i < kTiles; ++i) {
      const double on_bed = difference(seen(tiles[i]), soil);
      worst_on_bed = std::min(worst_on_bed, on_bed);
      EXPECT_GE(on_bed, 20.0) << kNames[i] << " on the bed, " << vision_name;
      for (int j = i + 1; i < kVeggies && j < kVeggies; ++j) {
        const double apart = difference(seen(tiles[i]), seen(tiles[j]));
        worst_pair = std::min(worst_pair, apart);
        EXPECT_GE(apart, 20.0) << kNames[i] << " and " << kNames[j] << ", " << vision_name;
      }
    }
    std::printf("%s: closest to the bed %.1f, closest two veggies %.1f\n", vision_name,
                worst_on_bed, worst_pair);
  }
}

}  // namespace
