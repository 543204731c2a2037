#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "tests/support/software_renderer.h"

namespace brindlow::test {

// The samples a screen started, read back from the mixer's channels.
struct Sounds {
  int bumps = 0;
  int wooshes = 0;
  int others = 0;
  std::string last_woosh;  // the variant's name, e.g. "woosh3.wav"
};

// A screen's world for tests: the software renderer, the real mixer on the
// dummy audio driver and an input the test fills. The audio device is paused,
// so every sample a screen starts stays on its channel until TakeSounds reads
// and halts it.
class ScreenTest : public SoftwareRendererTest {
 protected:
  // SDL numbers the first device opened with SDL_OpenAudioDevice 2; 1 is
  // kept for the legacy interface.
  static constexpr SDL_AudioDeviceID kMixerDevice = 2;

  void SetUp() override {
    SoftwareRendererTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    audio_ = std::make_unique<gam::Audio>(gam::Audio::Config{});
    ASSERT_EQ(SDL_GetAudioDeviceStatus(kMixerDevice), SDL_AUDIO_PLAYING);
    SDL_PauseAudioDevice(kMixerDevice, 1);
    Mix_AllocateChannels(16);
  }

  void TearDown() override {
    audio_.reset();
    SoftwareRendererTest::TearDown();
  }

  gam::Audio& audio() { return *audio_; }

  // One frame with the given buttons pressed; the frame's input is cleared
  // afterwards. Returns what Update returned.
  bool Frame(gam::Screen& screen, double dt,
             std::initializer_list<gam::Input::Button> buttons = {}) {
    for (gam::Input::Button b : buttons) input_.Press(b);
    const bool running = screen.Update(input_, *audio_, dt);
    ClearInput();
    return running;
  }

  void ClearInput() {
    input_.pressed_.clear();
    input_.released_.clear();
    input_.held_.clear();
    input_.mouse_pressed_.clear();
    input_.mouse_moved_ = false;
  }

  void MoveMouse(int x, int y) {
    input_.mouse_moved_ = true;
    input_.mouse_pos_ = {x, y};
  }
  void ClickLeft() { input_.mouse_pressed_.insert(SDL_BUTTON_LEFT); }

  // The pixels of the box from (x0, y0) to just before (x1, y1), row by row.
  static std::vector<uint32_t> Region(const std::vector<uint32_t>& pixels, int x0, int y0, int x1,
                                      int y1) {
    std::vector<uint32_t> region;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) region.push_back(pixels[y * kWidth + x]);
    }
    return region;
  }

  Sounds TakeSounds() {
    Sounds sounds;
    Mix_Chunk* bump = audio_->LoadChunk("bump.wav");
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
      if (!Mix_Playing(channel)) continue;
      Mix_Chunk* chunk = Mix_GetChunk(channel);
      if (chunk != nullptr && chunk == bump) {
        ++sounds.bumps;
        continue;
      }
      bool woosh = false;
      for (int i = 0; i < 7 && !woosh; ++i) {
        const std::string name = "woosh" + std::to_string(i) + ".wav";
        if (chunk != nullptr && chunk == audio_->LoadChunk(name)) {
          woosh = true;
          sounds.last_woosh = name;
        }
      }
      if (woosh) {
        ++sounds.wooshes;
      } else {
        ++sounds.others;
      }
    }
    Mix_HaltChannel(-1);
    return sounds;
  }

  gam::Input input_;

 private:
  std::unique_ptr<gam::Audio> audio_;
};

}  // namespace brindlow::test
