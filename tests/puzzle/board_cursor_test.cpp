/*
 * Exercises the cursor that a garden parsed from text hands out. The tests cover where Reset puts
 * it, how Move refuses steps off the board, and how queued steps animate its drawn position one
 * after another. Move changes the index at once and queues one step animation. Update advances
 * only the front step, and DrawPos gives the pixel position along the way, at 16 pixels per cell.
 */
#include "puzzle/board_cursor.h"

#include <gtest/gtest.h>

#include "puzzle/garden.h"

namespace brindlow {
namespace {

// 3 by 4 with the gap at the top-left corner.
BoardCursor CursorOn3By4() {
  std::optional<Garden> g = Garden::FromString(" AB:AAB:XCC:ABC");
  EXPECT_TRUE(g.has_value());
  // The cursor is returned by value, so the copy outlives the local garden it came from.
  return g->cursor();
}

TEST(BoardCursorTest, ResetPutsItOnTheEmptyCellAndKeepsTheQueue) {
  std::optional<Garden> g = Garden::FromString("AAB:AAB:X C:ABC");
  ASSERT_TRUE(g);
  BoardCursor& cursor = g->cursor();
  // Up from the gap at 7 moves to 4 and queues one step animation.
  cursor.Move(Direction::Up);
  cursor.Update(0.05);
  // Reset returns the index to the gap at 7 and the time to 0 but leaves the queued step in place.
  cursor.Reset(*g);
  EXPECT_EQ(cursor.index(), 7);
  EXPECT_EQ(cursor.width(), 3);
  EXPECT_EQ(cursor.height(), 4);
  EXPECT_DOUBLE_EQ(cursor.time(), 0.0);
  EXPECT_EQ(cursor.animations().size(), 1u);
}

TEST(BoardCursorTest, StopsAtTheBoardsEdges) {
  BoardCursor cursor = CursorOn3By4();
  // From index 0 both Left and Up would leave the board; refused moves queue nothing.
  EXPECT_FALSE(cursor.Move(Direction::Left));
  EXPECT_FALSE(cursor.Move(Direction::Up));
  EXPECT_TRUE(cursor.animations().empty());
  cursor.set_index(11);  // bottom-right
  EXPECT_FALSE(cursor.Move(Direction::Right));
  EXPECT_FALSE(cursor.Move(Direction::Down));
  // A value outside the named directions is refused as well.
  EXPECT_FALSE(cursor.Move(static_cast<Direction>(9)));
  EXPECT_TRUE(cursor.Move(Direction::Left));
  EXPECT_EQ(cursor.index(), 10);
  // Up from 10 subtracts the width: 10 - 3 = 7.
  EXPECT_TRUE(cursor.Move(Direction::Up));
  EXPECT_EQ(cursor.index(), 7);
}

TEST(BoardCursorTest, QueuedStepsRunOneAtATime) {
  BoardCursor cursor = CursorOn3By4();
  ASSERT_TRUE(cursor.Move(Direction::Right));
  ASSERT_TRUE(cursor.Move(Direction::Right));
  ASSERT_TRUE(cursor.Move(Direction::Down));
  // Right, Right, Down from 0 gives 1, 2 and then 2 + 3 = 5.
  EXPECT_EQ(cursor.index(), 5) << "the index is at the last step at once";
  EXPECT_EQ(cursor.DrawPos(), (Point{0, 0}));
  cursor.Update(0.05);
  // After 0.05 the drawn position is half of the first 16-pixel step.
  EXPECT_EQ(cursor.DrawPos(), (Point{8, 0}));
  cursor.Update(0.25);  // ends the first step only; no overshoot carried
  ASSERT_EQ(cursor.animations().size(), 2u);
  // The first step has ended at cell 1, 16 pixels right, with two steps still queued.
  EXPECT_EQ(cursor.DrawPos(), (Point{16, 0}));
  cursor.Update(0.1);
  cursor.Update(0.1);
  EXPECT_TRUE(cursor.animations().empty());
  // Index 5 is column 2, row 1, drawn at (32, 16).
  EXPECT_EQ(cursor.DrawPos(), (Point{32, 16}));
}

TEST(BoardCursorTest, CursorWithoutABoardStaysPut) {
  // Built directly with level 0 and a 3 by 3 size rather than parsed; its cursor refuses to move.
  Garden fresh(0, 3, 3);
  EXPECT_FALSE(fresh.cursor().Move(Direction::Right));
  EXPECT_EQ(fresh.cursor().DrawPos(), (Point{0, 0}));
}

}  // namespace
}  // namespace brindlow
