/*
 * Tests the Solver's heuristic, its status after each step, its step counting against a budget,
 * and move-for-move agreement with the reference search. The Solver is built from a start board
 * and tuning, and is driven by Step, Solve or SolveWithBudget. Every expansion adds two to
 * steps(). goal() and Solution() then give the solved board and the moves that reach it.
 */
#include "puzzle/solver.h"

#include <gtest/gtest.h>

#include "puzzle/garden_generator.h"
#include "tests/puzzle/garden_fixtures.h"
#include "tests/puzzle/reference_model.h"

namespace brindlow {
namespace {

using test::Read;

TEST(SolverHeuristicTest, WeighsClustersSpreadAndImperil) {
  Garden g = Read("AAB:AAB:X C:ABC");
  Solver solver(g, Solver::kDefaultTuning);
  // 5 clusters; spreads: Carrots 1 + 3, Tomatoes 1 + 3, Eggplants 0 + 1.
  EXPECT_EQ(solver.Heuristic(g), 5 * 5 + 9);
  g.Move(Direction::Down, false);  // the Carrot block is now imperiled
  EXPECT_EQ(solver.Heuristic(g), 5 * 5 + 9 + 5);
  // The tuning weighs clusters, spread and imperil in that order: 5 * 1 + 9 * 10 + 100.
  Solver tuned(g, Solver::Tuning{1, 10, 100});
  EXPECT_EQ(tuned.Heuristic(g), 5 + 90 + 100);
}

TEST(SolverStatusTest, SolvedStartEndsOnTheFirstStep) {
  const Garden start = Read("AB:AB: X");
  Solver solver(start, Solver::kDefaultTuning);
  EXPECT_EQ(solver.status(), Solver::Status::kRunning);
  solver.Step();
  EXPECT_EQ(solver.status(), Solver::Status::kSolved);
  EXPECT_EQ(solver.steps(), 2);
  ASSERT_TRUE(solver.goal().has_value());
  EXPECT_TRUE(Garden::StateCompare{}(*solver.goal(), start));
  EXPECT_TRUE(solver.Solution().empty());
}

// Stones surround the gap at (2, 2), so the first expansion finds no child.
TEST(SolverStatusTest, StartWithoutAnyMoveIsExhausted) {
  Solver solver(Read("AXA:XXX:XX "), Solver::kDefaultTuning);
  solver.Step();
  EXPECT_EQ(solver.status(), Solver::Status::kExhausted);
  EXPECT_FALSE(solver.goal().has_value());
  EXPECT_TRUE(solver.Solution().empty());
  solver.Step();
  EXPECT_EQ(solver.steps(), 2) << "a step on an empty open list counts nothing";
}

TEST(SolverStatusTest, GoalHasTheSolutionAppliedToTheStart) {
  const Garden start = Read("AB:BA: A");
  Solver solver(start, Solver::kDefaultTuning);
  solver.Solve();
  ASSERT_EQ(solver.status(), Solver::Status::kSolved);
  Garden replay = start;
  for (Direction d : solver.Solution()) {
    const Garden::MoveResult r = replay.Move(d, false);
    EXPECT_TRUE(r.moved);
    EXPECT_FALSE(r.broke) << "the search never breaks a group";
  }
  EXPECT_TRUE(replay.Solved());
  EXPECT_EQ(replay.DebugString(), solver.goal()->DebugString());
}

// With a budget equal to the full search's step count, the final expansion still finds the goal
// but reports kBudgetReached. Two more steps of room let the search finish as kSolved.
TEST(SolverBudgetTest, CounterEndingOnTheBudgetMeansBudgetReached) {
  // Learn how many steps the full search takes, then give exactly that.
  const Garden start = GardenGenerator::Generate(99, 6);
  Solver full(start, Solver::kDefaultTuning);
  full.Solve();
  ASSERT_EQ(full.status(), Solver::Status::kSolved);
  const int needed = full.steps();

  Solver exact(start, Solver::kDefaultTuning);
  exact.SolveWithBudget(needed);
  EXPECT_EQ(exact.status(), Solver::Status::kBudgetReached);
  EXPECT_TRUE(exact.goal().has_value()) << "the last expansion found it all the same";
  EXPECT_EQ(exact.Solution(), full.Solution());

  Solver roomy(start, Solver::kDefaultTuning);
  roomy.SolveWithBudget(needed + 2);
  EXPECT_EQ(roomy.status(), Solver::Status::kSolved);
  EXPECT_EQ(roomy.steps(), needed);
}

TEST(SolverBudgetTest, ExhaustionOnTheLastAllowedExpansionCountsAsBudget) {
  // One move (the Tomato left), then nothing: two expansions, four steps.
  const Garden start = Read("AXA:XXX:X B");
  Solver unlimited(start, Solver::kDefaultTuning);
  unlimited.SolveWithBudget(100);
  ASSERT_EQ(unlimited.status(), Solver::Status::kExhausted);
  ASSERT_EQ(unlimited.steps(), 4);
  Solver exact(start, Solver::kDefaultTuning);
  exact.SolveWithBudget(4);
  EXPECT_EQ(exact.status(), Solver::Status::kBudgetReached);
  EXPECT_FALSE(exact.goal().has_value());
}

// From 2 steps, one more expansion brings the counter to 4, past the budget of 3.
TEST(SolverBudgetTest, OddBudgetIsNeverMetExactly) {
  const Garden start = GardenGenerator::Generate(5, 15);
  Solver solver(start, Solver::kDefaultTuning);
  solver.SolveWithBudget(3);
  EXPECT_EQ(solver.steps(), 4) << "the loop ends once the counter passes the budget";
  EXPECT_EQ(solver.status(), Solver::Status::kRunning);
}

TEST(SolverBudgetTest, GeneratorBudgetStopsAtTwelveThousandFiveHundredExpansions) {
  const Garden start = GardenGenerator::Generate(1, 15);
  Solver solver(start, Solver::kDefaultTuning);
  solver.SolveWithBudget(25000);
  EXPECT_EQ(solver.steps(), 25000);
  EXPECT_EQ(solver.status(), Solver::Status::kBudgetReached);
  // The first expansion adds at most four states and each later one at most three, because the
  // reverse move is skipped: 1 + 4 + 3 * 12499 = 3 * 12500 + 2.
  EXPECT_LE(solver.visited_count(), 3 * 12500 + 2);
}

#ifdef __GLIBCXX__
// The plain search over whole gardens (tests/puzzle/reference_model.h) and the
// compact one must agree move for move: statuses, step counts and solutions,
// which pins the tie order of the open list, the first-path-stands rule, the
// reverse-move rule and the imperiled kind in the state key.
TEST(SolverReferenceTest, CompactSearchMatchesThePlainSearch) {
  struct Case {
    unsigned int seed;
    int level;
    int budget;
  } cases[] = {{3, 2, 25000}, {4, 5, 25000}, {8, 9, 4000}, {9, 12, 4000}, {2, 15, 3000}};
  for (const Case& c : cases) {
    const Garden start = GardenGenerator::Generate(c.seed, c.level);
    const test::ReferenceResult expected = test::ReferenceSolve(start, c.budget);
    Solver solver(start, Solver::kDefaultTuning);
    solver.SolveWithBudget(c.budget);
    // Solver::Status must cast to the same integer codes that ReferenceResult uses.
    EXPECT_EQ(static_cast<int>(solver.status()), expected.status) << c.level;
    EXPECT_EQ(solver.steps(), expected.steps) << c.level;
    EXPECT_EQ(solver.goal().has_value(), expected.has_goal) << c.level;
    EXPECT_EQ(solver.Solution(), expected.solution) << c.level;
  }
}
#endif

}  // namespace
}  // namespace brindlow
