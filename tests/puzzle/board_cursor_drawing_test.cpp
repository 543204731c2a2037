#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "puzzle/garden.h"
#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

// A 4 by 2 sheet of 16-pixel frames, each frame its own shade of red.
uint32_t FrameColour(int frame) {
  return (static_cast<uint32_t>(0x18 * (frame + 1)) << 24) | 0x4000FF;
}

class BoardCursorDrawingTest : public test::SoftwareRendererTest {
 protected:
  Garden TutorialWithTestSheet() {
    Garden g = *Garden::FromString("AAB:AAB:X C:ABC");
    g.cursor().sprites().image =
        WriteImage("cursor", 64, 32, [](int x, int y) { return FrameColour(y / 16 * 4 + x / 16); });
    // A quarter period after the reset the pulse is at full opacity.
    g.cursor().Update(std::numbers::pi / 20.0);
    return g;
  }
};

TEST_F(BoardCursorDrawingTest, DirectArrowsSitInTheGapTowardEachMovableVeggie) {
  const Garden g = TutorialWithTestSheet();
  // Board at (32, 16); the gap is cell (1, 2), at pixel (48, 48). Left, Up and
  // Down can move; Right cannot, with a Stone left of the gap.
  g.cursor().DrawIndicators(graphics(), g, false, 32, 16);
  EXPECT_EQ(Pixel(70, 52), FrameColour(5)) << "Left arrow at (62, 48)";
  EXPECT_EQ(Pixel(52, 70), FrameColour(6)) << "Up arrow at (48, 62)";
  EXPECT_EQ(Pixel(52, 40), FrameColour(7)) << "Down arrow at (48, 34)";
  EXPECT_EQ(Pixel(40, 52), 0x000000FFu) << "no Right arrow toward the Stone";
}

TEST_F(BoardCursorDrawingTest, ReversedArrowsNameTheOppositeKey) {
  const Garden g = TutorialWithTestSheet();
  g.cursor().DrawIndicators(graphics(), g, true, 32, 16);
  EXPECT_EQ(Pixel(64, 55), FrameColour(4)) << "Left move drawn as Right at (50, 48)";
  EXPECT_EQ(Pixel(55, 64), FrameColour(7)) << "Up move drawn as Down at (48, 50)";
  EXPECT_EQ(Pixel(55, 47), FrameColour(6)) << "Down move drawn as Up at (48, 46)";
  EXPECT_EQ(LitBox(), (gam::Graphics::Rect{48, 46, 18, 20}));
}

TEST_F(BoardCursorDrawingTest, PulseStartsAtHalfOpacity) {
  Garden g = TutorialWithTestSheet();
  g.cursor().Reset(g);
  g.cursor().DrawIndicators(graphics(), g, false, 32, 16);
  const uint32_t red = Pixel(70, 52) >> 24;
  EXPECT_NEAR(static_cast<double>(red), 0x18 * 6 * 0.5, 2.0);
}

}  // namespace
}  // namespace brindlow
