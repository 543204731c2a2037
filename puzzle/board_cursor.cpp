#include "puzzle/board_cursor.h"

#include <cmath>

#include "puzzle/garden.h"

namespace brindlow {

void BoardCursor::Reset(const Garden& garden) {
  index_ = garden.EmptyIndex();
  width_ = garden.width();
  height_ = garden.height();
  time_ = 0.0;
}

void BoardCursor::MoveTo(Point cell) {
  const Point from = width_ > 0 ? Point{index_ % width_, index_ / width_} : Point{};
  animations_.push_back(Animation{from, cell, 0.0});
  index_ = cell.x + cell.y * width_;
}

bool BoardCursor::Move(Direction direction) {
  // A cursor never tied to a board has nowhere to go.
  if (width_ <= 0) return false;
  const int column = index_ % width_;
  const int row = index_ / width_;
  switch (direction) {
    case Direction::Left:
      if (column == 0) return false;
      MoveTo({column - 1, row});
      return true;
    case Direction::Right:
      if (column + 1 == width_) return false;
      MoveTo({column + 1, row});
      return true;
    case Direction::Up:
      if (row == 0) return false;
      MoveTo({column, row - 1});
      return true;
    case Direction::Down:
      if (row == height_ - 1) return false;
      MoveTo({column, row + 1});
      return true;
  }
  return false;
}

void BoardCursor::Update(double dt) {
  time_ += dt;
  if (animations_.empty()) return;
  // Only the front step runs, and its overshoot is not handed on.
  animations_.front().time += dt;
  if (animations_.front().time >= kMoveTime) animations_.pop_front();
}

Point BoardCursor::DrawPos() const {
  if (animations_.empty()) {
    if (width_ <= 0) return {};
    return {kCellSize * (index_ % width_), kCellSize * (index_ / width_)};
  }
  const Animation& step = animations_.front();
  const double t = step.time / kMoveTime;
  const double x = (step.from.x + (step.to.x - step.from.x) * t) * kCellSize;
  const double y = (step.from.y + (step.to.y - step.from.y) * t) * kCellSize;
  return {gam::RoundHalfAway(x), gam::RoundHalfAway(y)};
}

void BoardCursor::DrawIndicators(gam::Graphics& graphics, const Garden& garden, bool reversed,
                                 int x, int y) const {
  const int e = garden.EmptyIndex();
  if (e < 0 || width_ <= 0) return;
  const double opacity = 0.5 + 0.5 * std::sin(10.0 * time_);
  const int px = x + kCellSize * (e % width_);
  const int py = y + kCellSize * (e / width_);
  // Direct: 14 pixels toward the veggie that would move, 2 into the gap from
  // its cell. Reversed: 2 pixels off the gap toward it.
  const int d = reversed ? 2 : 14;
  struct Arrow {
    Direction move;
    int frame;
    int reversed_frame;
    int dx;
    int dy;
  };
  const Arrow arrows[] = {
      {Direction::Right, 4, 5, -d, 0},
      {Direction::Left, 5, 4, d, 0},
      {Direction::Up, 6, 7, 0, d},
      {Direction::Down, 7, 6, 0, -d},
  };
  for (const Arrow& arrow : arrows) {
    if (!garden.CanMove(arrow.move)) continue;
    gam::Graphics::DrawCommand command = sprites_.Draw(
        graphics, reversed ? arrow.reversed_frame : arrow.frame, px + arrow.dx, py + arrow.dy);
    command.params.alpha = opacity;
  }
}

}  // namespace brindlow
