#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "tests/support/software_graphics.h"

namespace brindlow::test {

// A 256 by 224 logical screen drawn by SDL's software renderer into a window of
// the same size on the headless video driver, so that every pixel drawn can be
// read back. Images the test writes go into the content folder beside the test
// program (where Graphics looks for them) under names unique to this process,
// and are removed afterwards.
class SoftwareRendererTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 224;

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    BuildGraphics(kWidth, kHeight);
  }

  // A fresh window, renderer and graphics whose logical screen is w by h (the
  // window stays 256 by 224).
  void BuildGraphics(int w, int h) {
    graphics_.reset();
    graphics_ = SoftwareGraphics(w, h, 2);
    ASSERT_NE(graphics_, nullptr) << SDL_GetError();
    graphics_->Clear(0x000000FF);
  }

  void TearDown() override {
    graphics_.reset();
    SDL_Quit();
    std::error_code ignored;
    for (const auto& path : written_) std::filesystem::remove(path, ignored);
  }

  gam::Graphics& graphics() { return *graphics_; }

  // The content folder that Graphics reads images from.
  static std::filesystem::path ContentFolder() {
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = std::filesystem::path(base ? base : "") / "content";
    SDL_free(base);
    return folder;
  }

  // A name in the content folder that no other test program uses.
  std::string UniqueName(const std::string& stem) {
    return "test-" + std::to_string(getpid()) + "-" + stem + ".png";
  }

  // Writes a w by h PNG whose pixel (x, y) is colour(x, y) (0xRRGGBBAA) and
  // returns its content name.
  std::string WriteImage(const std::string& stem, int w, int h,
                         const std::function<uint32_t(int, int)>& colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    for (int y = 0; y < h; ++y) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < w; ++x) row[x] = colour(x, y);
    }
    std::filesystem::create_directories(ContentFolder());
    const std::string name = UniqueName(stem);
    const std::filesystem::path path = ContentFolder() / name;
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    written_.push_back(path);
    return name;
  }

  std::string WriteSolidImage(const std::string& stem, int w, int h, uint32_t colour) {
    return WriteImage(stem, w, h, [colour](int, int) { return colour; });
  }

  // Every pixel of the current render target, row by row, as 0xRRGGBBAA.
  std::vector<uint32_t> ReadScreen() {
    std::vector<uint32_t> pixels(kWidth * kHeight);
    EXPECT_EQ(SDL_RenderReadPixels(graphics_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA8888,
                                   pixels.data(), kWidth * 4),
              0)
        << SDL_GetError();
    return pixels;
  }

  uint32_t Pixel(int x, int y) { return ReadScreen()[y * kWidth + x]; }

  // The smallest rectangle within the w by h box at (x0, y0) that holds every
  // pixel where `marked(x, y)` holds, or {0, 0, 0, 0} when there is none.
  static gam::Graphics::Rect BoundingBox(int x0, int y0, int w, int h,
                                         const std::function<bool(int, int)>& marked) {
    int left = x0 + w, top = y0 + h, right = -1, bottom = -1;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        if (!marked(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
  }

  // The box of `area` where two screens (as ReadScreen gives them) differ.
  static gam::Graphics::Rect ChangedBox(const std::vector<uint32_t>& a,
                                        const std::vector<uint32_t>& b,
                                        gam::Graphics::Rect area = {0, 0, kWidth, kHeight}) {
    return BoundingBox(area.x, area.y, area.w, area.h,
                       [&](int x, int y) { return a[y * kWidth + x] != b[y * kWidth + x]; });
  }

  // The smallest rectangle holding every pixel that is not opaque black, or
  // {0, 0, 0, 0} when there is none.
  gam::Graphics::Rect LitBox() {
    const std::vector<uint32_t> pixels = ReadScreen();
    return BoundingBox(0, 0, kWidth, kHeight,
                       [&](int x, int y) { return pixels[y * kWidth + x] != 0x000000FF; });
  }

  // The pixels of the box from (x0, y0) to just before (x1, y1), row by row.
  static std::vector<uint32_t> Region(const std::vector<uint32_t>& pixels, int x0, int y0, int x1,
                                      int y1) {
    std::vector<uint32_t> region;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) region.push_back(pixels[y * kWidth + x]);
    }
    return region;
  }

  // The lit pixels inside a window of the screen, as a picture of '#' and '.'
  // rows, for comparing primitive shapes at a glance.
  std::string Picture(int x0, int y0, int w, int h) {
    const std::vector<uint32_t> pixels = ReadScreen();
    std::string picture;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        picture += pixels[y * kWidth + x] == 0x000000FF ? '.' : '#';
      }
      picture += '\n';
    }
    return picture;
  }

 private:
  std::unique_ptr<gam::Graphics> graphics_;
  std::vector<std::filesystem::path> written_;
};

}  // namespace brindlow::test

namespace gam {

inline bool operator==(const Graphics::Rect& a, const Graphics::Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline std::ostream& operator<<(std::ostream& out, const Graphics::Rect& r) {
  return out << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

}  // namespace gam
