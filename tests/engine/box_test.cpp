#include "engine/box.h"

#include <gtest/gtest.h>

#include "tests/support/software_renderer.h"

namespace {

using brindlow::test::SoftwareRendererTest;
using gam::Graphics;

// A 3 by 3 sheet of 2 by 2 cells, each its own colour: red = 0x10 * (cell + 1)
// with cells numbered row by row.
uint32_t CellColour(int column, int row) {
  return (static_cast<uint32_t>(0x10 * (row * 3 + column + 1)) << 24) | 0xFF;
}

class BoxTest : public SoftwareRendererTest {
 protected:
  gam::Box MakeBox() {
    return {WriteImage("box", 6, 6, [](int x, int y) { return CellColour(x / 2, y / 2); }), 2, 2};
  }
};

TEST_F(BoxTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
  MakeBox().Draw(graphics(), 10, 20, 9, 7);
  EXPECT_EQ(LitBox(), (Graphics::Rect{10, 20, 9, 7}));
  struct Probe {
    int x, y;
    int column, row;
  };
  const Probe probes[] = {
      {10, 20, 0, 0}, {11, 21, 0, 0},  // top-left corner, 2 by 2
      {17, 20, 2, 0}, {18, 21, 2, 0},  // top-right
      {10, 25, 0, 2}, {11, 26, 0, 2},  // bottom-left
      {17, 25, 2, 2}, {18, 26, 2, 2},  // bottom-right
      {12, 20, 1, 0}, {16, 21, 1, 0},  // top edge, 5 wide
      {12, 26, 1, 2}, {16, 25, 1, 2},  // bottom edge
      {10, 22, 0, 1}, {11, 24, 0, 1},  // left edge, 3 high
      {18, 22, 2, 1}, {17, 24, 2, 1},  // right edge
      {12, 22, 1, 1}, {16, 24, 1, 1},  // centre
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(Pixel(p.x, p.y), CellColour(p.column, p.row)) << "(" << p.x << ", " << p.y << ")";
  }
}

TEST_F(BoxTest, BoxOfTwoCellsEachWayIsJustTheCorners) {
  MakeBox().Draw(graphics(), 0, 0, 4, 4);
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 4, 4}));
  EXPECT_EQ(Pixel(1, 1), CellColour(0, 0));
  EXPECT_EQ(Pixel(2, 1), CellColour(2, 0));
  EXPECT_EQ(Pixel(1, 2), CellColour(0, 2));
  EXPECT_EQ(Pixel(2, 2), CellColour(2, 2));
}

TEST_F(BoxTest, ComposedBoxMovesAndFadesAsOneImage) {
  {
    Graphics::DrawCommand command = MakeBox().Draw(graphics(), 0, 0, 6, 6);
    command.dst.x = 50;
    command.params.alpha = 0.5;
  }
  EXPECT_EQ(LitBox(), (Graphics::Rect{50, 0, 6, 6}));
  EXPECT_NEAR(Pixel(50, 0) >> 24, CellColour(0, 0) >> 24 >> 1, 1);
}

TEST_F(BoxTest, BoxPartlyOffTheScreenKeepsItsShape) {
  MakeBox().Draw(graphics(), -3, -3, 9, 7);
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 6, 4}));
  EXPECT_EQ(Pixel(0, 0), CellColour(1, 1));  // centre
  EXPECT_EQ(Pixel(0, 1), CellColour(1, 1));
  EXPECT_EQ(Pixel(0, 2), CellColour(1, 2));  // bottom edge
  EXPECT_EQ(Pixel(4, 0), CellColour(2, 1));  // right edge
  EXPECT_EQ(Pixel(4, 3), CellColour(2, 2));  // bottom-right corner
  EXPECT_EQ(Pixel(5, 3), CellColour(2, 2));
}

TEST_F(BoxTest, WithoutACompositionTextureNothingIsDrawnOrCleared) {
  BuildGraphics(0, 0);  // a render target of no size cannot be made
  graphics().Clear(0x0000FFFF);
  MakeBox().Draw(graphics(), 0, 0, 6, 6);
  EXPECT_EQ(Pixel(0, 0), 0x0000FFFFu);
  EXPECT_EQ(Pixel(3, 3), 0x0000FFFFu);
  EXPECT_EQ(SDL_GetRenderTarget(graphics().renderer()), nullptr);
}

}  // namespace
