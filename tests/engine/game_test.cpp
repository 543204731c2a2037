/*
 * Drives Game with RecordingScreen, which appends "name.Method" entries to a shared log, to fix
 * the order of calls. Start asks for the music track and then loads. Each Step updates and then
 * draws, or, when the screen leaves, asks for the next screen, deletes the old one and starts the
 * new one without drawing. A quit event ends a Step before Update. Further tests cover music
 * across screen switches, using WAV tracks written into content/, the shutdown order of mixer,
 * screen and SDL, and tick differences across the counter wrapping.
 */
#include "engine/game.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/wav_file.h"

namespace {

using gam::Game;
using Log = std::vector<std::string>;

// A screen that writes every call the game makes on it into a shared log.
class RecordingScreen : public gam::Screen {
 public:
  RecordingScreen(std::string name, Log* log, std::string track = "")
      : name_(std::move(name)), log_(log), track_(std::move(track)) {}
  // Screens are handed over with new and never deleted here, so the logged destructor shows when
  // the game deletes them.
  ~RecordingScreen() override {
    log_->push_back(name_ + ".~");
    // What is still running when the game deletes its last screen.
    mixer_open_at_deletion = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    sdl_running_at_deletion = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (on_deletion) on_deletion(*this);
  }

  void Loader(gam::Graphics&) const override { log_->push_back(name_ + ".Loader"); }
  bool Update(gam::Input&, gam::Audio&, double dt) override {
    log_->push_back(name_ + ".Update");
    dts.push_back(dt);
    fps_in_update.push_back(Fps());
    // -1 means the screen never leaves. Otherwise the count drops each Update: with LeaveAfter(1),
    // it goes from 1 to 0 and the next Update returns false.
    return updates_left_ < 0 || --updates_left_ > 0;
  }
  void Draw(gam::Graphics&) const override { log_->push_back(name_ + ".Draw"); }
  gam::Screen* NextScreen() const override {
    log_->push_back(name_ + ".NextScreen");
    // Without a next function the screen names none, and the game ends.
    return next ? next() : nullptr;
  }
  std::string GetMusicTrack() const override {
    log_->push_back(name_ + ".Music");
    return track_;
  }

  // Leaves in the nth Update from now (1 = the next one).
  void LeaveAfter(int updates) { updates_left_ = updates; }

  std::function<gam::Screen*()> next;
  std::function<void(const RecordingScreen&)> on_deletion;
  std::vector<double> dts;
  std::vector<double> fps_in_update;
  bool mixer_open_at_deletion = false;
  bool sdl_running_at_deletion = false;

 private:
  std::string name_;
  Log* log_;
  std::string track_;
  int updates_left_ = -1;
};

// Windowed with no vsync, so a Step does not wait on a display refresh.
Game::Config TestConfig() {
  Game::Config config;
  config.graphics.fullscreen = false;
  config.graphics.vsync = false;
  config.graphics.width = 256;
  config.graphics.height = 224;
  config.audio.music_fade_ms = 0;  // starts and stops at once, so tests need not wait
  return config;
}

class GameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    // Only this test's files are removed; the error_code overload keeps failures from throwing.
    for (const auto& path : written_) std::filesystem::remove(path, ignored);
  }

  // A second of silence as a WAV file in the content folder, which the mixer
  // also plays as music; returns its content name.
  std::string WriteTrack(const std::string& stem) {
    char* base = SDL_GetBasePath();
    // A null base path falls back to a relative content folder.
    const std::filesystem::path folder = std::filesystem::path(base ? base : "") / "content";
    SDL_free(base);
    std::filesystem::create_directories(folder);
    // The process id and stem keep track names apart across runs and within a test.
    const std::string name = "test-" + std::to_string(getpid()) + "-" + stem + ".wav";
    const std::filesystem::path path = folder / name;
    brindlow::test::WriteWav(path, 1.0, 0);
    written_.push_back(path);
    return name;
  }

 private:
  std::vector<std::filesystem::path> written_;
};

TEST_F(GameTest, StartSetsMusicThenLoadsAndEachStepUpdatesThenDraws) {
  Log log;
  Game game(TestConfig());
  game.Start(new RecordingScreen("a", &log));
  EXPECT_EQ(log, (Log{"a.Music", "a.Loader"}));
  EXPECT_TRUE(game.Step());
  EXPECT_TRUE(game.Step());
  EXPECT_EQ(log, (Log{"a.Music", "a.Loader", "a.Update", "a.Draw", "a.Update", "a.Draw"}));
}

TEST_F(GameTest, FrameTimeIsCountedBeforeUpdateSeesIt) {
  Log log;
  Game game(TestConfig());
  auto* screen = new RecordingScreen("a", &log);
  game.Start(screen);
  // Sleeping between Start and the first Step makes that Step's frame time at least 20 ms.
  SDL_Delay(20);
  ASSERT_TRUE(game.Step());
  ASSERT_EQ(screen->dts.size(), 1u);
  EXPECT_GE(screen->dts[0], 0.020);
  EXPECT_LT(screen->dts[0], 10.0);
  // Fps, as read inside Update, must be exactly 30 over the dt that Update received, so both come
  // from one measurement.
  EXPECT_DOUBLE_EQ(screen->fps_in_update[0], 30.0 / screen->dts[0]);
}

TEST_F(GameTest, QuitRequestEndsTheStepBeforeUpdate) {
  Log log;
  {
    Game game(TestConfig());
    game.Start(new RecordingScreen("a", &log));
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    // The event waits in SDL's queue until Step polls it.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(game.Step());
    EXPECT_EQ(log, (Log{"a.Music", "a.Loader"}));  // not updated, drawn or deleted yet
  }
  // Only destroying the game deletes the screen.
  EXPECT_EQ(log, (Log{"a.Music", "a.Loader", "a.~"}));
}

TEST_F(GameTest, LeavingScreenIsReplacedWithoutDrawingThatFrame) {
  Log log;
  Game game(TestConfig());
  auto* first = new RecordingScreen("a", &log);
  first->LeaveAfter(1);
  first->next = [&log] { return new RecordingScreen("b", &log); };
  game.Start(first);
  // Clearing the log leaves only this Step's calls to compare.
  log.clear();
  EXPECT_TRUE(game.Step());
  // The new screen picks its music and loads within the same Step, with no Draw for either screen.
  EXPECT_EQ(log, (Log{"a.Update", "a.NextScreen", "a.~", "b.Music", "b.Loader"}));
  log.clear();
  EXPECT_TRUE(game.Step());
  EXPECT_EQ(log, (Log{"b.Update", "b.Draw"}));
}

TEST_F(GameTest, NoNextScreenEndsTheGameAndLeavesTheMusicAlone) {
  const std::string track = WriteTrack("theme");
  Log log;
  Game game(TestConfig());
  auto* screen = new RecordingScreen("a", &log, track);
  screen->LeaveAfter(1);
  game.Start(screen);
  ASSERT_EQ(Mix_PlayingMusic(), 1);
  log.clear();
  // No next screen makes Step return false, and the track keeps playing.
  EXPECT_FALSE(game.Step());
  EXPECT_EQ(log, (Log{"a.Update", "a.NextScreen", "a.~"}));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(GameTest, SwitchKeepsTheSameTrackStartsAnotherAndSilenceStopsIt) {
  const std::string theme = WriteTrack("theme");
  const std::string other = WriteTrack("other");
  Log log;
  Game game(TestConfig());
  // Each screen leaves at once for the next; the last one stays.
  auto* d = new RecordingScreen("d", &log, "");
  auto* c = new RecordingScreen("c", &log, other);
  auto* b = new RecordingScreen("b", &log, theme);
  auto* a = new RecordingScreen("a", &log, theme);
  // Chains a to b to c to d. Each next hands back the already made screen, so the log and the
  // music follow that screen.
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}}) {
    from->LeaveAfter(1);
    from->next = [next = to] { return next; };
  }
  game.Start(a);
  ASSERT_EQ(Mix_PlayingMusic(), 1);
  // A restart would unpause the music, so a pause shows whether it was restarted.
  Mix_PauseMusic();
  ASSERT_TRUE(game.Step());  // to b, same track
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 1) << "the same track was started again";
  ASSERT_TRUE(game.Step());  // to c, another track
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 0) << "the other track did not start";
  // d's empty track stops the music.
  ASSERT_TRUE(game.Step());  // to d, silence
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(GameTest, ShutdownClosesTheMixerBeforeDeletingTheScreenAndQuitsSdlLast) {
  Log log;
  bool mixer_open = true;
  bool sdl_running = false;
  {
    Game game(TestConfig());
    auto* screen = new RecordingScreen("a", &log);
    // The values are captured inside the destructor, while the game is shutting down.
    screen->on_deletion = [&](const RecordingScreen& s) {
      mixer_open = s.mixer_open_at_deletion;
      sdl_running = s.sdl_running_at_deletion;
    };
    game.Start(screen);
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    ASSERT_TRUE(game.Step());
  }
  // The mixer was closed before the screen went, SDL video was still up then, and SDL is down once
  // the game is gone.
  EXPECT_FALSE(mixer_open);
  EXPECT_TRUE(sdl_running);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(ElapsedSecondsTest, TickDifferenceSurvivesTheCounterWrapping) {
  struct Case {
    uint32_t from, to;
    double seconds;
  };
  const Case cases[] = {
      {1000, 1016, 0.016},
      {5, 5, 0.0},
      {0xFFFFFFF0u, 0x00000010u, 0.032},
      {0xFFFFFFFFu, 0x00000000u, 0.001},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(gam::internal::ElapsedSeconds(c.from, c.to), c.seconds)
        << c.from << " to " << c.to;
  }
}

}  // namespace
