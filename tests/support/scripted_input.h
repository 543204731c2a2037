#pragma once

#include "engine/input.h"
#include "puzzle/tile.h"

namespace brindlow::test {

// Input scripted by tests and benchmarks that drive a screen frame by frame,
// without SDL's event pump.

// The key that moves a veggie that way in the direct control mode.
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

// Forgets what lasts one frame, as the game's event pump does before it reads
// the next frame's events: presses, releases, clicks and the mouse's movement.
// What is held stays held.
inline void EndFrame(gam::Input& input) {
  input.pressed_.clear();
  input.released_.clear();
  input.mouse_pressed_.clear();
  input.mouse_released_.clear();
  input.mouse_moved_ = false;
}

}  // namespace brindlow::test
