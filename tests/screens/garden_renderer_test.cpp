/*
 * Tests GardenRenderer by drawing onto a software-rendered screen and reading pixels back. Every
 * sprite sheet is a synthetic image in which each 16-pixel frame is one solid colour, so a pixel
 * shows which frame of which sheet was drawn there. Board builds a Garden from text and gives its
 * cursor the test cursor sheet. RowSpan and ColumnSpan find where a colour appears along a line.
 * The tests cover the dirt border, tiles and the gap, slide easing, the growth pop, the jitter of
 * imperiled groups, and the cursor and move indicators for each control mode.
 */
#include "screens/garden_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

using gam::Graphics;

// Colours are packed as RGBA with alpha in the low byte.
constexpr uint32_t kBlack = 0x000000FF;

// Each sheet frame is one solid colour of its own; the sheets differ in the
// blue channel.
uint32_t VegColour(int frame) { return (static_cast<uint32_t>(0x10 * (frame + 1)) << 24) | 0x10FF; }
// Tile value n uses veggie sheet frame n-1. For example, frame 0 is 0x100010FF.
uint32_t VegColour(Tile tile) { return VegColour(static_cast<int>(tile) - 1); }
// The red channel marks the frame, as in VegColour, but green 0x80 and blue 0x20 set the dirt
// sheet apart.
uint32_t DirtColour(int frame) {
  return (static_cast<uint32_t>(0x10 * (frame + 1)) << 24) | 0x8020FF;
}
// Here the frame number goes in the green byte and blue is 0xF0, so cursor colours never match
// veggie or dirt colours.
uint32_t CursorColour(int frame) {
  return (static_cast<uint32_t>(0x10 * (frame + 1)) << 16) | 0xF0FF;
}
// Dirt frames run 0 to 8 in a 3 by 3 grid. Frame 4 is the centre, drawn under the cells; the
// border frames surround it.
constexpr int kInside = 4;

Options OptionsFor(ControlsValue controls, bool indicator) {
  Options options;
  options.controls.value_ = controls;
  options.indicator.value_ = indicator;
  return options;
}

class GardenRendererTest : public test::SoftwareRendererTest {
 protected:
  void SetUp() override {
    SoftwareRendererTest::SetUp();
    renderer_.veggies_.image =
        WriteImage("veggies", 64, 48, [](int x, int y) { return VegColour(y / 16 * 4 + x / 16); });
    renderer_.dirt_.image =
        WriteImage("dirt", 48, 48, [](int x, int y) { return DirtColour(y / 16 * 3 + x / 16); });
    // The cursor sheet has 8 frames in 4 columns and 2 rows.
    cursor_image_ = WriteImage("cursor", 64, 32,
                               [](int x, int y) { return CursorColour(y / 16 * 4 + x / 16); });
  }

  Garden Board(const char* text) {
    std::optional<Garden> garden = Garden::FromString(text);
    EXPECT_TRUE(garden.has_value()) << text;
    // The cursor sheet is set here because the garden's cursor draws from its own sprites.
    garden->cursor().sprites().image = cursor_image_;
    return *garden;
  }

  // The first and last column of row y (or row of column x) showing
  // `colour`, or {-1, -1}.
  std::pair<int, int> RowSpan(int y, uint32_t colour) { return Span(0, y, 1, 0, kWidth, colour); }
  std::pair<int, int> ColumnSpan(int x, uint32_t colour) {
    return Span(x, 0, 0, 1, kHeight, colour);
  }

  GardenRenderer renderer_;
  std::string cursor_image_;
  const Options direct_ = OptionsFor(ControlsValue::Direct, false);

 private:
  // Steps `count` pixels from (x, y) by (dx, dy) and returns the first and last index that match,
  // or -1 if none do. Because the walk starts at coordinate 0, an index is also a coordinate. Gaps
  // between matches are not reported, only the two ends.
  std::pair<int, int> Span(int x, int y, int dx, int dy, int count, uint32_t colour) {
    const std::vector<uint32_t> screen = ReadScreen();
    int first = -1, last = -1;
    for (int i = 0; i < count; ++i) {
      if (screen[(y + dy * i) * kWidth + x + dx * i] != colour) continue;
      if (first < 0) first = i;
      last = i;
    }
    return {first, last};
  }
};

// --- Dirt ---------------------------------------------------------------------

TEST_F(GardenRendererTest, DirtFramesTheBoardOneCellOutside) {
  // The tutorial's 3 by 4 board at (32, 80).
  const Garden garden = Board("AAB:AAB:X C:ABC");
  // True hides the cells, as the hidden-garden test shows, so only the dirt is checked here.
  renderer_.Draw(garden, graphics(), 32, 80, true, direct_);
  // The board is 3 cells by 4, which is 48 by 64 pixels. Adding one 16-pixel cell on every side
  // gives a lit box 80 by 96 starting at (16, 64).
  EXPECT_EQ(LitBox(), (Graphics::Rect{16, 64, 80, 96}));
  struct Probe {
    int x, y, frame;
  };
  // Corners use frames 0, 2, 6 and 8, edges use 1, 3, 5 and 7, and the area under the cells uses
  // 4. The probes include the last pixel of some frames, such as (63, 79).
  const Probe probes[] = {
      {16, 64, 0},  {32, 64, 1},  {63, 79, 1},  {80, 64, 2},   // top row
      {16, 80, 3},  {16, 143, 3}, {80, 80, 5},  {95, 143, 5},  // sides
      {32, 80, 4},  {79, 143, 4},                              // under the cells
      {16, 144, 6}, {32, 144, 7}, {79, 159, 7}, {80, 144, 8},  // bottom row
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(Pixel(p.x, p.y), DirtColour(p.frame)) << "(" << p.x << ", " << p.y << ")";
  }
}

TEST_F(GardenRendererTest, DirtAloneCoversAnyBoardSize) {
  // Sizes are given in cells. The 1 by 1 board at the origin gets a 48-pixel dirt square, and the
  // 8 by 8 board at (100, 10) reaches past the right edge of the screen.
  renderer_.DrawDirt(graphics(), 0, 0, 1, 1);
  renderer_.DrawDirt(graphics(), 100, 10, 8, 8);
  EXPECT_EQ(Pixel(16, 16), DirtColour(kInside));
  EXPECT_EQ(Pixel(47, 47), DirtColour(8));
  EXPECT_EQ(Pixel(48, 48), kBlack);
  EXPECT_EQ(Pixel(100 + 159, 10 + 159), kBlack);  // off the 256-wide screen
  // The 8 by 8 board's bottom-right corner frame starts 9 cells from its origin, at (244, 154).
  EXPECT_EQ(Pixel(100 + 16 * 9, 10 + 16 * 9), DirtColour(8));
  EXPECT_EQ(Pixel(100 + 16 * 8, 10 + 16 * 8), DirtColour(kInside));
  // The last pixel before that corner column is still the top edge frame.
  EXPECT_EQ(Pixel(100 + 16 * 9 - 1, 10), DirtColour(1));
}

// Whatever the garden is doing, hiding it leaves the dirt alone.
TEST_F(GardenRendererTest, HiddenGardenShowsOnlyItsDirt) {
  Garden garden = Board("AAB:AAB:X C:ABC");
  // The garden is mid-growth, and after 0.05 s a veggie is mid-slide, so hiding has to cover both
  // animations.
  garden.Grow();
  garden.Move(Direction::Right, true);
  garden.Update(0.05);
  for (const Options& options :
       {OptionsFor(ControlsValue::Cursor, true), OptionsFor(ControlsValue::Direct, true),
        OptionsFor(ControlsValue::Reversed, true)}) {
    graphics().Clear(kBlack);
    renderer_.Draw(garden, graphics(), 32, 80, true, options);
    // The check samples every fourth pixel across the cell area from (32, 80) to (79, 143).
    for (int y = 80; y < 144; y += 4) {
      for (int x = 32; x < 80; x += 4) {
        ASSERT_EQ(Pixel(x, y), DirtColour(kInside)) << "(" << x << ", " << y << ")";
      }
    }
  }
}

// --- Cells --------------------------------------------------------------------

TEST_F(GardenRendererTest, EveryTileShowsItsFrameAndTheGapShowsDirt) {
  // A 5 by 3 board that uses every veggie letter, X for the stone, and one gap.
  const Garden garden = Board("ABCDE:FGHXJ:AB CD");
  renderer_.Draw(garden, graphics(), 40, 100, false, direct_);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      const Tile tile = garden.At(column, row);
      const uint32_t expected = tile == Tile::Empty ? DirtColour(kInside) : VegColour(tile);
      const int x = 40 + 16 * column, y = 100 + 16 * row;
      EXPECT_EQ(Pixel(x, y), expected) << column << ", " << row;
      // Both the top-left and bottom-right pixels are checked, so each tile fills its whole 16 by
      // 16 cell.
      EXPECT_EQ(Pixel(x + 15, y + 15), expected) << column << ", " << row;
    }
  }
}

struct SlideCase {
  double elapsed;
  int offset;  // pixels travelled of 16
};

class GardenSlideTest : public GardenRendererTest, public testing::WithParamInterface<SlideCase> {};

TEST_P(GardenSlideTest, SlidingVeggieEasesAcrossAndIsDrawnOnce) {
  Garden garden = Board("AB :CCC");
  // True makes this an animated slide, so the garden lists one sliding veggie.
  ASSERT_TRUE(garden.Move(Direction::Right, true).moved);  // B: cell 1 to cell 2
  garden.Update(GetParam().elapsed);
  ASSERT_EQ(garden.sliding().size(), 1u);
  renderer_.Draw(garden, graphics(), 64, 64, false, direct_);
  // The tomato starts at x = 80, cell 1, and moves right by the eased offset. At 0.0625 s the
  // progress is 0.625, the circular ease gives 0.83, and 0.83 × 16 = 13.3 px, which rounds to 13.
  const int left = 64 + 16 + GetParam().offset;
  EXPECT_EQ(RowSpan(72, VegColour(Tile::Tomato)), std::make_pair(left, left + 15));
  // The vertical span shows the tomato is drawn only once, in its own row.
  EXPECT_EQ(ColumnSpan(left, VegColour(Tile::Tomato)), std::make_pair(64, 79));
  if (GetParam().offset > 0) {
    // Once the tomato has moved, its old cell shows dirt instead of a second copy.
    EXPECT_EQ(Pixel(80, 72), DirtColour(kInside));
  }
}

// Circular ease-in-out over 0.1 s.
INSTANTIATE_TEST_SUITE_P(Times, GardenSlideTest,
                         testing::Values(SlideCase{0.0, 0}, SlideCase{0.03125, 2},
                                         SlideCase{0.0625, 13}, SlideCase{0.078125, 15},
                                         SlideCase{0.09375, 16}, SlideCase{0.1, 16}));

struct GrowCase {
  double time;
  int inset;  // of the left and top edges; negative past the cell
  int size;
};

class GardenGrowTest : public GardenRendererTest, public testing::WithParamInterface<GrowCase> {};

TEST_P(GardenGrowTest, GrowingVeggiePopsPastFullSize) {
  const GrowCase& c = GetParam();
  // The carrot's right-hand neighbour is the gap, so nothing covers its growth
  // there; the tomato below starts growing 0.05 s later and is drawn after it.
  Garden garden = Board("A :BC");
  // The tomato in the next row starts growing 0.05 s after the carrot, so only the carrot is
  // measured.
  garden.Grow();
  garden.Update(c.time);
  renderer_.Draw(garden, graphics(), 64, 64, false, direct_);
  const uint32_t carrot = VegColour(Tile::Carrot);
  // The size comes from the scale times 16 px, and the sprite stays centred. At a scale of 1.35,
  // 21.6 px is drawn 22 wide, with its left edge 3 px outside the cell.
  EXPECT_EQ(RowSpan(64 + 7, carrot), std::make_pair(64 + c.inset, 64 + c.inset + c.size - 1));
  EXPECT_EQ(ColumnSpan(64 + 7, carrot).first, 64 + c.inset);
}

// Scales 0.27, 0.63, 0.98, 1.23, 1.35, 1.35, 1.27, 1.15 of a 16-pixel cell.
INSTANTIATE_TEST_SUITE_P(Times, GardenGrowTest,
                         testing::Values(GrowCase{0.025, 6, 4}, GrowCase{0.05, 3, 10},
                                         GrowCase{0.075, 0, 16}, GrowCase{0.1, -2, 20},
                                         GrowCase{0.125, -3, 22}, GrowCase{0.15, -3, 22},
                                         GrowCase{0.175, -2, 20}, GrowCase{0.2, -1, 18},
                                         GrowCase{0.2 + 1.0 / 64, 0, 16}));  // done: plain

TEST_F(GardenRendererTest, VeggiesWaitingToGrowAreHiddenButStonesShowAtOnce) {
  Garden garden = Board("AX:B ");
  garden.Grow();
  garden.Update(0.025);  // the carrot is growing, the tomato waits 0.05 s
  renderer_.Draw(garden, graphics(), 64, 64, false, direct_);
  // The stone is in cell (1, 0), at x 80 to 95. The tomato in row 1 has not started growing, so it
  // is not drawn at all.
  EXPECT_EQ(RowSpan(64 + 8, VegColour(Tile::Stone)), std::make_pair(80, 95));
  EXPECT_EQ(RowSpan(80 + 8, VegColour(Tile::Tomato)), std::make_pair(-1, -1));
  EXPECT_EQ(Pixel(64 + 8, 80 + 8), DirtColour(kInside));
}

// --- Imperiled jitter -----------------------------------------------------------

struct JitterCase {
  double time;  // the garden's clock
  int dx, dy;   // of both carrots
};

class GardenJitterTest : public GardenRendererTest,
                         public testing::WithParamInterface<JitterCase> {};

TEST_P(GardenJitterTest, ImperiledClusterShiversByAPixelOthersHoldStill) {
  const JitterCase& c = GetParam();
  Garden garden = Board("AA :BXC");
  // False makes the move plain. The carrot in cell 1 moves to cell 2, which splits the pair of
  // carrots into cells 0 and 2.
  ASSERT_TRUE(garden.Move(Direction::Right, false).moved);  // the carrots part
  ASSERT_NE(garden.imperiled(), 0);
  if (c.time > 0) garden.Update(c.time);
  renderer_.Draw(garden, graphics(), 64, 64, false, direct_);
  const uint32_t carrot = VegColour(Tile::Carrot);
  for (int cell_x : {64, 96}) {
    // Both carrots are shifted by the same (dx, dy) at each sampled time.
    const int x = cell_x + c.dx, y = 64 + c.dy;
    EXPECT_EQ(Pixel(x, y), carrot) << cell_x;
    EXPECT_EQ(Pixel(x + 15, y + 14), carrot) << cell_x;  // the row below is drawn later
    // The pixels just left of and just above the shifted sprite are not carrot, so the shift is
    // exactly one pixel.
    EXPECT_NE(Pixel(x - 1, y + 8), carrot) << cell_x;
    EXPECT_NE(Pixel(x + 8, y - 1), carrot) << cell_x;
  }
  // The tomato, the stone and the eggplant stay in their cells.
  EXPECT_EQ(RowSpan(88, VegColour(Tile::Tomato)), std::make_pair(64, 79));
  EXPECT_EQ(RowSpan(88, VegColour(Tile::Stone)), std::make_pair(80, 95));
  EXPECT_EQ(RowSpan(88, VegColour(Tile::Eggplant)), std::make_pair(96, 111));
  EXPECT_EQ(ColumnSpan(72, VegColour(Tile::Tomato)), std::make_pair(80, 95));
}

// Per cell px + cos((px + 0.45 t) 42) and py + sin((py + 0.45 t) 69), rounded.
INSTANTIATE_TEST_SUITE_P(Times, GardenJitterTest,
                         testing::Values(JitterCase{0.0, 0, -1}, JitterCase{0.5, 0, 1},
                                         JitterCase{0.25, -1, 0}));

TEST_F(GardenRendererTest, JitterDiffersFromCellToCell) {
  Garden garden = Board("AA :BXC");
  ASSERT_TRUE(garden.Move(Direction::Right, false).moved);
  // At this time each cell gets its own jitter: the left carrot stays put and the right one moves
  // one pixel right.
  garden.Update(0.125);  // left carrot still, right carrot one pixel right
  renderer_.Draw(garden, graphics(), 64, 64, false, direct_);
  // The span runs from the left carrot's first column to the right carrot's last one, at 97 + 15 =
  // 112. The dirt between them is not reported by Span.
  EXPECT_EQ(RowSpan(70, VegColour(Tile::Carrot)), std::make_pair(64, 96 + 16));
  EXPECT_EQ(Pixel(79, 70), VegColour(Tile::Carrot));
  EXPECT_EQ(Pixel(80, 70), DirtColour(kInside));
  EXPECT_EQ(Pixel(96, 70), DirtColour(kInside));
  EXPECT_EQ(Pixel(97, 70), VegColour(Tile::Carrot));
}

// --- Cursor and indicators -------------------------------------------------------

struct MarkerCase {
  ControlsValue controls;
  bool indicator;
  double time;
  std::vector<int> frames;  // cursor sheet frames on screen
};

class GardenMarkerTest : public GardenRendererTest,
                         public testing::WithParamInterface<MarkerCase> {};

TEST_P(GardenMarkerTest, ControlModeAndIndicatorOptionChooseWhatMarksTheBoard) {
  const MarkerCase& c = GetParam();
  Garden garden = Board("AB :CCC");
  if (c.time > 0) garden.Update(c.time);
  renderer_.Draw(garden, graphics(), 64, 64, false, OptionsFor(c.controls, c.indicator));
  const std::vector<uint32_t> screen = ReadScreen();
  std::vector<int> seen;
  // The whole screen is searched for each of the 8 cursor frame colours. The result lists which
  // frames appear anywhere.
  for (int frame = 0; frame < 8; ++frame) {
    if (std::find(screen.begin(), screen.end(), CursorColour(frame)) != screen.end()) {
      seen.push_back(frame);
    }
  }
  EXPECT_EQ(seen, c.frames);
  // In Cursor mode the cursor sits on the gap, cell (2, 0), and is drawn on it even when the
  // indicator option is off.
  if (c.controls == ControlsValue::Cursor) {
    // On the gap, cell (2, 0).
    EXPECT_EQ(RowSpan(70, CursorColour(c.frames[0])), std::make_pair(96, 111));
  } else if (c.indicator) {
    // The tomato left of the gap can move right, the eggplant below it up.
    const bool reversed = c.controls == ControlsValue::Reversed;
    // The expected positions differ by mode: 14 px from the gap's edge in Direct and 2 px in
    // Reversed.
    const int d = reversed ? 2 : 14;
    EXPECT_EQ(Pixel(96 - d, 66), CursorColour(reversed ? 5 : 4));
    EXPECT_EQ(Pixel(110, 64 + d + 15), CursorColour(reversed ? 7 : 6));
  }
}

// At 10/64 s the indicators' pulse is at full opacity and the cursor shows its
// second frame (one every 0.15 s).
INSTANTIATE_TEST_SUITE_P(Modes, GardenMarkerTest,
                         testing::Values(MarkerCase{ControlsValue::Cursor, true, 0.0, {0}},
                                         MarkerCase{ControlsValue::Cursor, false, 0.15625, {1}},
                                         MarkerCase{ControlsValue::Cursor, true, 0.3125, {0}},
                                         MarkerCase{ControlsValue::Direct, true, 0.15625, {4, 6}},
                                         MarkerCase{ControlsValue::Reversed, true, 0.15625, {5, 7}},
                                         MarkerCase{ControlsValue::Direct, false, 0.15625, {}},
                                         MarkerCase{ControlsValue::Reversed, false, 0.15625, {}}));

TEST_F(GardenRendererTest, CursorFollowsItsStep) {
  Garden garden = Board("AB :CCC");
  ASSERT_TRUE(garden.cursor().Move(Direction::Left));
  // 5/8 of a 16-pixel step is 10 px, so the cursor's left edge is at 86 on its way from x 96
  // toward 80.
  garden.Update(0.0625);  // 5/8 of the way from cell 2 to cell 1
  renderer_.Draw(garden, graphics(), 64, 64, false, OptionsFor(ControlsValue::Cursor, true));
  EXPECT_EQ(RowSpan(70, CursorColour(0)), std::make_pair(96 - 10, 96 - 10 + 15));
}

}  // namespace
}  // namespace brindlow
