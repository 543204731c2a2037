/*
 * Draws a garden in passes: first the dirt frame, then sliding veggies along an eased path, then
 * growing veggies scaled by an elastic curve, then every resting tile, then the cursor or the move
 * indicators. Cells drawn by an animation go into a set so that the resting pass skips them.
 * CellAt reverses the same layout so that a mouse pixel can be turned into a cell.
 */
#include "screens/garden_renderer.h"

#include <cmath>
#include <unordered_set>

#include "engine/tween.h"

namespace brindlow {

namespace {

// Dirt cells.
constexpr int kTopLeft = 0;
constexpr int kTop = 1;
constexpr int kTopRight = 2;
constexpr int kLeft = 3;
constexpr int kInside = 4;
constexpr int kRight = 5;
constexpr int kBottomLeft = 6;
constexpr int kBottom = 7;
constexpr int kBottomRight = 8;

// With two frames this blink repeats every 0.3 s.
constexpr double kCursorBlinkTime = 0.15;  // seconds per cursor frame

int VeggieFrame(Tile tile) { return static_cast<int>(tile) - 1; }

// The grow records run their clock from 0 to 0.2 s straight into the elastic
// curve, so a veggie pops past full size and is dropped mid-wobble.
float GrowScale(double time) {
  // A negative time gives scale 0, so a veggie whose grow has not started yet stays invisible.
  if (time < 0.0) return 0.0f;
  return static_cast<float>(
      gam::tween::internal::Curve<gam::tween::Interpolation::Elastic>::EaseOut()(time));
}

}  // namespace

std::optional<Point> GardenRenderer::CellAt(const Garden& garden, int x, int y, Point pixel) {
  const int dx = pixel.x - x;
  const int dy = pixel.y - y;
  // Negative offsets are rejected explicitly, because integer division truncates toward zero and
  // would map dx = -5 to column 0.
  if (dx < 0 || dy < 0 || dx >= kCellSize * garden.width() || dy >= kCellSize * garden.height()) {
    return std::nullopt;
  }
  return Point{dx / kCellSize, dy / kCellSize};
}

void GardenRenderer::DrawDirt(gam::Graphics& graphics, int x, int y, int w, int h) const {
  // x is already one cell left of the board, so with w = 3 the right edge lands at x + 4 cells.
  const int right = x + kCellSize + kCellSize * w;
  const int bottom = y + kCellSize + kCellSize * h;
  dirt_.Draw(graphics, kTopLeft, x, y);
  dirt_.Draw(graphics, kTopRight, right, y);
  dirt_.Draw(graphics, kBottomLeft, x, bottom);
  dirt_.Draw(graphics, kBottomRight, right, bottom);
  for (int i = 1; i <= w; ++i) {
    dirt_.Draw(graphics, kTop, x + kCellSize * i, y);
    dirt_.Draw(graphics, kBottom, x + kCellSize * i, bottom);
  }
  for (int j = 1; j <= h; ++j) {
    const int row_y = y + kCellSize * j;
    dirt_.Draw(graphics, kLeft, x, row_y);
    dirt_.Draw(graphics, kRight, right, row_y);
    for (int i = 1; i <= w; ++i) dirt_.Draw(graphics, kInside, x + kCellSize * i, row_y);
  }
}

void GardenRenderer::Draw(const Garden& garden, gam::Graphics& graphics, int x, int y, bool hide,
                          const Options& options) const {
  const int w = garden.width();
  // The frame starts one cell up and to the left so that it surrounds the board.
  DrawDirt(graphics, x - kCellSize, y - kCellSize, w, garden.height());
  if (hide) return;

  // A cell an animation draws is not drawn again in its resting place.
  std::unordered_set<int> animated;

  const auto ease = gam::tween::internal::Curve<gam::tween::Interpolation::Circular>::EaseInOut();
  for (const Garden::SlidingVeg& slide : garden.sliding()) {
    // The eased fraction of the slide's elapsed time; from is a pixel offset from the board
    // origin, while to is a cell index.
    const double e = ease(slide.elapsed / slide.duration);
    // The target index is split by the board width: index 7 with w = 5 is column 2, row 1.
    const int dx = kCellSize * (slide.to % w);
    const int dy = kCellSize * (slide.to / w);
    veggies_.Draw(graphics, VeggieFrame(slide.tile),
                  x + slide.from.x + gam::RoundHalfAway((dx - slide.from.x) * e),
                  y + slide.from.y + gam::RoundHalfAway((dy - slide.from.y) * e));
    // Recording the destination keeps the resting pass from drawing this tile a second time.
    animated.insert(slide.to);
  }

  for (const Garden::GrowingVeg& grow : garden.growing()) {
    gam::Graphics::DrawCommand command =
        veggies_.Draw(graphics, VeggieFrame(grow.tile), x + kCellSize * (grow.index % w),
                      y + kCellSize * (grow.index / w));
    // Multiplies the sprite's own scale, so at time 0.2 s the veggie is still mid-wobble.
    command.params.scale *= GrowScale(grow.time);
    animated.insert(grow.index);
  }

  const int imperiled = garden.imperiled();
  const double shiver = 0.45 * garden.time();
  for (int row = 0; row < garden.height(); ++row) {
    for (int column = 0; column < w; ++column) {
      const int index = row * w + column;
      if (animated.contains(index)) continue;
      const Tile tile = garden.At(column, row);
      if (tile == Tile::Empty) continue;
      int px = x + kCellSize * column;
      int py = y + kCellSize * row;
      // Stones carry cluster id 0, which is never imperiled, so they hold still.
      if (imperiled != 0 && garden.cluster_id(index) == imperiled) {
        // cos and sin lie in [-1, 1], so after rounding each veggie shifts by -1, 0 or 1 pixel,
        // changing as garden time advances.
        const int jx = gam::RoundHalfAway(std::cos((px + shiver) * 42.0));
        const int jy = gam::RoundHalfAway(std::sin((py + shiver) * 69.0));
        px += jx;
        py += jy;
      }
      veggies_.Draw(graphics, VeggieFrame(tile), px, py);
    }
  }

  const BoardCursor& cursor = garden.cursor();
  const ControlsValue mode = options.controls.value_;
  if (mode == ControlsValue::Cursor) {
    const Point at = cursor.DrawPos();
    // Time 0.32 s gives 0.32 / 0.15 = 2 in integer terms, so frame 0 is shown.
    const int frame = static_cast<int>(cursor.time() / kCursorBlinkTime) % 2;
    cursor.sprites().Draw(graphics, frame, x + at.x, y + at.y);
  } else if (options.indicator.value_) {
    cursor.DrawIndicators(graphics, garden, mode == ControlsValue::Reversed, x, y);
  }
}

}  // namespace brindlow
