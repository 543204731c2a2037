#pragma once

#include "engine/input.h"
#include "puzzle/tile.h"

namespace brindlow::test {

// The key that moves a veggie that way in the direct control mode, for tests
// and benchmarks that play boards through the screen's own input.
inline gam::Input::Button KeyFor(Direction d) {
  using Button = gam::Input::Button;
  switch (d) {
    case Direction::Left:
      return Button::Left;
    case Direction::Right:
      return Button::Right;
    case Direction::Up:
      return Button::Up;
    case Direction::Down:
      return Button::Down;
  }
  return Button::None;
}

}  // namespace brindlow::test
