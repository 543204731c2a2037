// Reading the drawn sheets back for tests: pixels as RGBA, and colour as a
// person sees it, for normal sight and for red-green colour blindness.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brindlow::test {

struct Pixel {
  uint8_t r, g, b, a;
  bool operator==(const Pixel&) const = default;
  uint32_t Packed() const { return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a; }
};

// A PNG decoded to RGBA, remembering whether the file itself has an alpha channel.
struct Picture {
  int width = 0;
  int height = 0;
  bool has_alpha = false;
  std::vector<Pixel> pixels;

  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool CellEmpty(int x0, int y0, int w, int h) const {
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        if (At(x, y).a != 0) return false;
      }
    }
    return true;
  }
};

inline std::optional<Picture> Load(const std::filesystem::path& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return std::nullopt;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(raw, SDL_FreeSurface);
  Picture picture;
  picture.width = surface->w;
  picture.height = surface->h;
  picture.has_alpha = surface->format->Amask != 0;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < picture.width; ++x) {
      picture.pixels[static_cast<size_t>(y) * picture.width + x] = {row[4 * x], row[4 * x + 1],
                                                                    row[4 * x + 2], row[4 * x + 3]};
    }
  }
  return picture;
}

// A sheet the build drew into the content folder; a failure when it is missing.
inline Picture MustLoad(const std::string& name) {
  std::optional<Picture> picture = Load(std::filesystem::path(BRINDLOW_IMAGE_CONTENT) / name);
  if (!picture) {
    ADD_FAILURE() << "cannot load " << name << ": " << IMG_GetError();
    return {};
  }
  return *picture;
}

// Colour as a person sees it: CIELAB from sRGB, and the red-green blind
// views of it (Machado, Oliveira and Fernandes' full-strength protanopia and
// deuteranopia, applied in linear light).
struct Lab {
  double l, a, b;
};

inline double ToLinear(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

enum class Vision { kNormal, kProtan, kDeutan };

inline Lab Perceived(double r, double g, double b, Vision vision) {
  double lin[3] = {ToLinear(r), ToLinear(g), ToLinear(b)};
  static constexpr double kProtan[3][3] = {{0.152286, 1.052583, -0.204868},
                                           {0.114503, 0.786281, 0.099216},
                                           {-0.003882, -0.048116, 1.051998}};
  static constexpr double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                           {0.280085, 0.672501, 0.047413},
                                           {-0.011820, 0.042940, 0.968881}};
  if (vision != Vision::kNormal) {
    const auto& m = vision == Vision::kProtan ? kProtan : kDeutan;
    double out[3];
    for (int i = 0; i < 3; ++i) {
      out[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    }
    std::copy(out, out + 3, lin);
  }
  const double x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
  const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
  const double z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace brindlow::test
