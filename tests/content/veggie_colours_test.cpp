// The veggies stay apart on the garden bed for everyone, red-green colour
// blind players included.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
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

// A colour as 0..255 sRGB channels.
using Rgb = std::array<double, 3>;

const Pixel kInk{0x1a, 0x14, 0x24, 255};
constexpr int kTile = 16;
const char* const kNames[] = {"carrot",   "tomato", "eggplant", "corn",  "broccoli",
                              "mushroom", "radish", "peapod",   "stone", "stump"};
constexpr int kVeggies = 8, kTiles = 10;

// Back from linear light to 0..255.
double FromLinear(double c) {
  c = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return 255.0 * c;
}

// How a tile reads at a glance: the mean colour of its drawn pixels in linear
// light, leaving out the ink outline every sprite shares.
Rgb MeanColour(const Picture& sheet, int x0, int y0) {
  Rgb sum{};
  int count = 0;
  for (int y = y0; y < y0 + kTile; ++y) {
    for (int x = x0; x < x0 + kTile; ++x) {
      const Pixel p = sheet.At(x, y);
      if (p.a == 0 || p == kInk) continue;
      sum[0] += ToLinear(p.r);
      sum[1] += ToLinear(p.g);
      sum[2] += ToLinear(p.b);
      ++count;
    }
  }
  for (double& c : sum) c = FromLinear(count ? c / count : 0);
  return sum;
}

// What a tile is made of: its most frequent colour besides the ink outline.
// A mean is lifted by stalks, leaves and stems, and can call two tiles apart
// whose bodies, the bulk a player looks at, are one shade for a red-blind eye
// (as the tomato and the brown-capped mushroom once were). The fill that
// covers most of the tile is that bulk, and a colour actually drawn rather
// than a blend of several.
Rgb BodyColour(const Picture& sheet, int x0, int y0) {
  std::map<uint32_t, int> counts;
  for (int y = y0; y < y0 + kTile; ++y) {
    for (int x = x0; x < x0 + kTile; ++x) {
      const Pixel p = sheet.At(x, y);
      if (p.a != 0 && p != kInk) ++counts[p.Packed()];
    }
  }
  const auto body =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  if (body == counts.end()) return {};
  return {double(body->first >> 24), double(body->first >> 16 & 0xff),
          double(body->first >> 8 & 0xff)};
}

double Difference(const Lab& p, const Lab& q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

constexpr double kApart = 20.0;

// Every tile stands off the bed, and with `pairs` every veggie off every other
// veggie, for normal sight and for protanopia and deuteranopia (Machado et al.,
// in picture.h): a CIE76 colour difference (distance in CIELAB) of at least
// kApart. Prints the closest of each so a change of colours can quote them.
void ExpectApart(const char* measure, const std::vector<Rgb>& tiles, const Rgb& bed, bool pairs) {
  const std::pair<Vision, const char*> kVisions[] = {{Vision::kNormal, "normal"},
                                                     {Vision::kProtan, "protanopia"},
                                                     {Vision::kDeutan, "deuteranopia"}};
  for (const auto& [vision, vision_name] : kVisions) {
    auto seen = [vision = vision](const Rgb& c) { return Perceived(c[0], c[1], c[2], vision); };
    const Lab soil = seen(bed);
    double worst_on_bed = 1e9, worst_pair = 1e9;
    size_t on_bed_tile = 0, pair_first = 0, pair_second = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
      const double on_bed = Difference(seen(tiles[i]), soil);
      if (on_bed < worst_on_bed) {
        worst_on_bed = on_bed;
        on_bed_tile = i;
      }
      EXPECT_GE(on_bed, kApart) << measure << ": " << kNames[i] << " on the bed, " << vision_name;
      for (size_t j = i + 1; pairs && j < tiles.size(); ++j) {
        const double apart = Difference(seen(tiles[i]), seen(tiles[j]));
        if (apart < worst_pair) {
          worst_pair = apart;
          pair_first = i;
          pair_second = j;
        }
        EXPECT_GE(apart, kApart) << measure << ": " << kNames[i] << " and " << kNames[j] << ", "
                                 << vision_name;
      }
    }
    std::printf("%s, %s: closest to the bed %.1f (%s)", measure, vision_name, worst_on_bed,
                kNames[on_bed_tile]);
    if (pairs) {
      std::printf(", closest two veggies %.1f (%s, %s)", worst_pair, kNames[pair_first],
                  kNames[pair_second]);
    }
    std::printf("\n");
  }
}

class VeggieColoursTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(veggies_.width, 4 * kTile);
    ASSERT_GE(veggies_.height, 3 * kTile);
    ASSERT_GE(dirt_.width, 3 * kTile);
    ASSERT_GE(dirt_.height, 3 * kTile);
  }
  // Tile n of the veggie sheet, four to a row.
  static int X(int n) { return n % 4 * kTile; }
  static int Y(int n) { return n / 4 * kTile; }

  const Picture veggies_ = MustLoad("veggies.png");
  // Veggies stand on the bed's inside tile, the middle one of the nine.
  const Picture dirt_ = MustLoad("dirt.png");
};

// At a glance, whole tiles stand off the bed, the stone and the stump too. The
// veggies are told from each other by their bodies, below, not by their means:
// a pale-capped mushroom on its white stem averages out close to the
// white-tipped radish and the pale pod, though all three bodies stand apart.
TEST_F(VeggieColoursTest, TilesStandOffTheBedByMeanColour) {
  std::vector<Rgb> tiles;
  for (int n = 0; n < kTiles; ++n) tiles.push_back(MeanColour(veggies_, X(n), Y(n)));
  ExpectApart("mean colours", tiles, MeanColour(dirt_, kTile, kTile), false);
}

// Body on body: a veggie's fill against the bed's own fill (its specks of
// lighter earth are too few to count), so that a veggie stands apart even
// where its stalk or leaves do not show.
TEST_F(VeggieColoursTest, BodyColoursStayApart) {
  std::vector<Rgb> bodies;
  for (int n = 0; n < kVeggies; ++n) bodies.push_back(BodyColour(veggies_, X(n), Y(n)));
  ExpectApart("body colours", bodies, BodyColour(dirt_, kTile, kTile), true);
}

}  // namespace
