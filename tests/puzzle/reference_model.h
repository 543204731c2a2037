/*
 * Supplies slow reference versions of the solver and the level generator for tests to compare
 * against. ReferenceSolve runs a best-first search over copies of whole Garden values and keeps
 * the path to each state in a map. ReferenceGenerate fills a cell array from a per-level spec,
 * grows veggies out from one seed per kind and checks that each kind has enough cells. It then
 * scrambles the board with a random walk of the empty cell. It keeps a board only if
 * ReferenceSolve finds it unsolved and not too easy, and otherwise reseeds and starts over.
 */
#ifndef BRINDLOW_TESTS_PUZZLE_REFERENCE_MODEL_H_
#define BRINDLOW_TESTS_PUZZLE_REFERENCE_MODEL_H_

// A plain, slow restatement of the search and the level construction, written
// straight from the rules with whole boards and whole paths, to hold the fast
// solver and the generator to the same results.

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzle/garden.h"
#include "puzzle/random.h"

namespace brindlow::test {

// The status codes are 0 solved, 1 exhausted, 2 budget reached and 3 still running; solver_test
// compares them with the Solver's status cast to int. steps grows by two for each expansion.
struct ReferenceResult {
  int status = 3;
  int steps = 0;
  bool has_goal = false;
  std::vector<Direction> solution;
};

// Best-first search over whole gardens. The heap is the standard library's:
// libstdc++'s push and pop take exactly the steps the game's open list is
// written to take, so the two must agree node for node.
inline ReferenceResult ReferenceSolve(const Garden& start, int budget) {
  struct Node {
    Garden garden;
    int cost;
    int heuristic;
  };
  // Greater-than turns the max-heap into a min-heap on the heuristic alone, so equal heuristics
  // come out in whatever order the heap steps give.
  struct Compare {
    bool operator()(const Node& a, const Node& b) const { return a.heuristic > b.heuristic; }
  };
  // Kinds 1 to 8 are veggies. Each adds the width plus the height of its bounding box to spread;
  // the tutorial board scores 5 * 5 clusters + 9 = 34, plus 5 while a group is imperiled.
  auto heuristic = [](const Garden& g) {
    int min_c[9], max_c[9], min_r[9], max_r[9], n[9] = {};
    for (int r = 0; r < g.height(); ++r) {
      for (int c = 0; c < g.width(); ++c) {
        const int k = static_cast<int>(g.At(c, r));
        if (k < 1 || k > 8) continue;
        // The first cell seen of a kind seeds its box, because the min and max arrays start
        // uninitialised.
        if (n[k]++ == 0) {
          min_c[k] = max_c[k] = c;
          min_r[k] = max_r[k] = r;
        }
        min_c[k] = std::min(min_c[k], c), max_c[k] = std::max(max_c[k], c);
        min_r[k] = std::min(min_r[k], r), max_r[k] = std::max(max_r[k], r);
      }
    }
    int spread = 0;
    for (int k = 1; k <= 8; ++k) {
      if (n[k]) spread += max_c[k] - min_c[k] + max_r[k] - min_r[k];
    }
    return 5 * g.cluster_count() + spread + (g.imperiled() != 0 ? 5 : 0);
  };
  std::priority_queue<Node, std::deque<Node>, Compare> open;
  // emplace never overwrites an entry, so the first path that reaches a state stands.
  std::unordered_map<Garden, std::vector<Direction>, Garden::StateHash, Garden::StateCompare>
      visited;
  visited.emplace(start, std::vector<Direction>{});
  open.push({start, 0, heuristic(start)});
  ReferenceResult result;
  std::optional<Garden> goal;
  // Each call counts two steps, even when it only finds the goal. A solved board clears the open
  // list, which ends the loop.
  auto step = [&] {
    if (open.empty()) return;
    result.steps += 2;
    Node current = open.top();
    open.pop();
    if (current.garden.Solved()) {
      open = {};
      goal = current.garden;
      result.status = 0;
      return;
    }
    const std::vector<Direction> path = visited.find(current.garden)->second;
    // Direction 4 matches none of the four moves, so nothing is skipped at the start.
    const Direction back = path.empty() ? static_cast<Direction>(4) : Opposite(path.back());
    for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
      if (d == back) continue;
      Garden child = current.garden;
      const Garden::MoveResult moved = child.Move(d, false);
      // Moves that break a group are never explored.
      if (!moved.moved || moved.broke) continue;
      std::vector<Direction> child_path = path;
      child_path.push_back(d);
      if (visited.emplace(child, child_path).second) {
        open.push({child, current.cost + 1, heuristic(child)});
      }
    }
    if (open.empty()) result.status = 1;
  };
  // The counter is checked before each expansion. With budget 3 the loop runs once more from 2 and
  // stops at 4 with status still 3.
  int steps = result.steps;
  if (!open.empty()) {
    while (steps < budget) {
      step();
      if (open.empty()) break;
      steps = result.steps;
    }
  }
  // Reaching the budget exactly overrides a solved or exhausted result from the final expansion,
  // though any goal found is still kept.
  if (result.steps == budget) result.status = 2;
  result.has_goal = goal.has_value();
  if (goal) result.solution = visited.find(*goal)->second;
  return result;
}

// The level construction restated over a plain cell array; the board goes
// through the board text so that its labels come from a fresh tagging, as the
// generator's do.
inline std::string ReferenceGenerate(unsigned int seed, int level) {
  // Each row gives width, height, kind count and stone count for levels 1 to 15.
  static const int kSpecs[15][4] = {{3, 3, 3, 0}, {4, 4, 3, 0}, {4, 4, 3, 1}, {4, 4, 3, 2},
                                    {5, 5, 4, 2}, {6, 5, 3, 4}, {6, 6, 4, 2}, {6, 6, 5, 2},
                                    {6, 6, 5, 3}, {6, 6, 6, 3}, {7, 5, 6, 4}, {7, 5, 2, 1},
                                    {8, 4, 4, 2}, {7, 7, 7, 5}, {8, 8, 8, 8}};
  const int w = kSpecs[level - 1][0], h = kSpecs[level - 1][1];
  const int kinds = kSpecs[level - 1][2], stones = kSpecs[level - 1][3];
  std::mt19937 rng(seed);
  for (;;) {
    std::vector<int> cells(w * h, 0);
    std::vector<int> free(w * h);
    for (int i = 0; i < w * h; ++i) free[i] = i;
    Shuffle(rng, std::span<int>(free));
    // The last shuffled index stays 0 and becomes the empty cell. Stones take the next indices,
    // then one seed per kind.
    free.pop_back();
    for (int i = 0; i < stones; ++i) cells[free.back()] = 9, free.pop_back();
    for (int k = kinds; k >= 1; --k) cells[free.back()] = k, free.pop_back();
    bool failed = false;
    while (!free.empty() && !failed) {
      // A cell with no veggie neighbour goes back to the front of the list. After 1025 such misses
      // in a row, the whole attempt restarts.
      for (int tries = 0;;) {
        const int cell = free.back();
        free.pop_back();
        const int x = cell % w, y = cell / w;
        std::vector<int> found;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int j = 0; j < 4; ++j) {
          if (nx[j] < 0 || nx[j] >= w || ny[j] < 0 || ny[j] >= h) continue;
          const int t = cells[nx[j] + ny[j] * w];
          if (t >= 1 && t <= 8) found.push_back(t);
        }
        if (!found.empty()) {
          Shuffle(rng, std::span<int>(found));
          cells[cell] = found[0];
          break;
        }
        free.insert(free.begin(), cell);
        if (++tries == 1025) {
          failed = true;
          break;
        }
      }
    }
    if (!failed) {
      int count[9] = {};
      for (int t : cells) {
        if (t >= 1 && t <= 8) ++count[t];
      }
      // Level 1: ceil((9 - 1 - 0) / 6) = 2, so any kind present with a single cell fails the
      // attempt.
      const int need = static_cast<int>(
          std::ceil(static_cast<float>(w * h - 1 - stones) / static_cast<float>(kinds + kinds)));
      for (int k = 1; k <= 8; ++k) failed |= count[k] > 0 && count[k] < need;
    }
    if (!failed) {
      int e = 0;
      while (cells[e] != 0) ++e;
      // The top two bits of each output pick a direction. The walk stops after 4096 swaps or 33
      // misses in a row; edges and Stones count as misses.
      for (int moves = 0, misses = 0; moves < 4096 && misses < 33;) {
        const std::uint32_t d = static_cast<std::uint32_t>(rng()) >> 30;
        int s = -1;
        if (d == 0 && e % w != w - 1) s = e + 1;
        if (d == 1 && e % w != 0) s = e - 1;
        if (d == 2 && e < w * h - w) s = e + w;
        if (d == 3 && e >= w) s = e - w;
        if (s >= 0 && cells[s] != 9) {
          std::swap(cells[s], cells[e]);
          e = s;
          ++moves, misses = 0;
        } else {
          ++misses;
        }
      }
      std::string text;
      for (int i = 0; i < w * h; ++i) {
        if (i > 0 && i % w == 0) text += ':';
        text += cells[i] == 0 ? ' ' : cells[i] == 9 ? 'X' : static_cast<char>('A' + cells[i] - 1);
      }
      const Garden garden = *Garden::FromString(text);
      if (!garden.Solved()) {
        const ReferenceResult r = ReferenceSolve(garden, 25000);
        // A board is kept unless the search is exhausted, or finds a solution shorter than 10 *
        // level moves; level 6 needs at least 60.
        const bool good =
            r.status != 1 && (!r.has_goal || static_cast<int>(r.solution.size()) >= 10 * level);
        if (good) return garden.DebugString();
      }
    }
    // A failed attempt reseeds from the next output, so each seed yields one fixed board.
    rng.seed(static_cast<unsigned int>(rng()));
  }
}

}  // namespace brindlow::test

#endif  // BRINDLOW_TESTS_PUZZLE_REFERENCE_MODEL_H_
