#include "tools/imagegen/landscape.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/imagegen/raster.h"

namespace imagegen {

namespace {

struct DayFrame {
  Rgba sky_top, sky_middle, sky_horizon;
  Rgba cloud, cloud_shade;
  Rgba far_hill, far_hill_shade;
  Rgba near_hill, near_hill_light, near_hill_shade;
  int stars = 0;
};

std::array<DayFrame, kDayFrames> ReadDayCycle(const std::filesystem::path& path,
                                              const Palette& palette) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::array<DayFrame, kDayFrames> frames{};
  std::array<bool, kDayFrames> seen{};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    int frame = -1;
    std::string c[10];
    DayFrame f;
    fields >> frame;
    for (std::string& name : c) fields >> name;
    fields >> f.stars;
    if (!fields || frame < 0 || frame >= kDayFrames) {
      throw std::runtime_error(path.string() + ": bad line: " + line);
    }
    f.sky_top = palette[c[0]];
    f.sky_middle = palette[c[1]];
    f.sky_horizon = palette[c[2]];
    f.cloud = palette[c[3]];
    f.cloud_shade = palette[c[4]];
    f.far_hill = palette[c[5]];
    f.far_hill_shade = palette[c[6]];
    f.near_hill = palette[c[7]];
    f.near_hill_light = palette[c[8]];
    f.near_hill_shade = palette[c[9]];
    frames[frame] = f;
    seen[frame] = true;
  }
  for (int i = 0; i < kDayFrames; ++i) {
    if (!seen[i])
      throw std::runtime_error(path.string() + ": frame " + std::to_string(i) + " missing");
  }
  return frames;
}

// Where the sky's gradient reaches the horizon colour: just behind the far hills.
constexpr int kHorizonY = 150;

// Clouds: centre and size, the same every frame so the cross-fade never ghosts.
struct Cloud {
  double x, y, width;
};
constexpr Cloud kClouds[] = {{40, 34, 44}, {196, 22, 36}, {120, 62, 28}, {230, 84, 30}};

// A ridge line drawn through hand-placed crests and dips: between each pair of
// points it eases out of one and into the next, so crests are rounded and
// flat-topped and no two hills share a width or a height.
struct RidgePoint {
  double x, y;
};

double Ridge(const RidgePoint* points, size_t count, double x) {
  for (size_t i = 0; i + 1 < count; ++i) {
    const RidgePoint& a = points[i];
    const RidgePoint& b = points[i + 1];
    if (x > b.x) continue;
    const double t = (x - a.x) / (b.x - a.x);
    return a.y + (b.y - a.y) * (1 - std::cos(t * std::numbers::pi)) / 2;
  }
  return points[count - 1].y;
}

// Crests and dips alternate; light falls from the upper left, so each hill's
// right flank is its shaded side.
constexpr RidgePoint kFarRidge[] = {{-12, 127}, {20, 118},  {47, 126},  {61, 123},
                                    {86, 133},  {131, 112}, {176, 130}, {205, 121},
                                    {226, 127}, {250, 117}, {272, 127}};
constexpr RidgePoint kNearRidge[] = {{-14, 160}, {30, 147},  {77, 163},  {104, 157}, {124, 165},
                                     {172, 145}, {213, 161}, {240, 151}, {270, 159}};
// The bank nearest the viewer, whose lit rim sets it off from the hill behind.
constexpr RidgePoint kBank[] = {{-10, 192}, {40, 201},  {96, 188}, {150, 198},
                                {196, 185}, {236, 196}, {266, 190}};

template <size_t N>
double RidgeAt(const RidgePoint (&points)[N], double x) {
  return Ridge(points, N, x);
}

// A small fixed random sequence for the stars and the grass; seeded, no clock.
uint32_t Next(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

void DrawCloud(Image& image, const Cloud& cloud, const DayFrame& f) {
  const double w = cloud.width, x = cloud.x, y = cloud.y;
  Image puff(image.width(), image.height());
  FillEllipse(puff, x, y, w * 0.5, w * 0.16, f.cloud_shade);
  FillEllipse(puff, x - w * 0.18, y - w * 0.08, w * 0.22, w * 0.16, f.cloud_shade);
  FillEllipse(puff, x + w * 0.1, y - w * 0.13, w * 0.2, w * 0.18, f.cloud_shade);
  // The lit upper part: the same puffs, raised by two pixels.
  Image lit(image.width(), image.height());
  FillEllipse(lit, x, y - 2, w * 0.5 - 1, w * 0.16 - 1, f.cloud);
  FillEllipse(lit, x - w * 0.18, y - w * 0.08 - 2, w * 0.22 - 1, w * 0.16 - 1, f.cloud);
  FillEllipse(lit, x + w * 0.1, y - w * 0.13 - 2, w * 0.2 - 1, w * 0.18 - 1, f.cloud);
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      if (puff.At(px, py).Transparent() || py > y + w * 0.1) continue;
      image.Set(px, py, lit.At(px, py).Transparent() ? f.cloud_shade : f.cloud);
    }
  }
}

Image SkyFrame(const DayFrame& f, uint32_t star_seed) {
  Image sky(kScreenWidth, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    const double t = std::min(1.0, static_cast<double>(y) / kHorizonY);
    for (int x = 0; x < kScreenWidth; ++x) {
      Rgba c;
      if (t < 0.5) {
        c = Dither(x, y, t * 2) ? f.sky_middle : f.sky_top;
      } else {
        c = Dither(x, y, (t - 0.5) * 2) ? f.sky_horizon : f.sky_middle;
      }
      sky.Set(x, y, c);
    }
  }
  uint32_t state = star_seed;
  for (int i = 0; i < f.stars; ++i) {
    const int x = Next(state) % kScreenWidth, y = Next(state) % 110;
    const bool big = Next(state) % 4 == 0;
    sky.Set(x, y, Rgba{255, 255, 255, 255});
    if (big) {
      sky.Set(x + 1, y, f.cloud);
      sky.Set(x - 1, y, f.cloud);
      sky.Set(x, y + 1, f.cloud);
      sky.Set(x, y - 1, f.cloud);
    }
  }
  return sky;
}

// How a layer of hills is coloured: its body, the light along its crests and
// lit flanks, and the shade of its flanks turned from the light.
struct HillColours {
  Rgba body, light, shade;
};

// One layer of hills below a ridge. Each hill's right flank, turned from the
// light of the upper left, carries a crescent of shade that swells from the
// crest to mid-flank and tapers into the dip; its inner edge is a one-pixel
// dithered seam, the only dithering on the hills. The crest line catches the
// light.
template <size_t N>
void DrawHillLayer(Image& hills, const RidgePoint (&ridge)[N], const HillColours& c, bool lit_rim) {
  for (int x = 0; x < kScreenWidth; ++x) {
    const double px = x + 0.5;
    const double top = RidgeAt(ridge, px);
    const double slope = RidgeAt(ridge, px + 1) - top;  // positive going downhill
    const int first = static_cast<int>(std::lround(top));
    // How deep the shade reaches below the ridge in this column.
    double shade_depth = 0;
    for (size_t i = 1; i + 1 < N; ++i) {
      const RidgePoint& crest = ridge[i];
      const RidgePoint& dip = ridge[i + 1];
      if (crest.y > ridge[i - 1].y || px < crest.x || px > dip.x) continue;
      const double along = (px - crest.x) / (dip.x - crest.x);
      shade_depth = (dip.y - crest.y + 8) * std::pow(std::sin(along * std::numbers::pi), 0.7) *
                    std::min(1.0, along * 4);
    }
    for (int y = first; y < kScreenHeight; ++y) {
      Rgba colour = c.body;
      const double below = y - top;
      if (below < shade_depth - 1 || (below < shade_depth && ((x + y) & 1))) colour = c.shade;
      // Two pixels of rim on the lit flanks, one on the shaded.
      const int rim = slope > 0.25 ? 1 : 2;
      if (lit_rim && y - first < rim) colour = c.light;
      hills.Set(x, y, colour);
    }
  }
}

// A bush or a treetop as a few hand-placed lumps: shaded below, its body
// raised up and to the left of the shade, a highlight on the upper lumps.
struct Lump {
  double dx, dy, r;
};

void DrawFoliage(Image& hills, double x, double ground, std::span<const Lump> lumps,
                 const HillColours& c, Rgba ink) {
  Image shape(kScreenWidth, kScreenHeight);
  for (const Lump& l : lumps) FillEllipse(shape, x + l.dx, ground + l.dy, l.r, l.r, c.shade);
  for (const Lump& l : lumps) {
    FillEllipse(shape, x + l.dx - 1, ground + l.dy - 1, l.r - 1, l.r - 1.2, c.body);
  }
  for (const Lump& l : lumps) {
    if (l.dy > -l.r * 1.2) continue;  // only the upper lumps face the sky
    FillEllipse(shape, x + l.dx - l.r * 0.4, ground + l.dy - l.r * 0.45, l.r * 0.38, l.r * 0.3,
                c.light);
  }
  Outline(shape, ink, false);
  for (int py = 0; py < kScreenHeight; ++py) {
    for (int px = 0; px < kScreenWidth; ++px) {
      if (py <= ground + 1 && !shape.At(px, py).Transparent()) hills.Set(px, py, shape.At(px, py));
    }
  }
}

// The bushes along the near ridge and the bank, each its own shape.
constexpr Lump kRoundBush[] = {{-4, -3, 4}, {3, -3, 4.5}, {-1, -6, 4.5}, {5, -7, 3}};
constexpr Lump kLongBush[] = {{-8, -2, 3}, {-3, -4, 4}, {3, -5, 4.5}, {8, -3, 3.5}, {0, -8, 3}};
constexpr Lump kSmallBush[] = {{-2, -2, 3}, {2, -3, 3.5}, {0, -5, 2.5}};
constexpr Lump kTreeTop[] = {{-4, -10, 4.5}, {4, -10, 4.5}, {0, -14, 5},
                             {-3, -18, 3.5}, {3, -17, 3.5}, {0, -9, 4}};

struct Bush {
  double x;
  std::span<const Lump> lumps;
  bool on_bank;  // else on the near ridge
};
constexpr Bush kBushes[] = {
    {12, kLongBush, false},   {88, kRoundBush, false}, {99, kSmallBush, false},
    {226, kRoundBush, false}, {22, kSmallBush, true},  {120, kLongBush, true},
    {206, kSmallBush, true},  {246, kRoundBush, true},
};
// Trees on the near ridge, where it dips low enough for their crowns to stay
// in front of the far hills rather than rise into the sky.
constexpr double kTrees[] = {64, 116};

// A tree: a short trunk under a round crown.
void DrawTree(Image& hills, double x, double ground, const HillColours& c, Rgba ink) {
  Image trunk(kScreenWidth, kScreenHeight);
  FillRect(trunk, static_cast<int>(x) - 1, static_cast<int>(ground) - 7, 3, 8, c.shade);
  trunk.Set(static_cast<int>(x) - 1, static_cast<int>(ground) - 7, ink);
  Outline(trunk, ink, false);
  for (int py = 0; py <= ground; ++py) {
    for (int px = 0; px < kScreenWidth; ++px) {
      if (!trunk.At(px, py).Transparent()) hills.Set(px, py, trunk.At(px, py));
    }
  }
  DrawFoliage(hills, x, ground, kTreeTop, c, ink);
}

// Dark firs standing on the far ridge, in the far hills' own shade: a pointed
// top, two tiers of boughs and a stub of trunk.
constexpr const char* kFir[] = {"..#..", "..#..", ".###.", "..#..", ".###.",
                                "#####", ".###.", "#####", "..#.."};

void DrawFirs(Image& hills, double x, int count, Rgba colour) {
  for (int i = 0; i < count; ++i) {
    const double fx = x + i * 6 + (i % 2);
    const int skip = i % 2 * 2;  // every other fir a little shorter
    const int base = static_cast<int>(std::lround(RidgeAt(kFarRidge, fx + 2))) + 2;
    const int rows = static_cast<int>(std::size(kFir));
    for (int row = skip; row < rows; ++row) {
      for (int col = 0; col < 5; ++col) {
        if (kFir[row][col] == '#') {
          hills.Set(static_cast<int>(fx) + col, base - rows + row, colour);
        }
      }
    }
  }
}

// Tufts of grass, a few blades each, where the hills meet the bushes.
constexpr const char* kTuft[] = {"#.#.#", ".###."};

void DrawTuft(Image& hills, int x, int y, Rgba colour) {
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 5; ++col) {
      if (kTuft[row][col] == '#') hills.Set(x + col, y + row, colour);
    }
  }
}

Image HillsFrame(const DayFrame& f, const Palette& palette) {
  Image hills(kScreenWidth, kScreenHeight);
  const Rgba ink = palette["ink"];
  // The clouds live on this sheet, which the game draws over the sun, so the
  // sun passes behind them rather than in front.
  if (f.stars < 20) {
    for (const Cloud& cloud : kClouds) DrawCloud(hills, cloud, f);
  }
  const HillColours far{f.far_hill, f.far_hill, f.far_hill_shade};
  const HillColours near{f.near_hill, f.near_hill_light, f.near_hill_shade};
  DrawHillLayer(hills, kFarRidge, far, false);
  DrawFirs(hills, 118, 4, f.far_hill_shade);
  DrawFirs(hills, 200, 3, f.far_hill_shade);
  DrawFirs(hills, 14, 2, f.far_hill_shade);
  DrawHillLayer(hills, kNearRidge, near, true);
  for (double x : kTrees) DrawTree(hills, x, RidgeAt(kNearRidge, x) + 1, near, ink);
  for (const Bush& b : kBushes) {
    if (!b.on_bank) DrawFoliage(hills, b.x, RidgeAt(kNearRidge, b.x) + 1, b.lumps, near, ink);
  }
  DrawHillLayer(hills, kBank, near, true);
  for (const Bush& b : kBushes) {
    if (b.on_bank) DrawFoliage(hills, b.x, RidgeAt(kBank, b.x) + 1, b.lumps, near, ink);
  }
  // Grass where the bushes meet the ground and along the bank's rim.
  constexpr double kTufts[] = {5, 30, 80, 108, 140, 164, 218, 236};
  for (double x : kTufts) {
    DrawTuft(hills, static_cast<int>(x), static_cast<int>(RidgeAt(kNearRidge, x)) + 4,
             f.near_hill_light);
    DrawTuft(hills, static_cast<int>(x) + 9, static_cast<int>(RidgeAt(kBank, x + 9)) + 5,
             f.near_hill_light);
  }
  return hills;
}

Image Tile4x4(const std::array<Image, kDayFrames>& frames) {
  Image sheet(4 * kScreenWidth, 4 * kScreenHeight);
  for (int i = 0; i < kDayFrames; ++i) {
    sheet.Replace(frames[i], i % 4 * kScreenWidth, i / 4 * kScreenHeight);
  }
  return sheet;
}

}  // namespace

Image BuildSky(const std::filesystem::path& day_cycle, const Palette& palette) {
  const auto days = ReadDayCycle(day_cycle, palette);
  std::array<Image, kDayFrames> frames;
  // Every frame draws its stars from the same sequence, so stars stay put
  // while more of them come out.
  for (int i = 0; i < kDayFrames; ++i) frames[i] = SkyFrame(days[i], 12345);
  return Tile4x4(frames);
}

Image BuildHills(const std::filesystem::path& day_cycle, const Palette& palette) {
  const auto days = ReadDayCycle(day_cycle, palette);
  std::array<Image, kDayFrames> frames;
  for (int i = 0; i < kDayFrames; ++i) frames[i] = HillsFrame(days[i], palette);
  return Tile4x4(frames);
}

Image BuildSun(const Palette& palette) {
  constexpr int kWidth = 95, kHeight = 112;
  constexpr double kCx = 47.5, kCy = 56, kRadius = 26, kRayInner = 31, kRayOuter = 42;
  constexpr int kRays = 12;
  Image sun(kWidth, kHeight);
  for (int i = 0; i < kRays; ++i) {
    const double a = i * 2 * std::numbers::pi / kRays, w = std::numbers::pi / kRays * 0.45;
    FillPolygon(sun,
                {{kCx + std::cos(a - w) * kRayInner, kCy + std::sin(a - w) * kRayInner},
                 {kCx + std::cos(a) * kRayOuter, kCy + std::sin(a) * kRayOuter},
                 {kCx + std::cos(a + w) * kRayInner, kCy + std::sin(a + w) * kRayInner}},
                palette["gold"]);
  }
  FillEllipse(sun, kCx, kCy, kRadius, kRadius, palette["orange"]);
  FillEllipse(sun, kCx - 1, kCy - 1, kRadius - 2, kRadius - 2, palette["gold"]);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double dx = x + 0.5 - (kCx - 8), dy = y + 0.5 - (kCy - 8);
      const double d = std::sqrt(dx * dx + dy * dy);
      if (sun.At(x, y) == palette["gold"] && Dither(x, y, 1.2 - d / 14.0)) {
        sun.Set(x, y, palette["cream"]);
      }
    }
  }
  Outline(sun, palette["rust"], false);
  return sun;
}

}  // namespace imagegen
