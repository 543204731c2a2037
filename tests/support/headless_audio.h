#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "tests/support/scripted_input.h"

namespace brindlow::test {

// A fixture `Base` (a plain test, or one with a renderer) plus what a screen
// needs to run headless: the real mixer on SDL's audio driver (the dummy one
// under ctest) and an input the test fills one frame at a time. SDL is shut
// down whole after every test, so no test inherits another's mixer.
template <class Base = testing::Test>
class HeadlessAudio : public Base {
 protected:
  // The frame most screen tests step by: a power of two, so that clocks reach
  // their marks on a known frame.
  static constexpr double kStep = 1.0 / 64;

  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    audio_ = std::make_unique<gam::Audio>(gam::Audio::Config{});
  }

  void TearDown() override {
    audio_.reset();
    Base::TearDown();
    SDL_Quit();
  }

  gam::Audio& audio() { return *audio_; }

  // One frame with the input the test set up, plus `taps`: buttons pressed
  // and let go within this frame. Returns what Update returned.
  bool Frame(gam::Screen& screen, double dt = kStep,
             std::initializer_list<gam::Input::Button> taps = {}) {
    for (gam::Input::Button b : taps) input_.Press(b);
    const bool running = screen.Update(input_, *audio_, dt);
    for (gam::Input::Button b : taps) input_.Release(b);
    EndFrame(input_);
    return running;
  }

  gam::Input input_;
  std::unique_ptr<gam::Audio> audio_;
};

}  // namespace brindlow::test
