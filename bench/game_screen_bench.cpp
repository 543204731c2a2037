// How long the play screen's frames take as a player meets them: every frame
// of a whole run (Update and Draw), the frame that changes level (it generates
// the next board), and building the screen for "Continue" at the last level
// (it regenerates all fifteen).
//
// Frames are drawn the way the game draws them (update; if it returned true,
// clear, draw and present) at the logical 256 x 224 size on SDL's software
// renderer with the real content, on the headless video and audio drivers.
// Runs are played with solutions searched outside the timed frames.
// Run it from the build's bin/ folder, where content/ lives.

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "puzzle/garden.h"
#include "screens/game_screen.h"
#include "state/game_state.h"
#include "state/progress.h"
#include "tests/support/board_search.h"
#include "tests/support/scripted_input.h"
#include "tests/support/software_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using brindlow::ControlsValue;
using brindlow::Direction;
using brindlow::GameScreen;
using brindlow::GameState;
using brindlow::Progress;
using brindlow::test::EndFrame;
using brindlow::test::KeyFor;
using Button = gam::Input::Button;
using State = GameScreen::State;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 64;
constexpr int kRuns = 200;
// The run the whole-run test plays: a new run from this engine seed.
constexpr unsigned int kScriptEngineSeed = 54;

std::vector<unsigned int> RunSeeds() {
  std::mt19937 rng(20261212);
  std::vector<unsigned int> seeds(kRuns);
  for (unsigned int& seed : seeds) seed = static_cast<unsigned int>(rng());
  return seeds;
}

// The timer on, so every frame draws it too.
GameState StartState(unsigned int engine_seed) {
  GameState state;
  state.options.controls.value_ = ControlsValue::Direct;
  state.options.timer.value_ = true;
  state.rng.seed(engine_seed);
  return state;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The time this thread has run, in milliseconds. Other programs on a busy
// machine stretch the wall-clock time of a frame but not this, so the two
// side by side tell noise from work.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall-clock and thread time of what runs between construction and Stop.
class Stopwatch {
 public:
  Stopwatch() : wall_(Clock::now()), cpu_(ThreadMilliseconds()) {}
  void Stop() {
    wall_ms = Milliseconds(Clock::now() - wall_);
    cpu_ms = ThreadMilliseconds() - cpu_;
  }
  double wall_ms = 0.0;
  double cpu_ms = 0.0;

 private:
  Clock::time_point wall_;
  double cpu_;
};

// The software renderer, audio and input that the play screen runs on.
class Rig {
 public:
  Rig() : graphics_(brindlow::test::SoftwareGraphics(256, 224)) {
    if (graphics_ == nullptr) {
      std::fprintf(stderr, "No software renderer: %s\n", SDL_GetError());
      std::exit(1);
    }
    audio_ = std::make_unique<gam::Audio>(gam::Audio::Config{});
  }

  // As when the play screen becomes current: its first frame starts a song
  // and queues the song's notice.
  static void StopMusic() { Mix_HaltMusic(); }

  // One frame as the game runs it, with `button` pressed in it; false when
  // the screen is done.
  bool Frame(GameScreen& screen, Button button, bool draw = true) {
    if (button != Button::None) {
      input_.Press(button);
      input_.Release(button);
    }
    const bool going = screen.Update(input_, *audio_, kFrame);
    EndFrame(input_);
    if (going && draw) {
      graphics_->Clear(0x000000FF);
      screen.Draw(*graphics_);
      SDL_RenderPresent(graphics_->renderer());
    }
    return going;
  }

 private:
  std::unique_ptr<gam::Graphics> graphics_;
  std::unique_ptr<gam::Audio> audio_;
  gam::Input input_;
};

// What the player presses now: the next move of the board's solution while
// playing, A on a solved level, nothing otherwise. A board no search solves
// leaves the player waiting.
class Player {
 public:
  Button Next(const GameScreen& screen) {
    if (screen.state() == State::LevelSolved) {
      moves_.clear();
      next_ = 0;
      return Button::A;
    }
    if (screen.state() != State::Playing) return Button::None;
    if (moves_.empty()) {
      moves_ = brindlow::test::SolveBoard(screen.garden());
      next_ = 0;
      if (moves_.empty()) stuck_ = true;
    }
    return next_ < moves_.size() ? KeyFor(moves_[next_++]) : Button::None;
  }

  bool stuck() const { return stuck_; }

 private:
  std::vector<Direction> moves_;
  std::size_t next_ = 0;
  bool stuck_ = false;
};

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Wall-clock median, 99th percentile and worst, and the same of thread time.
class Samples {
 public:
  void Add(const Stopwatch& watch) {
    wall_.push_back(watch.wall_ms);
    cpu_.push_back(watch.cpu_ms);
    total_ms_ += watch.wall_ms;
  }
  void Clear() { *this = Samples(); }
  double total_ms() const { return total_ms_; }

  void Report(benchmark::State& state) {
    if (wall_.empty()) {
      state.SkipWithError("nothing was timed");
      return;
    }
    std::sort(wall_.begin(), wall_.end());
    std::sort(cpu_.begin(), cpu_.end());
    state.counters["median_ms"] = Percentile(wall_, 0.5);
    state.counters["p99_ms"] = Percentile(wall_, 0.99);
    state.counters["worst_ms"] = wall_.back();
    state.counters["cpu_median_ms"] = Percentile(cpu_, 0.5);
    state.counters["cpu_p99_ms"] = Percentile(cpu_, 0.99);
    state.counters["cpu_worst_ms"] = cpu_.back();
    state.counters["samples"] = static_cast<double>(wall_.size());
  }

 private:
  std::vector<double> wall_;
  std::vector<double> cpu_;
  double total_ms_ = 0.0;
};

// Every frame of one whole new run, from the first board rising in to the
// hand-over to the win screen; the frames that change level are left out
// (they are the next benchmark's).
void BM_RunFrame(benchmark::State& state) {
  Rig rig;
  // Recorded first, so that no search falls inside a timed frame. Every
  // sixteenth frame is drawn, which loads every image the run shows: as in the
  // game, where the title screen has loaded most of them, no timed frame
  // decodes a picture.
  std::vector<Button> script;
  {
    GameScreen screen(StartState(kScriptEngineSeed));
    Player player;
    for (;;) {
      const Button button = player.Next(screen);
      if (player.stuck()) {
        state.SkipWithError("a board of the scripted run has no solution");
        return;
      }
      script.push_back(button);
      if (!rig.Frame(screen, button, script.size() % 16 == 1)) break;
    }
  }

  Samples frames;
  for (auto _ : state) {
    frames.Clear();
    Rig::StopMusic();
    GameScreen screen(StartState(kScriptEngineSeed));
    for (Button button : script) {
      const int level = screen.garden().level();
      Stopwatch watch;
      const bool going = rig.Frame(screen, button);
      watch.Stop();
      if (!going) break;
      if (screen.garden().level() == level) frames.Add(watch);
    }
    if (screen.state() != State::GameWon) {
      state.SkipWithError("the recorded run did not reach the win screen");
      return;
    }
    state.SetIterationTime(frames.total_ms() / 1000.0);
  }
  frames.Report(state);
}
BENCHMARK(BM_RunFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame in which the solved board has slid out and the next is generated,
// for every level change of 200 runs. The runs are played headless in
// between; a level that no search solves is skipped by continuing the run at
// the level after it, and counted.
void BM_LevelChangeFrame(benchmark::State& state) {
  Rig rig;
  Samples changes;
  int unsolved = 0;
  for (auto _ : state) {
    changes.Clear();
    unsolved = 0;
    for (unsigned int seed : RunSeeds()) {
      Rig::StopMusic();
      auto screen = std::make_unique<GameScreen>(StartState(seed), seed, 1);
      Player player;
      for (;;) {
        const State before = screen->state();
        const Button button = player.Next(*screen);
        if (player.stuck()) {
          ++unsolved;
          const int next = screen->garden().level() + 1;
          if (next > GameScreen::kLevelCount) break;
          Progress progress;
          progress.seed = seed;
          progress.level = next;
          screen = std::make_unique<GameScreen>(StartState(seed), progress);
          player = Player();
          continue;
        }
        const int level = screen->garden().level();
        // Only the outro's last frame can change level, and only frames that
        // can are drawn: the rest of the run is played headless.
        brindlow::Slide slide = screen->slide();
        slide.time += kFrame;
        const bool may_change = before == State::LevelOutro && slide.Done();
        Stopwatch watch;
        const bool going = rig.Frame(*screen, button, may_change);
        watch.Stop();
        if (!going) break;
        if (screen->garden().level() != level) changes.Add(watch);
      }
    }
    state.SetIterationTime(changes.total_ms() / 1000.0);
  }
  changes.Report(state);
  state.counters["unsolved_levels"] = unsolved;
}
BENCHMARK(BM_LevelChangeFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Building the screen for "Continue" at level 15 of each of the 200 runs.
void BM_ContinueAtLastLevel(benchmark::State& state) {
  Samples builds;
  for (auto _ : state) {
    builds.Clear();
    for (unsigned int seed : RunSeeds()) {
      Progress progress;
      progress.seed = seed;
      progress.level = GameScreen::kLevelCount;
      Stopwatch watch;
      auto screen = std::make_unique<GameScreen>(StartState(seed), progress);
      watch.Stop();
      builds.Add(watch);
      benchmark::DoNotOptimize(screen->garden());
    }
    state.SetIterationTime(builds.total_ms() / 1000.0);
  }
  builds.Report(state);
}
BENCHMARK(BM_ContinueAtLastLevel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Headless unless told otherwise, and the runs' saves go to a temporary
  // folder instead of the player's.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  brindlow::test::ScopedPrefHome prefs;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
