// The cursor mode's line slide and the animation records the renderer reads.
#include <algorithm>

#include "puzzle/garden.h"

namespace brindlow {

std::optional<Garden::SlideResult> Garden::SlideTileAtCursor() {
  const int e = EmptyIndex();
  if (e < 0) return std::nullopt;
  const int hr = e / width_;
  const int hc = e % width_;
  // The cursor's row and column come from its own copy of the width. A cursor
  // that was never tied to this board, or that a screen pointed off it, has no
  // line to slide.
  const int cursor_width = cursor_.width();
  const int index = cursor_.index();
  if (cursor_width <= 0 || index < 0) return std::nullopt;
  const int cr = index / cursor_width;
  const int cc = index % cursor_width;
  if (cr >= height_ || cc >= width_) return std::nullopt;

  int first = 0;  // the listed cells run from `first` to `last` along the line
  int last = 0;
  Direction direction;
  bool vertical = false;
  if (hc == cc) {
    vertical = true;
    if (hr < cr) {
      first = hr + 1, last = cr, direction = Direction::Up;
    } else if (hr > cr) {
      first = cr, last = hr - 1, direction = Direction::Down;
    } else {
      return SlideResult{0, Direction::Down, 0};
    }
  } else if (hr == cr) {
    if (hc < cc) {
      first = hc + 1, last = cc, direction = Direction::Left;
    } else {
      first = cc, last = hc - 1, direction = Direction::Right;
    }
  } else {
    return std::nullopt;
  }
  for (int k = first; k <= last; ++k) {
    const int cell = vertical ? hc + k * width_ : k + hr * width_;
    if (IsImmovable(tiles_[cell])) return std::nullopt;
  }
  const int n = last - first + 1;
  int breaks = 0;
  for (int k = 0; k < n; ++k) breaks += Move(direction, true).broke;
  return SlideResult{n, direction, breaks};
}

void Garden::Grow() {
  const int cells = cell_count();
  for (int i = 0; i < cells; ++i) {
    if (!IsVeggie(tiles_[i])) continue;
    const int row = i / width_;
    const int column = i % width_;
    growing_.push_back(GrowingVeg{i, -(row + column) * 0.05, tiles_[i]});
  }
}

void Garden::Update(double dt) {
  for (SlidingVeg& slide : sliding_) slide.elapsed += dt;
  std::erase_if(sliding_, [](const SlidingVeg& s) { return s.elapsed > s.duration; });
  for (GrowingVeg& grow : growing_) grow.time += dt;
  std::erase_if(growing_, [](const GrowingVeg& g) { return g.time > 0.2; });
  cursor_.Update(dt);
  time_ += dt;
}

}  // namespace brindlow
