#include "screens/layer.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

class LayerTest : public test::SoftwareRendererTest {
 protected:
  // A white 10 by 10 square at (10, 10) of the layer.
  static void Square(gam::Graphics& graphics) {
    graphics.DrawRect({10, 10}, {20, 20}, 0xFFFFFFFF, true);
  }
};

TEST_F(LayerTest, ContentsMoveByTheOffsetOverWhatIsAlreadyDrawn) {
  Layer layer;
  graphics().DrawRect({200, 200}, {210, 210}, 0xFF0000FF, true);
  layer.Draw(graphics(), {5, -3}, Square);
  EXPECT_EQ(Pixel(15, 7), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(24, 16), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(25, 17), 0x000000FFu);
  EXPECT_EQ(Pixel(10, 10), 0x000000FFu);
  // The layer's transparent rest leaves the frame below as it was.
  EXPECT_EQ(Pixel(205, 205), 0xFF0000FFu);
  EXPECT_EQ(SDL_GetRenderTarget(graphics().renderer()), nullptr);
}

TEST_F(LayerTest, EachFrameStartsFromAnEmptyLayer) {
  Layer layer;
  layer.Draw(graphics(), {0, 0}, Square);
  graphics().Clear(0x000000FF);
  layer.Draw(graphics(), {0, 0}, [](gam::Graphics& g) {
    g.DrawRect({100, 100}, {110, 110}, 0x00FF00FF, true);
  });
  EXPECT_EQ(Pixel(15, 15), 0x000000FFu);
  EXPECT_EQ(Pixel(105, 105), 0x00FF00FFu);
}

TEST_F(LayerTest, WithoutATargetTextureTheContentsStillShowWhereTheyRest) {
  BuildGraphics(0, 0);  // a render target of no size cannot be made
  Layer layer;
  graphics().DrawRect({200, 200}, {210, 210}, 0xFF0000FF, true);
  layer.Draw(graphics(), {50, 50}, Square);
  EXPECT_EQ(Pixel(15, 15), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(205, 205), 0xFF0000FFu);
}

TEST_F(LayerTest, ALayerMayOutliveTheGraphicsItDrewWith) {
  auto layer = std::make_unique<Layer>();
  layer->Draw(graphics(), {0, 0}, Square);
  BuildGraphics(kWidth, kHeight);  // the old renderer goes with its textures
  layer->Draw(graphics(), {1, 1}, Square);
  EXPECT_EQ(Pixel(11, 11), 0xFFFFFFFFu);
  BuildGraphics(kWidth, kHeight);
  layer.reset();  // its texture went with the renderer before
}

}  // namespace
}  // namespace brindlow
