/*
 * Tests Audio against a live SDL mixer on the dummy driver. Each test gets WAV files written into
 * its own folder under content/ beside the executable, and an Audio built with a 200 ms music
 * fade. TearDown destroys the Audio, then quits SDL, then removes the folder. The tests cover
 * caching by path, load failures that are reported once and then cached, refusal of pipes, endless
 * devices and oversized files, and how PlayMusic and StopMusic move the mixer between its fade
 * states. The mixer runs on its own thread, so any check that depends on playback progress polls
 * through WaitFor.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content_file.h"
#include "tests/support/wav_file.h"

namespace gam {
namespace {

namespace fs = std::filesystem;

using brindlow::test::WriteWav;

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // An overwrite flag of 0 keeps a driver already set in the environment; the dummy driver lets
    // the mixer run without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    // The path is copied before SDL_free releases it. SDL's base path ends with a separator, which
    // the expected error paths rely on when they append "content/".
    base_ = base;
    SDL_free(base);
    // The audio only reads from content/ beside the executable; the test
    // files get a folder of their own there.
    folder_ = ".audio-test-" + std::to_string(getpid());
    // The process id in the folder name keeps test processes that run at once from sharing files.
    dir_ = fs::path(base_) / "content" / folder_;
    fs::create_directories(dir_);
    // The two long tracks outlast every wait below, and blip.wav, at 0.05 s, ends quickly enough
    // for the tests that need a finished track.
    WriteWav(dir_ / "long.wav", 3.0);
    WriteWav(dir_ / "other.wav", 3.0);
    WriteWav(dir_ / "blip.wav", 0.05);

    Audio::Config config;
    config.music_fade_ms = 200;  // several mixer steps, yet short waits
    // The Audio is made only after SDL audio is up and the files exist.
    audio_ = std::make_unique<Audio>(config);
  }

  void TearDown() override {
    // The Audio goes first, so its destructor still finds SDL running.
    audio_.reset();
    SDL_Quit();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing during teardown.
    fs::remove_all(dir_, ignored);
  }

  // Content names are relative to content/, so every file this fixture writes is named through its
  // folder.
  std::string Name(const std::string& file) const { return folder_ + "/" + file; }

  // The mixer works in real time, on its own thread.
  template <typename Done>
  static bool WaitFor(Done done) {
    // 300 polls of 10 ms bound each wait at about three seconds. A timeout returns false, so
    // callers assert on it instead of hanging.
    for (int i = 0; i < 300; ++i) {
      if (done()) return true;
      SDL_Delay(10);
    }
    return false;
  }

  std::string base_;
  std::string folder_;
  fs::path dir_;
  std::unique_ptr<Audio> audio_;
};

TEST_F(AudioTest, FilesLoadOncePerPath) {
  Mix_Chunk* chunk = audio_->LoadChunk(Name("blip.wav"));
  ASSERT_NE(chunk, nullptr) << SDL_GetError();
  // The same path must give back the very same pointer, not a second load.
  EXPECT_EQ(audio_->LoadChunk(Name("blip.wav")), chunk);
  Mix_Music* music = audio_->LoadMusic(Name("long.wav"));
  ASSERT_NE(music, nullptr) << SDL_GetError();
  EXPECT_EQ(audio_->LoadMusic(Name("long.wav")), music);

  // Paths are the cache keys: another spelling of one file is another load.
  Mix_Chunk* again = audio_->LoadChunk("./" + Name("blip.wav"));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, chunk);
}

TEST_F(AudioTest, MissingFilesAreReportedOnceAndNeverRetried) {
  // Error messages quote the full path: base path, then content/, then the content name.
  const std::string sample_path = base_ + "content/" + Name("nothing.wav");
  const std::string music_path = base_ + "content/" + Name("nothing.ogg");

  testing::internal::CaptureStderr();
  audio_->PlaySample(Name("nothing.wav"));
  const std::string first = testing::internal::GetCapturedStderr();
  const std::string prefix = "Couldn't load sample " + sample_path + ": ";
  // rfind with a start of 0 tests for a prefix.
  EXPECT_EQ(first.rfind(prefix, 0), 0u) << first;
  // The line must hold more than the prefix and its newline, which means SDL's own reason follows
  // the colon.
  EXPECT_GT(first.size(), prefix.size() + 1) << "SDL's reason is missing: " << first;
  EXPECT_EQ(first.find('\n'), first.size() - 1) << first;

  // The file appearing later changes nothing: the failure is cached.
  WriteWav(dir_ / "nothing.wav", 0.05);
  testing::internal::CaptureStderr();
  audio_->PlaySample(Name("nothing.wav"));
  // A cached failure reads as null from the loader as well.
  EXPECT_EQ(audio_->LoadChunk(Name("nothing.wav")), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStderr();
  // Two plays and a load of one missing track must still print only one line.
  audio_->PlayMusic(Name("nothing.ogg"), true);
  audio_->PlayMusic(Name("nothing.ogg"), true);
  EXPECT_EQ(audio_->LoadMusic(Name("nothing.ogg")), nullptr);
  const std::string music = testing::internal::GetCapturedStderr();
  const std::string music_prefix = "Couldn't load music " + music_path + ": ";
  EXPECT_EQ(music.rfind(music_prefix, 0), 0u) << music;
  EXPECT_EQ(music.find('\n'), music.size() - 1) << music;
}

// Things in a sound's place that the mixer must never see: a pipe would
// block the game for good and a device would be read until memory runs out.
TEST_F(AudioTest, OnlyOrdinaryFilesOfSaneSizeReachTheMixer) {
  // Each case makes, at a given path, something that is not a normal sound file. The huge file is
  // one byte over kMaxContentBytes.
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
      {"pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"huge file",
       [](const fs::path& path) {
         WriteWav(path, 0.05);
         fs::resize_file(path, gam::kMaxContentBytes + 1);
       }},
  };
  for (const auto& [what, make] : cases) {
    const std::string sample = std::string(what) + ".wav";
    const std::string track = std::string(what) + ".ogg";
    // Both the sample loader and the music loader face each kind of bad file.
    make(dir_ / sample);
    make(dir_ / track);
    testing::internal::CaptureStderr();
    audio_->PlaySample(Name(sample));
    EXPECT_EQ(audio_->LoadChunk(Name(sample)), nullptr) << what;
    audio_->PlayMusic(Name(track), true);
    EXPECT_EQ(audio_->LoadMusic(Name(track)), nullptr) << what;
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string sample_line = "Couldn't load sample " + base_ + "content/" + Name(sample);
    const std::string music_line = "Couldn't load music " + base_ + "content/" + Name(track);
    EXPECT_EQ(errors.rfind(sample_line + ": ", 0), 0u) << what << ": " << errors;
    EXPECT_NE(errors.find("\n" + music_line + ": "), std::string::npos) << what << ": " << errors;
    // Exactly two lines: one per loader, with the repeated loads printing nothing.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << what << ": " << errors;
  }
}

TEST_F(AudioTest, SameTrackPlaysOnUndisturbed) {
  audio_->PlayMusic(Name("long.wav"), true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Waiting for the fade-in to end means a restart would show up as a new fade-in.
  ASSERT_TRUE(WaitFor([] { return Mix_FadingMusic() == MIX_NO_FADING; }));
  const double position = Mix_GetMusicPosition(audio_->LoadMusic(Name("long.wav")));

  // A restart would fade in again from the top; the loop flag is ignored.
  audio_->PlayMusic(Name("long.wav"), false);
  EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // The position never going back shows the track was not rewound.
  EXPECT_GE(Mix_GetMusicPosition(audio_->LoadMusic(Name("long.wav"))), position);

  audio_->PlayMusic(Name("other.wav"), true);
  // A different track does start over with a fade-in.
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
}

TEST_F(AudioTest, FinishedTrackStartsAgain) {
  audio_->PlayMusic(Name("blip.wav"), false);
  // The blip is not looped, so it ends after about 50 ms.
  ASSERT_TRUE(WaitFor([] { return Mix_PlayingMusic() == 0; }));
  audio_->PlayMusic(Name("blip.wav"), false);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
}

TEST_F(AudioTest, TrackBeingStoppedStartsAgain) {
  audio_->PlayMusic(Name("long.wav"), true);
  Mix_Music* track = audio_->LoadMusic(Name("long.wav"));
  // Half a second in, a restart from the top can be told apart by position.
  ASSERT_TRUE(WaitFor([&] { return Mix_GetMusicPosition(track) >= 0.5; }));
  audio_->StopMusic();
  // Stopping begins a fade-out instead of halting the track at once.
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  // Stopping forgot the name, so this is a fresh start from the top.
  audio_->PlayMusic(Name("long.wav"), true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_LT(Mix_GetMusicPosition(track), 0.5);
}

TEST_F(AudioTest, TrackThatCannotLoadSilencesThePreviousOne) {
  audio_->PlayMusic(Name("long.wav"), true);
  ASSERT_TRUE(WaitFor([] { return Mix_FadingMusic() == MIX_NO_FADING; }));

  testing::internal::CaptureStderr();
  audio_->PlayMusic(Name("nothing.ogg"), true);
  testing::internal::GetCapturedStderr();
  // The failed load fades the old track out, and the wait confirms it then goes silent.
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  EXPECT_TRUE(WaitFor([] { return Mix_PlayingMusic() == 0; }));
}

TEST_F(AudioTest, StopWithNothingPlayingIsHarmless) {
  audio_->StopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  audio_->PlayMusic(Name("long.wav"), true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioTest, SamplesPlayOnAFreeChannel) {
  audio_->PlaySample(Name("blip.wav"));
  // A channel of -1 asks how many channels are playing; one sample means one.
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Destroying the audio halts what plays before freeing it.
  audio_.reset();
}

}  // namespace
}  // namespace gam
