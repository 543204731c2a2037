/*
 * Checks that GardenGenerator::Generate turns a seed and a 1-based level into a board that meets
 * that level's LevelSpec and is freshly tagged and at rest. The board must also stay within reach
 * of the solver's budget at the expected length, and be reproducible. Equal seed and level give
 * equal dumps and cluster ids, and fixed golden dumps pin each tested level to exact boards. Under
 * libstdc++ the boards are also compared with the reference model's plainly written construction.
 */
#include "puzzle/garden_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "puzzle/solver.h"
#include "tests/puzzle/reference_model.h"

namespace brindlow {
namespace {

using Spec = GardenGenerator::LevelSpec;

// Specs are stored from level 1 at index 0, so level must run from 1 to kLevels.
const Spec& SpecOf(int level) { return GardenGenerator::kLevelSpecs[level - 1]; }

// Everything a level's board promises, for a few seeds of every level.
TEST(GardenGeneratorTest, EveryLevelKeepsItsPromises) {
  // Every level from 1 to kLevels is covered, each with three seeds.
  for (int level = 1; level <= GardenGenerator::kLevels; ++level) {
    const Spec& spec = SpecOf(level);
    // The third seed exceeds the int range but fits an unsigned int.
    for (unsigned int seed : {1u, 77u, 4000000000u}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      const Garden g = GardenGenerator::Generate(seed, level);
      EXPECT_EQ(g.level(), level);
      // A wrong size ends the test, since the counts below are derived from the spec's size.
      ASSERT_EQ(g.width(), spec.width);
      ASSERT_EQ(g.height(), spec.height);
      // Exactly one gap, the spec's stone count and no Obstacles.
      EXPECT_EQ(g.TileCount(Tile::Empty), 1);
      EXPECT_EQ(g.TileCount(Tile::Stone), spec.stones);
      EXPECT_EQ(g.TileCount(Tile::Obstacle), 0);
      // Each kind in play must have at least half its even share, rounded up: a 3 by 3 board with
      // no stones and 3 kinds needs ceil(8 / 6) = 2 of each.
      const int need = static_cast<int>(
          std::ceil((spec.width * spec.height - 1 - spec.stones) / (2.0 * spec.kinds)));
      int veggies = 0;
      // Kinds are numbered 1 to kVeggieKinds by Tile value; kinds past spec.kinds must be absent,
      // and all veggies together fill every cell except the gap and the stones.
      for (int k = 1; k <= kVeggieKinds; ++k) {
        const int count = g.TileCount(static_cast<Tile>(k));
        veggies += count;
        if (k <= spec.kinds) {
          EXPECT_GE(count, need) << "kind " << k;
        } else {
          EXPECT_EQ(count, 0) << "kind " << k;
        }
      }
      EXPECT_EQ(veggies, spec.width * spec.height - 1 - spec.stones);
      // The board must not start out solved.
      EXPECT_FALSE(g.Solved());
      // Tagged afresh: the labels match a new tagging's partition and count.
      Garden retagged = g;
      // Tagging again hands out fresh ids from next_cluster_id, so ids are compared as a
      // partition: two cells share an id on one board exactly when they share one on the other.
      retagged.TagClusters();
      EXPECT_EQ(g.cluster_count(), retagged.cluster_count());
      for (int i = 0; i < g.cell_count(); ++i) {
        // Taking j below i visits each unordered pair of cells once.
        for (int j = 0; j < i; ++j) {
          EXPECT_EQ(g.cluster_id(i) == g.cluster_id(j),
                    retagged.cluster_id(i) == retagged.cluster_id(j));
        }
      }
      // The board must be at rest: no imperiled cluster, the cursor on the gap with the board's
      // size and nothing queued, and no slides or growth pending.
      EXPECT_EQ(g.imperiled(), 0);
      EXPECT_EQ(g.cursor().index(), g.EmptyIndex());
      EXPECT_EQ(g.cursor().width(), spec.width);
      EXPECT_EQ(g.cursor().height(), spec.height);
      EXPECT_TRUE(g.cursor().animations().empty());
      EXPECT_TRUE(g.sliding().empty());
      EXPECT_TRUE(g.growing().empty());
    }
  }
}

TEST(GardenGeneratorTest, SolutionIsLongEnoughOrTheSearchRanOutOfBudget) {
  for (int level : {1, 7, 13}) {
    const Garden g = GardenGenerator::Generate(31337, level);
    // With a budget of 25000 the search must not end as kExhausted, and a found solution must take
    // at least 10 moves per level, e.g. 130 at level 13.
    Solver solver(g, Solver::kDefaultTuning);
    solver.SolveWithBudget(25000);
    EXPECT_NE(solver.status(), Solver::Status::kExhausted);
    if (solver.goal()) {
      EXPECT_GE(static_cast<int>(solver.Solution().size()), 10 * level);
    }
  }
}

TEST(GardenGeneratorTest, SameSeedAndLevelGiveTheSameBoard) {
  for (int level : {1, 8, 15}) {
    // Two runs with one seed must agree in their dumps and in every cluster id, while the next
    // seed must give a different board at these levels.
    const Garden a = GardenGenerator::Generate(123456, level);
    const Garden b = GardenGenerator::Generate(123456, level);
    EXPECT_EQ(a.DebugString(), b.DebugString());
    for (int i = 0; i < a.cell_count(); ++i) EXPECT_EQ(a.cluster_id(i), b.cluster_id(i));
    EXPECT_NE(a.DebugString(), GardenGenerator::Generate(123457, level).DebugString());
  }
}

#ifdef __GLIBCXX__
// The construction restated plainly (tests/puzzle/reference_model.h) gives the
// same boards, restarts included.
TEST(GardenGeneratorTest, MatchesThePlainConstruction) {
  // Levels 1 to 10 with seeds 11 and 12, each compared as a whole dump against the reference
  // model's text.
  for (int level = 1; level <= 10; ++level) {
    for (unsigned int seed : {11u, 12u}) {
      EXPECT_EQ(GardenGenerator::Generate(seed, level).DebugString(),
                test::ReferenceGenerate(seed, level))
          << "level " << level << " seed " << seed;
    }
  }
}
#endif

// Boards as generated when these tests were written: any change to the
// construction, the draws or the search that alters a level fails here.
TEST(GardenGeneratorTest, GoldenBoards) {
  // One pinned board: the seed and level passed to Generate and the exact DebugString it must
  // produce.
  struct Golden {
    unsigned int seed;
    int level;
    // The dump is a header, one line per row with each cell's letter and a space, '_' for the gap
    // and 'X' for a Stone, then the cluster count; the row length gives the width, e.g. level 13
    // is 8 wide and 4 tall.
    const char* dump;
  } goldens[] = {
      {20261212, 1,
       "--- Board State ---\n"
       "B C C \n"
       "B A _ \n"
       "A B C \n"
       "Clusters: 6\n"},
      {4242, 1,
       "--- Board State ---\n"
       "_ A A \n"
       "B C B \n"
       "A C A \n"
       "Clusters: 6\n"},
      {20261212, 2,
       "--- Board State ---\n"
       "C C C C \n"
       "B A B _ \n"
       "A C A C \n"
       "B C C A \n"
       "Clusters: 10\n"},
      {4242, 2,
       "--- Board State ---\n"
       "A B A B \n"
       "C A _ A \n"
       "B C A C \n"
       "B A A B \n"
       "Clusters: 12\n"},
      {20261212, 3,
       "--- Board State ---\n"
       "X B C B \n"
       "A C C B \n"
       "B B _ A \n"
       "C A C B \n"
       "Clusters: 10\n"},
      {4242, 3,
       "--- Board State ---\n"
       "C C A B \n"
       "B A C C \n"
       "A A _ A \n"
       "B A B X \n"
       "Clusters: 9\n"},
      {20261212, 4,
       "--- Board State ---\n"
       "B B C B \n"
       "A X C C \n"
       "A X A C \n"
       "A B _ B \n"
       "Clusters: 7\n"},
      {4242, 4,
       "--- Board State ---\n"
       "C A B A \n"
       "B _ X B \n"
       "C C B B \n"
       "A A X B \n"
       "Clusters: 8\n"},
      {20261212, 5,
       "--- Board State ---\n"
       "C D B C C \n"
       "D B C A A \n"
       "X C A D B \n"
       "_ A B A A \n"
       "A X B B D \n"
       "Clusters: 17\n"},
      {4242, 5,
       "--- Board State ---\n"
       "A D B B D \n"
       "D D X A C \n"
       "A B C B D \n"
       "A A B B X \n"
       "A D _ A C \n"
       "Clusters: 14\n"},
      {20261212, 6,
       "--- Board State ---\n"
       "A C B B _ C \n"
       "C C C A B B \n"
       "C X X C B A \n"
       "B B X X A B \n"
       "B B A B A B \n"
       "Clusters: 13\n"},
      {4242, 6,
       "--- Board State ---\n"
       "X X C A B B \n"
       "B C A B A A \n"
       "B C A X B C \n"
       "C C X B _ A \n"
       "C C C B B B \n"
       "Clusters: 12\n"},
      {20261212, 7,
       "--- Board State ---\n"
       "D C D D D D \n"
       "A X _ D D C \n"
       "B A A A C D \n"
       "X D A B A D \n"
       "D C B B A C \n"
       "B D D D C D \n"
       "Clusters: 19\n"},
      {4242, 7,
       "--- Board State ---\n"
       "D C A B B A \n"
       "D A A A B B \n"
       "B _ B B D A \n"
       "X D C B A C \n"
       "X B D C B A \n"
       "B A D D C D \n"
       "Clusters: 22\n"},
      {20261212, 8,
       "--- Board State ---\n"
       "B D E C X A \n"
       "E B D D B C \n"
       "D X E C D D \n"
       "_ D B E E E \n"
       "B C D D D D \n"
       "A B D B A A \n"
       "Clusters: 24\n"},
      {4242, 8,
       "--- Board State ---\n"
       "E E C D A E \n"
       "E X A E B C \n"
       "X B C E A A \n"
       "B D E E B B \n"
       "E D D E D B \n"
       "B E D C _ B \n"
       "Clusters: 20\n"},
      {20261212, 9,
       "--- Board State ---\n"
       "B B A C X B \n"
       "A C E C E B \n"
       "E X D D E C \n"
       "D A E E E B \n"
       "X C C _ A E \n"
       "D E D E D D \n"
       "Clusters: 22\n"},
      {4242, 9,
       "--- Board State ---\n"
       "E E B X D X \n"
       "B E A E C D \n"
       "C C A E B D \n"
       "C B B B D E \n"
       "D D E B X B \n"
       "A A E D _ A \n"
       "Clusters: 19\n"},
      {20261212, 10,
       "--- Board State ---\n"
       "F X X D A A \n"
       "D B E B B C \n"
       "D B B C B D \n"
       "D F X D _ E \n"
       "F B D B B C \n"
       "B B B A E E \n"
       "Clusters: 20\n"},
      {4242, 10,
       "--- Board State ---\n"
       "X C D X E C \n"
       "C E C D E A \n"
       "B X _ E D A \n"
       "C B C A C C \n"
       "C A F A C E \n"
       "B F B C F C \n"
       "Clusters: 26\n"},
      {20261212, 11,
       "--- Board State ---\n"
       "X A C A E C A \n"
       "B E A F D E B \n"
       "A C X B B A X \n"
       "F D _ A C F A \n"
       "A F A X B A D \n"
       "Clusters: 29\n"},
      {4242, 11,
       "--- Board State ---\n"
       "E E A E E C A \n"
       "C B E _ F E C \n"
       "A X C B D D E \n"
       "C B F E A F X \n"
       "C D C F X E X \n"
       "Clusters: 26\n"},
      {20261212, 12,
       "--- Board State ---\n"
       "A B B B B B A \n"
       "B A _ B A A B \n"
       "A A B B B B B \n"
       "B B X B A A B \n"
       "B B A B A B A \n"
       "Clusters: 11\n"},
      {4242, 12,
       "--- Board State ---\n"
       "X B B _ B B B \n"
       "A A A A B B A \n"
       "A A A A A A A \n"
       "B B B A A A B \n"
       "A A B B A A B \n"
       "Clusters: 6\n"},
      {20261212, 13,
       "--- Board State ---\n"
       "C A A B D B D D \n"
       "C C A C A C C B \n"
       "C A A D D B D A \n"
       "C D X B _ D C X \n"
       "Clusters: 18\n"},
      {4242, 13,
       "--- Board State ---\n"
       "B D B C B A B C \n"
       "X C A D X D D D \n"
       "B A C A B D C D \n"
       "D D A B _ D C D \n"
       "Clusters: 21\n"},
      {20261212, 14,
       "--- Board State ---\n"
       "X F F G A A C \n"
       "G E F A A F C \n"
       "C A D C G X G \n"
       "X D E F G C F \n"
       "G A _ E X C C \n"
       "D E B F G F B \n"
       "X F D B B E C \n"
       "Clusters: 33\n"},
      {4242, 14,
       "--- Board State ---\n"
       "B D G G E X B \n"
       "D F F G _ D C \n"
       "D G D X A X A \n"
       "A B B C E X B \n"
       "F C B B E B A \n"
       "E G G G A G G \n"
       "X C F D F A C \n"
       "Clusters: 32\n"},
      {20261212, 15,
       "--- Board State ---\n"
       "D F E G D G A G \n"
       "H X B D A G B D \n"
       "E F B F X _ H G \n"
       "D F G E F G H E \n"
       "D G G D F X A G \n"
       "X X B H G G D G \n"
       "C C E D D X E G \n"
       "C C X F G A E X \n"
       "Clusters: 39\n"},
      {4242, 15,
       "--- Board State ---\n"
       "H G H D H H X D \n"
       "B G E C G E B C \n"
       "X A F A A F A E \n"
       "C F X E D H D A \n"
       "A B A A X X _ E \n"
       "F B B G G E C E \n"
       "C X B C C C C X \n"
       "H B C C X C C C \n"
       "Clusters: 37\n"},
  };
  // Both seeds are pinned for every level from 1 to 15, so a change to any of those levels shows
  // up as a mismatched dump.
  for (const Golden& golden : goldens) {
    // Comparing the whole dump checks the layout and the cluster count in one go.
    EXPECT_EQ(GardenGenerator::Generate(golden.seed, golden.level).DebugString(), golden.dump)
        << "level " << golden.level << " seed " << golden.seed;
  }
}

}  // namespace
}  // namespace brindlow
