#ifndef BRINDLOW_PUZZLE_OPEN_LIST_H_
#define BRINDLOW_PUZZLE_OPEN_LIST_H_

#include <cstddef>
#include <utility>
#include <vector>

namespace brindlow {

// The solver's open list: a binary min-heap on `Node::heuristic`, position 0
// on top, children of i at 2i + 1 and 2i + 2. Which of two equal-valued nodes
// comes out first decides the solution a search finds, and so which boards
// the level generator keeps, so the push and take steps are written out here
// rather than left to a library heap: a rising node never passes a parent of
// equal value, and a hole sinking on take prefers the right child on a tie.
template <typename Node>
class OpenList {
 public:
  bool empty() const { return nodes_.empty(); }
  std::size_t size() const { return nodes_.size(); }
  const Node& top() const { return nodes_.front(); }
  void clear() { nodes_.clear(); }
  void reserve(std::size_t n) { nodes_.reserve(n); }

  void Push(Node node) {
    nodes_.push_back(node);
    RiseFrom(nodes_.size() - 1, std::move(node));
  }

  // Removes the top node.
  void Pop() {
    const std::size_t n = nodes_.size();
    if (n <= 1) {
      nodes_.clear();
      return;
    }
    Node mover = std::move(nodes_[n - 1]);
    nodes_[n - 1] = std::move(nodes_[0]);
    const std::size_t len = n - 1;
    std::size_t hole = 0;
    while (hole < (len - 1) / 2) {
      std::size_t child = 2 * hole + 2;
      if (nodes_[child].heuristic > nodes_[child - 1].heuristic) --child;
      nodes_[hole] = std::move(nodes_[child]);
      hole = child;
    }
    if (len % 2 == 0 && hole == (len - 2) / 2) {
      nodes_[hole] = std::move(nodes_[2 * hole + 1]);
      hole = 2 * hole + 1;
    }
    RiseFrom(hole, std::move(mover));
    nodes_.pop_back();
  }

 private:
  void RiseFrom(std::size_t hole, Node node) {
    while (hole > 0) {
      const std::size_t parent = (hole - 1) / 2;
      if (!(nodes_[parent].heuristic > node.heuristic)) break;
      nodes_[hole] = std::move(nodes_[parent]);
      hole = parent;
    }
    nodes_[hole] = std::move(node);
  }

  std::vector<Node> nodes_;
};

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_OPEN_LIST_H_
