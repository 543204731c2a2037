#include "tools/imagegen/landscape.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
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

// Ridges: the far line of hills and the nearer one, as sums of slow waves.
double FarRidge(double x) { return 128 + 10 * std::sin(x / 31.0 + 0.8) + 6 * std::sin(x / 13.0); }
double NearRidge(double x) {
  return 156 + 12 * std::sin(x / 43.0 + 2.2) + 4 * std::sin(x / 17.0 + 1.0);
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

Image HillsFrame(const DayFrame& f, const Palette& palette) {
  Image hills(kScreenWidth, kScreenHeight);
  // The clouds live on this sheet, which the game draws over the sun, so the
  // sun passes behind them rather than in front.
  if (f.stars < 20) {
    for (const Cloud& cloud : kClouds) DrawCloud(hills, cloud, f);
  }
  // Far hills, shaded more the steeper a slope falls away from the light.
  for (int x = 0; x < kScreenWidth; ++x) {
    const double top = FarRidge(x + 0.5);
    const double fall = FarRidge(x + 1.5) - top;  // positive going downhill
    for (int y = static_cast<int>(std::lround(top)); y < kScreenHeight; ++y) {
      const double depth = (y - top) / 28.0;
      const bool shade = Dither(x, y, fall * 1.2 + depth - 0.2);
      hills.Set(x, y, shade ? f.far_hill_shade : f.far_hill);
    }
  }
  // Near hills, with a lit rim and a darker foot.
  for (int x = 0; x < kScreenWidth; ++x) {
    const int top = static_cast<int>(std::lround(NearRidge(x + 0.5)));
    for (int y = top; y < kScreenHeight; ++y) {
      Rgba c = f.near_hill;
      if (y - top < 2) c = f.near_hill_light;
      if (y - top == 2 && Dither(x, y, 0.5)) c = f.near_hill_light;
      if (Dither(x, y, (y - top - 30) / 30.0)) c = f.near_hill_shade;
      hills.Set(x, y, c);
    }
  }
  // Round bushes standing on the near ridge.
  constexpr double kBushes[] = {14, 22, 70, 168, 178, 236};
  for (double bx : kBushes) {
    const double by = NearRidge(bx) + 1;
    Image bush(kScreenWidth, kScreenHeight);
    FillEllipse(bush, bx, by - 4, 7, 6, f.near_hill_shade);
    FillEllipse(bush, bx - 1, by - 6, 5, 4, f.near_hill);
    FillEllipse(bush, bx - 2, by - 7, 2, 1.5, f.near_hill_light);
    Outline(bush, palette["ink"], false);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (y < by + 1 && !bush.At(x, y).Transparent()) hills.Set(x, y, bush.At(x, y));
      }
    }
  }
  // Tufts of grass along the near ridge.
  uint32_t state = 7;
  for (int i = 0; i < 40; ++i) {
    const int x = Next(state) % kScreenWidth;
    const int y = static_cast<int>(std::lround(NearRidge(x + 0.5))) + 4 + Next(state) % 40;
    hills.Set(x, y, f.near_hill_light);
    hills.Set(x + 1, y - 1, f.near_hill_light);
    hills.Set(x + 2, y, f.near_hill_light);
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
