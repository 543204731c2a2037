#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/graphics.h"
#include "tests/support/software_renderer.h"

namespace {

using brindlow::test::SoftwareRendererTest;

// Screens draw their idle fade, a fully transparent screen-sized rectangle,
// in every frame; drawing blends, so it must leave every pixel as it was, on
// the frame and inside a transparent layer alike.
class TransparentRectTest : public SoftwareRendererTest {
 protected:
  void DrawTransparentRects() {
    for (bool filled : {true, false}) {
      graphics().DrawRect({0, 0}, {kWidth, kHeight}, 0x00000000, filled);
      graphics().DrawRect({10, 10}, {60, 40}, 0xFF804000, filled);
    }
  }
};

TEST_F(TransparentRectTest, LeavesTheFrameAsItWas) {
  graphics().Clear(0x336699FF);
  graphics().DrawRect({20, 20}, {30, 30}, 0xFFFFFFFF, true);
  const std::vector<uint32_t> before = ReadScreen();
  DrawTransparentRects();
  EXPECT_EQ(ReadScreen(), before);
}

TEST_F(TransparentRectTest, LeavesATransparentLayerTransparent) {
  SDL_Renderer* renderer = graphics().renderer();
  SDL_Texture* layer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  ASSERT_NE(layer, nullptr) << SDL_GetError();
  SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
  ASSERT_EQ(SDL_SetRenderTarget(renderer, layer), 0) << SDL_GetError();
  graphics().Clear(0x00000000);
  DrawTransparentRects();
  // A half-opaque mark shows that drawing into the layer works at all.
  graphics().DrawRect({100, 100}, {110, 110}, 0xFFFFFF80, true);
  const std::vector<uint32_t> pixels = ReadScreen();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(layer);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool marked = x >= 100 && x < 110 && y >= 100 && y < 110;
      const uint32_t alpha = pixels[y * kWidth + x] & 0xFF;
      ASSERT_EQ(alpha != 0, marked) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
