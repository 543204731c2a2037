#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "screens/game_screen.h"
#include "tests/screens/game_screen_fixture.h"
#include "tests/support/software_renderer.h"
#include "tests/support/temp_dir.h"

namespace brindlow::test {

// The play screen drawn by the software renderer, with the real content.
class GameScreenDrawTest : public SoftwareRendererTest {
 protected:
  void SetUp() override {
    SoftwareRendererTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    audio_ = std::make_unique<gam::Audio>(gam::Audio::Config{});
  }
  void TearDown() override {
    audio_.reset();
    SoftwareRendererTest::TearDown();
  }

  bool Frame(GameScreen& screen, double dt = kFrame) {
    const bool result = screen.Update(input_, *audio_, dt);
    input_.pressed_.clear();
    input_.mouse_pressed_.clear();
    input_.mouse_moved_ = false;
    return result;
  }
  void Press(GameScreen& screen, Button button) {
    input_.Press(button);
    input_.Release(button);
    Frame(screen);
  }
  int RunUntil(GameScreen& screen, State state, int max_frames = 2000) {
    for (int frame = 1; frame <= max_frames; ++frame) {
      if (!Frame(screen)) return -1;
      if (screen.state() == state) return frame;
    }
    return -1;
  }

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
    const std::vector<uint32_t> after = ReadScreen();
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) {
        if (before[y * kWidth + x] != after[y * kWidth + x]) return false;
      }
    }
    return true;
  }

  // Whether the box of `shot` equals the same box drawn by `reference` alone
  // on a frame cleared to black.
  bool MatchesReference(const std::vector<uint32_t>& shot, gam::Graphics::Rect box,
                        const std::function<void()>& reference) {
    graphics().Clear(0x000000FF);
    reference();
    const std::vector<uint32_t> expected = ReadScreen();
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) {
        if (shot[y * kWidth + x] != expected[y * kWidth + x]) return false;
      }
    }
    return true;
  }

  ScopedPrefHome prefs_;
  gam::Input input_;
  std::unique_ptr<gam::Audio> audio_;
};

}  // namespace brindlow::test
