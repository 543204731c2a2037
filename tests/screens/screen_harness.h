#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "tests/support/headless_audio.h"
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
class ScreenTest : public HeadlessAudio<SoftwareRendererTest> {
 protected:
  // SDL numbers the first device opened with SDL_OpenAudioDevice 2; 1 is
  // kept for the legacy interface.
  static constexpr SDL_AudioDeviceID kMixerDevice = 2;

  void SetUp() override {
    HeadlessAudio::SetUp();
    ASSERT_EQ(SDL_GetAudioDeviceStatus(kMixerDevice), SDL_AUDIO_PLAYING);
    SDL_PauseAudioDevice(kMixerDevice, 1);
    Mix_AllocateChannels(16);
  }

  void MoveMouse(int x, int y) {
    input_.mouse_moved_ = true;
    input_.mouse_pos_ = {x, y};
  }
  void ClickLeft() { input_.mouse_pressed_.insert(SDL_BUTTON_LEFT); }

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
};

}  // namespace brindlow::test
