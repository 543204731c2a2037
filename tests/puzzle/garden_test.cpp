#include "puzzle/garden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/puzzle/garden_fixtures.h"

namespace brindlow {
namespace {

using test::Ids;
using test::kTutorial;
using test::Read;

TEST(GardenMoveTest, TutorialMovesFollowTheMoveTable) {
  struct Case {
    Direction direction;
    int source;
  } cases[] = {{Direction::Up, 10}, {Direction::Left, 8}, {Direction::Down, 4}};
  for (const Case& c : cases) {
    Garden g = Read(kTutorial);
    const Tile moving = g.tile(c.source);
    ASSERT_EQ(g.EmptyIndex(), 7);
    EXPECT_TRUE(g.CanMove(c.direction));
    EXPECT_TRUE(g.Move(c.direction, false).moved);
    EXPECT_EQ(g.tile(7), moving);
    EXPECT_EQ(g.EmptyIndex(), c.source);
  }
}

TEST(GardenMoveTest, RefusedMovesChangeNothing) {
  // Right is refused on the tutorial board (a Stone left of the empty cell);
  // on "AB:C " the empty cell sits in the last row and column.
  struct Case {
    std::string_view text;
    Direction direction;
  } cases[] = {
      {kTutorial, Direction::Right},       {"AB:C ", Direction::Left}, {"AB:C ", Direction::Up},
      {" B:CA", Direction::Right},         {" B:CA", Direction::Down}, {"AJ:B ", Direction::Down},
      {"AB:C ", static_cast<Direction>(7)}};
  for (const Case& c : cases) {
    Garden g = Read(c.text);
    const std::string before = g.DebugString();
    const std::vector<int> ids = Ids(g);
    EXPECT_FALSE(g.CanMove(c.direction)) << c.text;
    const Garden::MoveResult r = g.Move(c.direction, true);
    EXPECT_FALSE(r.moved);
    EXPECT_FALSE(r.broke);
    EXPECT_EQ(g.DebugString(), before);
    EXPECT_EQ(Ids(g), ids);
    EXPECT_EQ(g.imperiled(), 0);
    EXPECT_TRUE(g.sliding().empty());
  }
}

TEST(GardenMoveTest, CanMoveAgreesWithMoveEverywhere) {
  for (std::string_view text :
       {kTutorial, std::string_view("AXB:C D:BXA"), std::string_view("A B:CXC")}) {
    for (int d = 0; d < 4; ++d) {
      Garden g = Read(text);
      const bool can = g.CanMove(static_cast<Direction>(d));
      EXPECT_EQ(g.Move(static_cast<Direction>(d), false).moved, can) << text << " " << d;
    }
  }
}

TEST(GardenMoveTest, AnimationAddsOneSlideRecordAndNothingElse) {
  Garden animated = Read(kTutorial);
  Garden plain = Read(kTutorial);
  animated.Move(Direction::Up, true);
  plain.Move(Direction::Up, false);
  ASSERT_EQ(animated.sliding().size(), 1u);
  const Garden::SlidingVeg& s = animated.sliding()[0];
  EXPECT_EQ(s.from, (Point{16, 48}));  // cell 10 is column 1, row 3
  EXPECT_EQ(s.to, 7);
  EXPECT_EQ(s.tile, Tile::Tomato);
  EXPECT_DOUBLE_EQ(s.duration, 0.1);
  EXPECT_DOUBLE_EQ(s.elapsed, 0.0);
  EXPECT_TRUE(plain.sliding().empty());
  EXPECT_EQ(animated.DebugString(), plain.DebugString());
  EXPECT_EQ(Ids(animated), Ids(plain));
}

TEST(GardenMoveTest, BoardWithoutCellsAllowsNoMove) {
  Garden none(0, 0, 0);
  EXPECT_EQ(none.EmptyIndex(), -1);
  EXPECT_FALSE(none.CanMove(Direction::Left));
  EXPECT_FALSE(none.Move(Direction::Left, false).moved);
}

TEST(GardenSolvedTest, JudgesEveryKindByItsOwnConnectedness) {
  struct Case {
    std::string_view text;
    bool solved;
  } cases[] = {
      {kTutorial, false},         // the lone Carrot at index 9
      {"AAB:AAB:X C:CCC", true},  // every kind in one piece
      {"AB:AB: X", true},         // two columns
      {"AB:BA: X", false},        // diagonals do not connect
      {"XXX:X X", true},          // no veggie at all
      {"AJA:J J", false},         // obstacles split the Carrots
      {"ABA:BB ", false},         // Carrots at both ends of the top row
      {"AAA:A A:AAA", true},      // a ring is one group
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.text).Solved(), c.solved) << c.text;
  }
  EXPECT_TRUE(Garden(0, 0, 0).Solved()) << "a board of no cells";
}

TEST(GardenQueryTest, AtReturnsEmptyOffTheBoard) {
  const Garden g = Read(kTutorial);
  EXPECT_EQ(g.At(0, 0), Tile::Carrot);
  EXPECT_EQ(g.At(2, 3), Tile::Eggplant);
  EXPECT_EQ(g.At(-1, 0), Tile::Empty);
  EXPECT_EQ(g.At(3, 0), Tile::Empty);
  EXPECT_EQ(g.At(0, 4), Tile::Empty);
  EXPECT_EQ(g.At(0, -1), Tile::Empty);
}

TEST(GardenQueryTest, VeggieNeighborsSkipEdgesStonesAndTheEmptyCell) {
  const Garden g = Read(kTutorial);
  Garden::VeggieNeighbors corner = g.GetVeggieNeighbors(0, 0);
  ASSERT_EQ(corner.count, 2u);
  EXPECT_EQ(corner.tiles[0], Tile::Carrot);  // right
  EXPECT_EQ(corner.tiles[1], Tile::Carrot);  // below
  // Cell (0, 3): above is the Stone, right the Tomato.
  Garden::VeggieNeighbors beside_stone = g.GetVeggieNeighbors(0, 3);
  ASSERT_EQ(beside_stone.count, 1u);
  EXPECT_EQ(beside_stone.tiles[0], Tile::Tomato);
  // Cell (1, 2) is the empty cell: left is the Stone; right, above and below
  // are Eggplant, Carrot and Tomato, in that order.
  Garden::VeggieNeighbors around_gap = g.GetVeggieNeighbors(1, 2);
  ASSERT_EQ(around_gap.count, 3u);
  EXPECT_EQ(around_gap.tiles[0], Tile::Eggplant);
  EXPECT_EQ(around_gap.tiles[1], Tile::Carrot);
  EXPECT_EQ(around_gap.tiles[2], Tile::Tomato);
  const Garden walled = Read("XXX:XAX:X X");
  EXPECT_EQ(walled.GetVeggieNeighbors(1, 1).count, 0u);
}

TEST(GardenQueryTest, TileCountAndValidity) {
  const Garden g = Read(kTutorial);
  EXPECT_EQ(g.TileCount(Tile::Carrot), 5);
  EXPECT_EQ(g.TileCount(Tile::Empty), 1);
  EXPECT_EQ(g.TileCount(Tile::Stone), 1);
  EXPECT_TRUE(g.Valid());
  EXPECT_FALSE(Garden(1, 3, 3).Valid()) << "nine empty cells";
  EXPECT_FALSE(Garden(1, 0, 3).Valid());
}

TEST(GardenStateTest, ImperiledKindTellsStatesApart) {
  // Moving the Carrot at index 4 down splits the Carrot block (imperiled);
  // reading the resulting cells afresh gives the same cells with none.
  Garden imperiled = Read(kTutorial);
  imperiled.Move(Direction::Down, false);
  ASSERT_EQ(imperiled.ImperiledVeggie(), Tile::Carrot);
  const Garden fresh = Read("AAB:A B:XAC:ABC");
  EXPECT_EQ(fresh.ImperiledVeggie(), Tile::Empty);
  Garden::StateCompare same;
  Garden::StateHash hash;
  EXPECT_FALSE(same(imperiled, fresh));
  EXPECT_NE(hash(imperiled), hash(fresh));
  Garden again = Read(kTutorial);
  again.Move(Direction::Down, false);
  EXPECT_TRUE(same(imperiled, again));
  EXPECT_EQ(hash(imperiled), hash(again));
}

TEST(GardenStateTest, LabelsCursorAnimationsAndTimeDoNotCount) {
  Garden a = Read(kTutorial);
  Garden b = Read("AAB:AAB:X C:ABC");
  b.TagClusters();  // new ids, same partition
  b.Move(Direction::Up, true);
  b.Move(Direction::Down, true);  // back where it was, with records
  b.cursor().Move(Direction::Up);
  b.Update(0.05);
  ASSERT_NE(a.cluster_id(0), b.cluster_id(0));
  EXPECT_TRUE(Garden::StateCompare{}(a, b));
  EXPECT_EQ(Garden::StateHash{}(a), Garden::StateHash{}(b));
  // Boards of the same cell count compare by cells, whatever their shape.
  Garden::StateCompare same;
  EXPECT_TRUE(same(Read("A B:AAB"), Read("A :BA:AB")));
  EXPECT_FALSE(same(Read("A B:AAB"), Read("A :BA")));
}

TEST(GardenStateTest, HashCombinesSizeCellsAndImperiledKind) {
  // h = 2 (cells), then tiles 1 and 0, then the imperiled kind 0, each by
  // h ^= v + 0x9e3779b97f4a7c15 + (h << 6) + (h >> 2), modulo 2^64.
  std::optional<Garden> board = Garden::FromString("A:");  // width 1, height 2: A, empty
  ASSERT_TRUE(board.has_value());
  std::uint64_t h = 2;
  for (std::uint64_t v : {1ull, 0ull, 0ull}) h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  EXPECT_EQ(Garden::StateHash{}(*board), static_cast<std::size_t>(h));
}

}  // namespace
}  // namespace brindlow
