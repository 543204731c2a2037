/*
 * Tests the cursor-driven line slide, growth waves and timed updates of Garden on boards written
 * as text: rows split by ':', A Carrot, B Tomato, C Eggplant, X Stone, space for the empty cell.
 * Each test places the cursor by column and row, then checks the slide result, the empty index and
 * the slide records left behind.
 */
#include <gtest/gtest.h>

#include "puzzle/garden.h"

namespace brindlow {
namespace {

constexpr std::string_view kTutorial = "AAB:AAB:X C:ABC";

// A parse failure is reported, but the test goes on with a board of no cells. The cursor index is
// column plus row times width, so (1, 0) is index 1.
Garden ReadWithCursor(std::string_view text, Point cursor) {
  std::optional<Garden> garden = Garden::FromString(text);
  EXPECT_TRUE(garden.has_value()) << text;
  Garden g = garden.value_or(Garden(0, 0, 0));
  g.cursor().set_index(cursor.x + cursor.y * g.width());
  return g;
}

// The cursor at index 1 is above the gap at 7 in column 1, so tiles shift down: the Carrot at 4
// moves into 7, then the one at 1 into 4.
TEST(LineSlideTest, ColumnSlideMovesNearestVeggieFirst) {
  Garden g = ReadWithCursor(kTutorial, {1, 0});
  const auto result = g.SlideTileAtCursor();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->moves, 2);
  EXPECT_EQ(result->direction, Direction::Down);
  EXPECT_EQ(result->breaks, 0);
  EXPECT_EQ(g.EmptyIndex(), 1);
  ASSERT_EQ(g.sliding().size(), 2u);
  EXPECT_EQ(g.sliding()[0].to, 7);  // the Carrot from (1, 1) first
  EXPECT_EQ(g.sliding()[1].to, 4);
  EXPECT_EQ(g.imperiled(), 0) << "the second Carrot joins the block up again";
}

// Cursor (0, 2) is the Stone in the gap's row; cursor (2, 0) shares no row or column with the gap
// at (1, 2).
TEST(LineSlideTest, RefusedSlidesMoveNothing) {
  struct Case {
    Point cursor;
    const char* why;
  } cases[] = {{{0, 2}, "a Stone in the row"}, {{2, 0}, "neither row nor column"}};
  for (const Case& c : cases) {
    Garden g = ReadWithCursor(kTutorial, c.cursor);
    const std::string before = g.DebugString();
    EXPECT_FALSE(g.SlideTileAtCursor().has_value()) << c.why;
    EXPECT_EQ(g.DebugString(), before);
    EXPECT_TRUE(g.sliding().empty());
  }
}

TEST(LineSlideTest, CursorOnTheEmptyCellIsAnEmptySlide) {
  Garden g = ReadWithCursor(kTutorial, {1, 2});
  const auto result = g.SlideTileAtCursor();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->moves, 0);
  EXPECT_EQ(result->direction, Direction::Down);
  EXPECT_EQ(result->breaks, 0);
  EXPECT_TRUE(g.sliding().empty());
}

TEST(LineSlideTest, SlideCanImperilAndThenBreak) {
  // T C _ / E C E with the cursor on the Tomato: the Carrot goes first and
  // leaves its partner below (imperiled), then the Tomato breaks it.
  Garden g = ReadWithCursor("BA :CAC", {0, 0});
  const auto result = g.SlideTileAtCursor();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->moves, 2);
  EXPECT_EQ(result->direction, Direction::Right);
  EXPECT_EQ(result->breaks, 1);
  EXPECT_EQ(g.sliding().size(), 2u);
  EXPECT_EQ(g.EmptyIndex(), 0);
}

// The gap is at index 0 and the cursor at 2, so A and B move left; the Stone at index 3 lies past
// the cursor.
TEST(LineSlideTest, StoneBeyondTheCursorDoesNotBlock) {
  Garden h = ReadWithCursor(" ABX:CCCC", {2, 0});
  const auto result = h.SlideTileAtCursor();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->moves, 2);
  EXPECT_EQ(result->direction, Direction::Left);
  EXPECT_EQ(h.EmptyIndex(), 2);
}

TEST(LineSlideTest, CursorNeverTiedToTheBoardSlidesNothing) {
  std::optional<Garden> g = Garden::FromString(kTutorial);
  ASSERT_TRUE(g);
  // A fresh garden's cursor has width 0: there is no row or column to read.
  Garden fresh(0, 3, 4);
  EXPECT_FALSE(fresh.SlideTileAtCursor().has_value());
  g->cursor().set_index(40);  // pointed far off the board
  EXPECT_FALSE(g->SlideTileAtCursor().has_value());
}

// Each step of row plus column starts a record 0.05 s further behind: index 11 is five steps out,
// at -0.25.
TEST(GrowTest, VeggiesGrowInDiagonalWavesAndStonesDoNot) {
  Garden g = *Garden::FromString(kTutorial);
  g.Grow();
  ASSERT_EQ(g.growing().size(), 10u);  // 12 cells less the Stone and the gap
  EXPECT_EQ(g.growing()[0].index, 0);
  EXPECT_DOUBLE_EQ(g.growing()[0].time, 0.0);
  EXPECT_EQ(g.growing()[9].index, 11);
  EXPECT_DOUBLE_EQ(g.growing()[9].time, -0.25);  // row 3 + column 2
  for (const Garden::GrowingVeg& v : g.growing()) EXPECT_NE(v.index, 6);
}

// A record is dropped only once its time passes its length (0.1 s for a slide, 0.2 s for growth).
// After 0.201 s only index 0 has passed, since every other record started at least 0.05 s behind.
TEST(UpdateTest, RecordsLastUntilTheyPassTheirLength) {
  Garden g = *Garden::FromString(kTutorial);
  g.Move(Direction::Up, true);
  g.Update(0.1);
  EXPECT_EQ(g.sliding().size(), 1u) << "exactly 0.1 s is not past the slide";
  g.Update(0.001);
  EXPECT_TRUE(g.sliding().empty());

  Garden h = *Garden::FromString(kTutorial);
  h.Grow();
  h.Update(0.2);
  EXPECT_EQ(h.growing().front().index, 0) << "exactly 0.2 s is not past the growth";
  h.Update(0.001);
  EXPECT_NE(h.growing().front().index, 0);
  EXPECT_EQ(h.growing().size(), 9u) << "only the top-left veggie has no delay";
  EXPECT_DOUBLE_EQ(h.time(), 0.201);
  EXPECT_DOUBLE_EQ(h.cursor().time(), 0.201);
}

}  // namespace
}  // namespace brindlow
