#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screens/game_screen.h"
#include "tests/screens/game_screen_fixture.h"
#include "tests/support/software_renderer.h"

namespace brindlow::test {

// The play screen drawn by the software renderer, with the real content.
class GameScreenDrawTest : public GameScreenDriver<SoftwareRendererTest> {
 protected:
  // The frame the game would show: cleared to black, then drawn.
  std::vector<uint32_t> Shot(const GameScreen& screen) {
    graphics().Clear(0x000000FF);
    screen.Draw(graphics());
    return ReadScreen();
  }

  // Whether drawing `extra` over the frame just drawn changes no pixel in the
  // box: the box already shows exactly that.
  bool AlreadyShows(gam::Graphics::Rect box, const std::function<void()>& extra) {
    const std::vector<uint32_t> before = ReadScreen();
    extra();
    return ChangedBox(before, ReadScreen(), box).w == 0;
  }

  // Whether the box of `shot` equals the same box drawn by `reference` alone
  // on a frame cleared to black.
  bool MatchesReference(const std::vector<uint32_t>& shot, gam::Graphics::Rect box,
                        const std::function<void()>& reference) {
    graphics().Clear(0x000000FF);
    reference();
    return ChangedBox(shot, ReadScreen(), box).w == 0;
  }
};

}  // namespace brindlow::test
