#ifndef BRINDLOW_PUZZLE_BOARD_CURSOR_H_
#define BRINDLOW_PUZZLE_BOARD_CURSOR_H_

#include <deque>

#include "engine/graphics.h"
#include "engine/spritemap.h"
#include "puzzle/tile.h"

namespace brindlow {

class Garden;

// The cell marker of the cursor control mode, embedded in every garden. Its
// row and column always come from its own copy of the board width, taken at
// the last Reset.
class BoardCursor {
 public:
  // One queued step, from cell to cell; it is over once its time reaches 0.1 s.
  struct Animation {
    Point from;
    Point to;
    double time = 0.0;
  };

  static constexpr double kMoveTime = 0.1;

  // Puts the cursor on the garden's empty cell, copies its size and restarts
  // the clock. Queued steps stay.
  void Reset(const Garden& garden);

  // Queues a step to `cell` and sets the index there at once.
  void MoveTo(Point cell);

  // One step; false and no change at the board's edge.
  bool Move(Direction direction);

  void Update(double dt);

  // Pixel position relative to the board, following the running step.
  Point DrawPos() const;

  // Draws pulsing arrows around the garden's empty cell (board top-left at
  // pixel x, y), one for every move that can be made, each showing the key
  // that makes it: the veggie's own way, or the opposite way when `reversed`
  // (keys then move the gap).
  void DrawIndicators(gam::Graphics& graphics, const Garden& garden, bool reversed, int x,
                      int y) const;

  int index() const { return index_; }
  // Screens point the cursor with the mouse without a step animation.
  void set_index(int index) { index_ = index; }
  int width() const { return width_; }
  int height() const { return height_; }
  double time() const { return time_; }
  const std::deque<Animation>& animations() const { return animations_; }
  // Frames 0 and 1: the cursor's blink; 4 to 7: arrows Right, Left, Up, Down.
  const gam::SpriteMap& sprites() const { return sprites_; }
  gam::SpriteMap& sprites() { return sprites_; }

 private:
  int index_ = 0;
  int width_ = 0;
  int height_ = 0;
  double time_ = 0.0;  // seconds
  std::deque<Animation> animations_;
  gam::SpriteMap sprites_{"cursor.png", 4, kCellSize, kCellSize};
};

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_BOARD_CURSOR_H_
