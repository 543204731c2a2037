#include "puzzle/open_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace brindlow {
namespace {

struct Node {
  int heuristic;
  char tag;
};

std::vector<char> Drain(OpenList<Node>& list) {
  std::vector<char> out;
  while (!list.empty()) {
    out.push_back(list.top().tag);
    list.Pop();
  }
  return out;
}

TEST(OpenListTest, TakesSmallestHeuristicFirst) {
  OpenList<Node> list;
  for (Node n : {Node{5, 'a'}, Node{1, 'b'}, Node{3, 'c'}, Node{0, 'd'}, Node{4, 'e'}}) {
    list.Push(n);
  }
  EXPECT_EQ(Drain(list), (std::vector<char>{'d', 'b', 'c', 'e', 'a'}));
}

TEST(OpenListTest, EqualHeuristicsComeOutInTheHeapsOwnOrder) {
  // All equal: nothing rises on push, so the array is a b c d e. The first
  // take sinks the hole to the right child (c moves up) and e, the last node,
  // fills the hole: c b e d. Then c goes; the hole sinks right again: e b d.
  // Then e; with two left the hole takes the only child: b d.
  OpenList<Node> list;
  for (char tag : {'a', 'b', 'c', 'd', 'e'}) list.Push({7, tag});
  EXPECT_EQ(Drain(list), (std::vector<char>{'a', 'c', 'e', 'b', 'd'}));
}

TEST(OpenListTest, TieBreakFollowsThePushAndTakeSteps) {
  // Worked by hand on the array:
  // push 2a, 1b, 2c, 1d -> [1b, 1d, 2c, 2a]; take 1b: the hole sinks to the
  // smaller left child 1d and the mover 2a fills it: [1d, 2a, 2c]; push 1e
  // passes 2a only: [1d, 1e, 2c, 2a]. Taking 1d leaves [1e, 2a, 2c]; taking 1e
  // leaves two nodes, the hole takes the only child 2a, and 2c comes last.
  OpenList<Node> list;
  list.Push({2, 'a'});
  list.Push({1, 'b'});
  list.Push({2, 'c'});
  list.Push({1, 'd'});
  EXPECT_EQ(list.top().tag, 'b');
  list.Pop();
  list.Push({1, 'e'});
  EXPECT_EQ(Drain(list), (std::vector<char>{'d', 'e', 'a', 'c'}));
}

}  // namespace
}  // namespace brindlow
