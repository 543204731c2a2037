/*
 * Draws sprites and sprite-map cells through the software renderer fixture, then checks the
 * pixels, the lit box and the source and destination rectangles of the returned draw command. Each
 * test writes a 6 by 4 sheet whose 2 by 2 cells each hold one colour, so a pixel's colour names
 * the cell it came from. A command draws when it goes out of scope. That is why the frame is read
 * only after the inner blocks close, and why a test can change the command's parameters before
 * then.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include "engine/spritemap.h"
#include "tests/support/software_renderer.h"

namespace {

using brindlow::test::SoftwareRendererTest;
using gam::Graphics;

// Every 2 by 2 cell of a sheet of 3 columns and 2 rows has its own colour:
// red = 0x10 * (cell number + 1).
uint32_t CellColour(int cell) { return (static_cast<uint32_t>(0x10 * (cell + 1)) << 24) | 0xFF; }

class SpriteTest : public SoftwareRendererTest {
 protected:
  std::string WriteSheet() {
    // The cell number is the 2 by 2 cell's row times 3 plus its column, e.g. pixel (5, 3) lies in
    // cell 1 * 3 + 2 = 5.
    return WriteImage("sheet", 6, 4, [](int x, int y) { return CellColour(y / 2 * 3 + x / 2); });
  }
};

TEST_F(SpriteTest, SpriteDrawsItsRectangleAtItsOwnSize) {
  // The source rectangle starts at pixel (2, 2), so its 4 by 2 pixels cover cells 4 and 5 of the
  // sheet's second row.
  const gam::Sprite sprite{{2, 2, 4, 2}, WriteSheet()};
  {
    Graphics::DrawCommand command = sprite.Draw(graphics(), 40, 50);
    EXPECT_EQ(command.dst, (Graphics::Rect{40, 50, 4, 2}));
    EXPECT_EQ(command.src, (Graphics::Rect{2, 2, 4, 2}));
  }
  EXPECT_EQ(LitBox(), (Graphics::Rect{40, 50, 4, 2}));
  // Destination (40, 50) maps to source (2, 2), in cell 4; (43, 51) maps to (5, 3), in cell 5.
  EXPECT_EQ(Pixel(40, 50), CellColour(4));
  EXPECT_EQ(Pixel(43, 51), CellColour(5));
}

TEST_F(SpriteTest, SpriteMapNumbersCellsRowByRow) {
  const gam::SpriteMap sheet{WriteSheet(), 3, 2, 2};
  for (int cell = 0; cell < 6; ++cell) {
    // The returned command is a temporary, so it draws at the end of this statement, before the
    // pixels are read.
    sheet.Draw(graphics(), cell, 10 * cell, 0);
    EXPECT_EQ(Pixel(10 * cell, 0), CellColour(cell)) << "cell " << cell;
    EXPECT_EQ(Pixel(10 * cell + 1, 1), CellColour(cell)) << "cell " << cell;
    // One pixel past the cell's 2-pixel width the frame is still black.
    EXPECT_EQ(Pixel(10 * cell + 2, 0), 0x000000FFu) << "cell " << cell;
  }
}

TEST_F(SpriteTest, SpriteMapSourceFollowsColumnsAndTileSize) {
  // Two columns of 64 by 80 tiles: cell 5 lies in column 5 % 2 = 1 and row 5 / 2 = 2, giving
  // source (64, 160).
  const gam::SpriteMap sheet{UniqueName("unused"), 2, 64, 80};
  // Loading the missing image writes to stderr, which is captured here; zero alpha below keeps the
  // command from showing anything.
  testing::internal::CaptureStderr();  // the image does not exist
  {
    Graphics::DrawCommand command = sheet.Draw(graphics(), 5, 7, 9);
    EXPECT_EQ(command.src, (Graphics::Rect{64, 160, 64, 80}));
    EXPECT_EQ(command.dst, (Graphics::Rect{7, 9, 64, 80}));
    command.params.alpha = 0.0;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(SpriteTest, CommandCanBeAdjustedBeforeItDraws) {
  const gam::SpriteMap sheet{WriteSheet(), 3, 2, 2};
  {
    Graphics::DrawCommand command = sheet.Draw(graphics(), 0, 10, 10);
    command.params.scale = 2.0;
    command.params.offset = {20, 0};
  }
  // The 2 by 2 cell at (10, 10) doubles to 4 by 4 about its centre (11, 11), reaching (9, 9), and
  // the offset then moves it 20 right to (29, 9).
  EXPECT_EQ(LitBox(), (Graphics::Rect{29, 9, 4, 4}));
}

}  // namespace
