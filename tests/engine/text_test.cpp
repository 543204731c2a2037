#include "engine/text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/software_renderer.h"

namespace {

using brindlow::test::SoftwareRendererTest;
using gam::Graphics;
using gam::Text;
using Align = gam::Text::Alignment;

struct BoxCase {
  const char* text;
  int x, y;
  Align alignment;
  Graphics::Rect expected;
};

TEST(TextLayoutTest, BoundingBoxSpansEveryLineAndTheAnchor) {
  const Text font("font.png", 8, 16);
  const BoxCase cases[] = {
      {"ab\nc", 10, 20, Align::Left, {10, 20, 16, 32}},
      {"ab\nc", 100, 0, Align::Center, {92, 0, 16, 32}},  // "c" spans 96 to 104
      {"ab\nc", 100, 0, Align::Right, {84, 0, 16, 32}},
      {"", 5, 6, Align::Center, {5, 6, 0, 0}},
      {"\n", 5, 6, Align::Left, {5, 6, 0, 16}},  // one empty line
      {"a\n", 5, 6, Align::Left, {5, 6, 8, 16}},
      {"a\n\nb", 5, 6, Align::Left, {5, 6, 8, 48}},       // the empty middle line counts
      {"\t\x7f\xff", 0, 0, Align::Left, {0, 0, 24, 16}},  // every byte takes a glyph's width
  };
  for (const BoxCase& c : cases) {
    EXPECT_EQ(font.BoundingBox(c.text, c.x, c.y, c.alignment), c.expected) << '"' << c.text << '"';
  }
}

TEST(TextLayoutTest, CentredLinesTruncateHalfTheirWidth) {
  EXPECT_EQ(Text("f.png", 8, 16).LineExtent("abc", 100, Align::Center),
            (std::pair<int, int>{88, 112}));
  EXPECT_EQ(Text("f.png", 8, 16).LineExtent("abcde", 100, Align::Center),
            (std::pair<int, int>{80, 120}));
  EXPECT_EQ(Text("f.png", 5, 8).LineExtent("abc", 100, Align::Center),
            (std::pair<int, int>{93, 108}));
  EXPECT_EQ(Text("f.png", 5, 8).LineExtent("abc", 100, Align::Left),
            (std::pair<int, int>{100, 115}));
  EXPECT_EQ(Text("f.png", 5, 8).LineExtent("abc", 100, Align::Right),
            (std::pair<int, int>{85, 100}));
}

// A font of 2 by 3 glyphs whose every glyph is one colour: red = the glyph's
// cell number, green 0x80. The space's cell (0) is red 0, so it is visible.
constexpr int kGlyphW = 2;
constexpr int kGlyphH = 3;

uint32_t GlyphColour(char c) { return (static_cast<uint32_t>(c - 32) << 24) | 0x008000FFu; }

class TextDrawTest : public SoftwareRendererTest {
 protected:
  void SetUp() override {
    SoftwareRendererTest::SetUp();
    name_ = WriteImage("font", 16 * kGlyphW, 6 * kGlyphH, [](int x, int y) {
      return GlyphColour(static_cast<char>(32 + y / kGlyphH * 16 + x / kGlyphW));
    });
  }

  Text font() const { return Text(name_, kGlyphW, kGlyphH); }

  // The characters drawn on row y from x0, one per glyph width ('_' where
  // nothing was drawn).
  std::string Row(int x0, int y, int count) {
    std::string row;
    for (int i = 0; i < count; ++i) {
      const uint32_t pixel = Pixel(x0 + i * kGlyphW, y);
      row += pixel == 0x000000FF ? '_' : static_cast<char>((pixel >> 24) + 32);
    }
    return row;
  }

 private:
  std::string name_;
};

TEST_F(TextDrawTest, GlyphsComeFromTheirCellsWithEachAlignment) {
  font().Draw(graphics(), "Hi~ !", 20, 10, Align::Left);
  EXPECT_EQ(Row(20, 10, 5), "Hi~ !");
  EXPECT_EQ(Row(20, 12, 5), "Hi~ !");  // the glyph's last row
  EXPECT_EQ(Row(18, 10, 1), "_");
  EXPECT_EQ(Row(30, 10, 1), "_");

  font().Draw(graphics(), "abc", 100, 30, Align::Center);  // 100 - 6 / 2
  EXPECT_EQ(Row(95, 30, 5), "_abc_");
  font().Draw(graphics(), "xyz", 100, 50, Align::Right);
  EXPECT_EQ(Row(94, 50, 4), "xyz_");
}

TEST_F(TextDrawTest, LinesStackOneGlyphHeightApart) {
  font().Draw(graphics(), "ab\nc\n\nd", 40, 40, Align::Right);
  EXPECT_EQ(Row(36, 40, 2), "ab");
  EXPECT_EQ(Row(36, 43, 2), "_c");
  EXPECT_EQ(Row(36, 46, 2), "__");
  EXPECT_EQ(Row(36, 49, 2), "_d");
}

TEST_F(TextDrawTest, BytesWithoutAGlyphLeaveAGap) {
  font().Draw(graphics(),
              "A\tB\x7f"
              "C\xe9"
              "D",
              0, 0, Align::Left);
  EXPECT_EQ(Row(0, 0, 7), "A_B_C_D");
}

TEST_F(TextDrawTest, ComposedTextFadesAndTintsAsOneImage) {
  {
    Graphics::DrawCommand command = font().Draw(graphics(), "AB", 10, 10, Align::Left);
    command.params.alpha = 0.0;
  }
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 0, 0}));
  {
    Graphics::DrawCommand command = font().Draw(graphics(), "AB", 10, 10, Align::Left);
    command.params.green = 0.0;
    command.params.offset = {1, 0};
  }
  EXPECT_EQ(LitBox(), (Graphics::Rect{11, 10, 4, 3}));
  EXPECT_EQ(Pixel(11, 10), GlyphColour('A') & 0xFF0000FFu);
}

TEST_F(TextDrawTest, CompositionLeavesTheFrameAroundTheTextAlone) {
  graphics().Clear(0x0000FFFF);
  font().Draw(graphics(), "A", 10, 10, Align::Left);
  EXPECT_EQ(Pixel(0, 0), 0x0000FFFFu);
  EXPECT_EQ(Pixel(12, 10), 0x0000FFFFu);
  EXPECT_EQ(Pixel(10, 10), GlyphColour('A'));
  // The frame is the render target again afterwards.
  EXPECT_EQ(SDL_GetRenderTarget(graphics().renderer()), nullptr);
}

// Texts slide in from beyond the screen's edges: the part already on the
// screen must look as it will once the whole text is there.
TEST_F(TextDrawTest, TextPartlyOffTheScreenKeepsItsShape) {
  font().Draw(graphics(), "ABCD", -4, 10, Align::Left);
  EXPECT_EQ(Row(0, 10, 3), "CD_");
  font().Draw(graphics(), "ABCD", 252, 20, Align::Left);
  EXPECT_EQ(Row(250, 20, 3), "_AB");
  font().Draw(graphics(), "A\nB\nC", 30, -3, Align::Left);
  EXPECT_EQ(Row(30, 0, 1) + Row(30, 2, 1) + Row(30, 3, 1) + Row(30, 5, 1) + Row(30, 6, 1), "BBCC_");
  font().Draw(graphics(), "A\nB", 40, 221, Align::Left);
  EXPECT_EQ(Row(40, 221, 1) + Row(40, 223, 1), "AA");
}

// Compositions reuse their targets, so whatever an earlier text left in one
// must never show through a later one.
TEST_F(TextDrawTest, TextsOneAfterAnotherShareOneTargetAndLeaveNothingBehind) {
  font().Draw(graphics(), "WWWWWW\nWWWWWW", 10, 10, Align::Left);
  graphics().Clear(0x000000FF);
  // The gaps of a tab and of a short second line lie inside the new box.
  font().Draw(graphics(), "a\tb\nc", 10, 10, Align::Left);
  EXPECT_EQ(Row(10, 10, 6), "a_b___");
  EXPECT_EQ(Row(10, 13, 6), "c_____");
  for (int i = 0; i < 50; ++i) font().Draw(graphics(), "x", i, 100, Align::Left);
  EXPECT_EQ(graphics().composition_target_count(), 1u);

  // Commands alive at once each hold a target of their own.
  {
    Graphics::DrawCommand first = font().Draw(graphics(), "A", 0, 200, Align::Left);
    Graphics::DrawCommand second = font().Draw(graphics(), "B", 2, 200, Align::Left);
    EXPECT_EQ(graphics().composition_target_count(), 2u);
  }
  EXPECT_EQ(Row(0, 200, 2), "AB");
}

TEST_F(TextDrawTest, DrawLineDrawsAtOnceOntoTheCurrentTarget) {
  font().DrawLine(graphics(), "ok", 10, 10, Align::Center);
  EXPECT_EQ(Row(8, 10, 2), "ok");
}

TEST_F(TextDrawTest, WithoutACompositionTextureNothingIsDrawnOrCleared) {
  BuildGraphics(0, 0);  // a render target of no size cannot be made
  graphics().Clear(0x0000FFFF);
  {
    Graphics::DrawCommand command = font().Draw(graphics(), "AB\nC", 10, 10, Align::Left);
    EXPECT_EQ(command.dst, (Graphics::Rect{10, 10, 4, 6}));
  }
  EXPECT_EQ(Pixel(0, 0), 0x0000FFFFu);
  EXPECT_EQ(Pixel(10, 10), 0x0000FFFFu);
  EXPECT_EQ(SDL_GetRenderTarget(graphics().renderer()), nullptr);
}

}  // namespace
