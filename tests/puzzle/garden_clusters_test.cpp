#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "puzzle/garden.h"
#include "tests/puzzle/garden_fixtures.h"

namespace brindlow {
namespace {

using test::Ids;
using test::kTutorial;
using test::Read;

TEST(ClusterTagTest, TutorialBoardGetsFiveClusters) {
  const Garden g = Read(kTutorial);
  EXPECT_EQ(Ids(g), (std::vector<int>{1, 1, 2, 1, 1, 2, 0, 0, 3, 4, 5, 3}));
  EXPECT_EQ(g.cluster_count(), 5);
  EXPECT_EQ(g.next_cluster_id(), 6);
  EXPECT_EQ(g.imperiled(), 0);
}

TEST(ClusterTagTest, UpAndLeftMatchesJoinUnderTheLeftId) {
  // A U shape: the right arm gets its own id until the bottom row joins it
  // to the left arm, whose id survives; a pass over an unchanged board
  // starts from the next fresh id.
  Garden g = Read("ABA:AAA:BB ");
  EXPECT_EQ(Ids(g), (std::vector<int>{1, 2, 1, 1, 1, 1, 4, 4, 0}));
  EXPECT_EQ(g.cluster_count(), 3);
  EXPECT_EQ(g.next_cluster_id(), 5);
  g.TagClusters();
  EXPECT_EQ(Ids(g), (std::vector<int>{6, 7, 6, 6, 6, 6, 9, 9, 0}));
  EXPECT_EQ(g.next_cluster_id(), 10);
}

TEST(ClusterTagTest, BoardWithoutVeggiesStillUsesAnId) {
  Garden g = Read("XX:X ");
  EXPECT_EQ(Ids(g), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(g.cluster_count(), 0);
  EXPECT_EQ(g.next_cluster_id(), 1);
}

TEST(ClusterTagTest, RelabellingClearsTheImperiledCluster) {
  // Afterwards every id covers one region, so none can be imperiled; a stale
  // id would make the next move report a breakup nobody made and drop the
  // count below the clusters on the board.
  Garden g = Read(kTutorial);
  g.Move(Direction::Down, false);
  ASSERT_EQ(g.ImperiledVeggie(), Tile::Carrot);
  g.TagClusters();
  EXPECT_EQ(g.imperiled(), 0);
  const Garden::MoveResult r = g.Move(Direction::Left, false);  // a Tomato
  EXPECT_TRUE(r.moved);
  EXPECT_FALSE(r.broke);
  const std::vector<int> ids = Ids(g);
  std::set<int> distinct(ids.begin(), ids.end());
  distinct.erase(0);
  EXPECT_EQ(g.cluster_count(), static_cast<int>(distinct.size()));
}

TEST(ClusterMoveTest, WorkedBreakExample) {
  Garden g = Read(kTutorial);
  Garden::MoveResult first = g.Move(Direction::Down, false);
  EXPECT_TRUE(first.moved);
  EXPECT_FALSE(first.broke);
  EXPECT_EQ(g.imperiled(), 1);
  EXPECT_EQ(g.cluster_count(), 5);
  EXPECT_FALSE(g.ClusterContiguous(1));

  Garden::MoveResult second = g.Move(Direction::Left, false);
  EXPECT_TRUE(second.moved);
  EXPECT_TRUE(second.broke);
  EXPECT_EQ(Ids(g), (std::vector<int>{6, 6, 2, 6, 2, 0, 0, 7, 3, 4, 5, 3}));
  EXPECT_EQ(g.cluster_count(), 6);
  EXPECT_EQ(g.next_cluster_id(), 8);
  EXPECT_EQ(g.imperiled(), 2) << "the Tomato pair is now apart";
  EXPECT_EQ(g.ImperiledVeggie(), Tile::Tomato);
}

TEST(ClusterMoveTest, MemberMovingBackHealsWithoutBreaking) {
  Garden g = Read(kTutorial);
  g.Move(Direction::Down, false);
  Garden::MoveResult back = g.Move(Direction::Up, false);
  EXPECT_FALSE(back.broke);
  EXPECT_EQ(g.imperiled(), 0);
  EXPECT_EQ(Ids(g), (std::vector<int>{1, 1, 2, 1, 1, 2, 0, 0, 3, 4, 5, 3}));
}

TEST(ClusterMoveTest, MemberMoveThatLeavesItApartKeepsItImperiled) {
  // A A A B / A B _ C: the Carrot at 2 drops to 6 and stands apart; then the
  // Carrot at 1 moves right, leaving {0, 4} and {2, 6}: still apart, no break.
  Garden g = Read("AAAB:AB C");
  const int carrots = g.cluster_id(0);
  EXPECT_FALSE(g.Move(Direction::Down, false).broke);
  EXPECT_EQ(g.imperiled(), carrots);
  const Garden::MoveResult r = g.Move(Direction::Right, false);
  EXPECT_TRUE(r.moved);
  EXPECT_FALSE(r.broke);
  EXPECT_EQ(g.imperiled(), carrots);
  EXPECT_EQ(g.cluster_count(), 4);
}

TEST(ClusterMoveTest, MovingNextToTwoClustersMergesBoth) {
  // A _ A / B A B / C C C: the Carrot at 4 moves up between the two Carrots
  // at 0 and 2; both merge into its cluster (id 4), which survives.
  Garden g = Read("A A:BAB:CCC");
  ASSERT_EQ(Ids(g), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 6, 6}));
  ASSERT_EQ(g.cluster_count(), 6);
  const Garden::MoveResult r = g.Move(Direction::Up, false);
  EXPECT_FALSE(r.broke);
  EXPECT_EQ(Ids(g), (std::vector<int>{4, 4, 4, 3, 0, 5, 6, 6, 6}));
  EXPECT_EQ(g.cluster_count(), 4);
  EXPECT_EQ(g.imperiled(), 0);
}

TEST(ClusterMoveTest, SingleVeggieIsNeverImperiled) {
  Garden g = Read("AB:C ");
  g.Move(Direction::Left, false);  // nothing: the gap is in the last column
  g.Move(Direction::Down, false);  // the Tomato drops
  EXPECT_EQ(g.imperiled(), 0);
  g.Move(Direction::Right, false);  // the Carrot slides right
  EXPECT_EQ(g.imperiled(), 0);
  EXPECT_EQ(g.cluster_count(), 3);
}

}  // namespace
}  // namespace brindlow
