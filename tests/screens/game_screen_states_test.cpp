/*
 * Tests GameScreen's life from construction to hand-off, using the shared GameScreenTest fixture
 * helpers such as Frame, Press, Click, RunUntil and SolveCurrentLevel. The seed tests show that a
 * new run takes exactly one draw from the state's engine, while a continued run takes its seed and
 * level from the save and leaves the engine alone. The state tests time each transition in frames:
 * intro, settling, resume fade, outro, the options slide, pause and the quit fade. They also check
 * what is written to suspend.lvl at each step. The last test snapshots the counters and cursor
 * around every input during transitions to show that none of them changes anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "screens/game_screen.h"
#include "screens/options_screen.h"
#include "screens/title_screen.h"
#include "screens/win_screen.h"
#include "tests/screens/game_screen_fixture.h"

namespace brindlow::test {
namespace {

// Reads the whole file into a string. A file that cannot be opened reads as empty, so `find` on it
// returns npos.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --- Seeds and boards -------------------------------------------------------

TEST(GameScreenSeedTest, NewRunDrawsItsSeedBeforeKeepingTheState) {
  GameState state = StateWith(ControlsValue::Direct, 99);
  // A copy of the state's engine predicts the draws the screens will make from it.
  std::mt19937 reference = state.rng;
  const unsigned long first_seed = reference();
  // The second draw is the one the next run is expected to use as its seed.
  const unsigned long misc_seed = reference();

  GameScreen first(state);
  EXPECT_EQ(first.seed(), first_seed);
  // The kept engine continues after exactly the seed draw: the draw that
  // seeded the screen's own engine is not carried on.
  std::mt19937 after_seed = state.rng;
  // The state the screen passes on is the original engine advanced by exactly one draw.
  after_seed.discard(1);
  EXPECT_EQ(first.game_state().rng, after_seed);

  // The next run, from the state the first one passes on, gets the next seed.
  GameScreen second(first.game_state());
  // A run built from the first run's state draws its seed next, so back-to-back runs get
  // consecutive draws.
  EXPECT_EQ(second.seed(), misc_seed);
  EXPECT_NE(second.seed(), first.seed());
}

TEST(GameScreenSeedTest, ContinuedRunKeepsTheStateEngineUntouched) {
  GameState state = StateWith(ControlsValue::Direct, 7);
  // The seed comes from the save. The state's engine must come back unchanged.
  GameScreen screen(state, SavedRun(12345, 3));
  EXPECT_EQ(screen.seed(), 12345u);
  EXPECT_EQ(screen.game_state().rng, state.rng);
}

struct BoardCase {
  std::uint32_t seed;
  int level;
};

class ContinuedBoardTest : public testing::TestWithParam<BoardCase> {};

TEST_P(ContinuedBoardTest, ShowsTheBoardTheLevelFirstShowed) {
  const BoardCase& c = GetParam();
  GameScreen screen(StateWith(ControlsValue::Direct), SavedRun(c.seed, c.level));
  EXPECT_EQ(screen.garden().level(), c.level);
  // ExpectedBoard rebuilds the board from the seed and level alone, so a continued level must
  // match the one a fresh run produced.
  EXPECT_TRUE(SameCells(screen.garden(), ExpectedBoard(c.seed, c.level)));
}

// The cases include a seed above 2^31, which still fits in uint32, and the last level, 15, with
// two different seeds.
INSTANTIATE_TEST_SUITE_P(SeedsAndLevels, ContinuedBoardTest,
                         testing::Values(BoardCase{1, 1}, BoardCase{1, 2}, BoardCase{424242, 7},
                                         BoardCase{3000000000u, 9}, BoardCase{5, 15},
                                         BoardCase{987654321, 15}));

TEST(GameScreenSeedTest, LevelOutsideTheRunIsBroughtIntoIt) {
  // A level below 1 is raised to 1 and one above 15 is lowered to 15. The clamped board is the
  // normal board for level 15.
  GameScreen low(StateWith(ControlsValue::Direct), 77, 0);
  EXPECT_EQ(low.garden().level(), 1);
  GameScreen high(StateWith(ControlsValue::Direct), 77, 99);
  EXPECT_EQ(high.garden().level(), 15);
  EXPECT_TRUE(SameCells(high.garden(), ExpectedBoard(77, 15)));
}

// --- Life of a level -------------------------------------------------------

TEST_F(GameScreenTest, NewRunRisesFromBelowThenSettlesIntoPlay) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  EXPECT_EQ(screen.state(), State::LevelIntro);
  // The board starts one full 256-pixel screen below its resting place.
  EXPECT_EQ(screen.slide().from.y, 256);
  EXPECT_EQ(screen.garden().level(), 1);
  EXPECT_TRUE(SameCells(screen.garden(), ExpectedBoard(screen.seed(), 1)));
  // 32 frames of 1/64 s make the half-second slide.
  EXPECT_EQ(RunUntil(screen, State::Settling), 32);
  EXPECT_GT(RunUntil(screen, State::Playing), 0);
  EXPECT_TRUE(screen.garden().growing().empty());
  // The clock adds nothing before Playing. The first Playing frame adds exactly one kFrame.
  EXPECT_EQ(screen.run_time(), 0.0);  // intro and settling do not count
  Frame(screen);
  EXPECT_EQ(screen.run_time(), kFrame);
}

TEST_F(GameScreenTest, ContinuedRunClearsFromBlackInOneSecond) {
  GameScreen screen(StateWith(ControlsValue::Direct), SavedRun(31, 4));
  EXPECT_EQ(screen.state(), State::ResumeFadeIn);
  // A continued run starts fully black, at alpha 255.
  EXPECT_EQ(screen.fade().Alpha(), 255);
  EXPECT_TRUE(screen.has_moved());
  EXPECT_TRUE(screen.has_slid());
  // Eight frames of kLongFrame make up the one-second fade, after which alpha is back to 0.
  EXPECT_EQ(RunUntil(screen, State::Settling, 100, kLongFrame), 8);
  EXPECT_EQ(screen.fade().Alpha(), 0);
}

// How the player goes on from a solved level.
enum class GoOn { kA, kB, kStart, kClick };

// Runs the solved-level test once for each way of going on. Each press or click lasts one frame.
class GoOnTest : public GameScreenTest, public testing::WithParamInterface<GoOn> {
 protected:
  void GoOnNow(GameScreen& screen) {
    switch (GetParam()) {
      case GoOn::kA:
        Press(screen, Button::A);
        break;
      case GoOn::kB:
        Press(screen, Button::B);
        break;
      case GoOn::kStart:
        Press(screen, Button::Start);
        break;
      case GoOn::kClick:
        Click(screen, 3, 5);  // anywhere
        break;
    }
  }
};

TEST_P(GoOnTest, SolvedLevelSlidesLeftAndTheNextComesInFromTheRight) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  const unsigned long seed = screen.seed();
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  SolveCurrentLevel(screen);
  // A solved level shows two pieces of text, and leaving clears them.
  EXPECT_EQ(screen.texts().size(), 2u);
  const double clock = screen.run_time();

  // The save names the next level.
  const std::optional<Progress> saved = Progress::FromStorage();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->level, 2);
  EXPECT_EQ(saved->seed, static_cast<std::uint32_t>(seed));

  GoOnNow(screen);
  EXPECT_EQ(screen.state(), State::LevelOutro);
  // The solved board slides out to the left, one screen width away.
  EXPECT_EQ(screen.slide().to.x, -256);
  EXPECT_TRUE(screen.texts().empty());
  // The frame of the press is the outro's first: 32 frames in all.
  EXPECT_EQ(RunUntil(screen, State::LevelIntro), 31);
  EXPECT_EQ(screen.slide().from.x, 256);
  EXPECT_EQ(screen.garden().level(), 2);
  // The very board a continued run at level 2 shows.
  GameScreen continued(StateWith(ControlsValue::Direct), SavedRun(seed, 2));
  // The next level's board depends only on the seed and level, so it matches a fresh continue at
  // level 2.
  EXPECT_TRUE(SameCells(screen.garden(), continued.garden()));
  EXPECT_GT(RunUntil(screen, State::Playing), 0);
  // The clock stayed still through the outro and the new intro.
  EXPECT_EQ(screen.run_time(), clock);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GoOnTest,
                         testing::Values(GoOn::kA, GoOn::kB, GoOn::kStart, GoOn::kClick));

TEST_F(GameScreenTest, LastLevelLeavesUpwardsDeletesTheSaveAndHandsOverToTheWinScreen) {
  // Level 15 is the last, so leaving it ends the run.
  GameScreen screen(StateWith(ControlsValue::Direct), SavedRun(5, 15));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  Frame(screen, kLongFrame);
  SolveCurrentLevel(screen);
  const std::filesystem::path file = prefs_.PrefFolder() / "suspend.lvl";
  // After the last level the save names level 16. No run can continue at that level.
  EXPECT_NE(ReadFile(file).find("level: 16"), std::string::npos);

  Press(screen, Button::A);
  EXPECT_EQ(screen.state(), State::LevelOutro);
  EXPECT_EQ(screen.slide().to.y, -256);
  EXPECT_EQ(screen.texts().size(), 2u);  // the words leave with the board
  // Pressing on the last level removes the seed from the file, so the saved run is gone before the
  // outro ends.
  EXPECT_EQ(ReadFile(file).find("seed"), std::string::npos);
  // The state's time is brought in line with the screen's clock on the press, before the hand-off.
  EXPECT_EQ(screen.game_state().time, screen.run_time());

  // The press frame and 31 more make the outro; the win screen follows one
  // frame after it.
  for (int frame = 1; frame < 31; ++frame) ASSERT_TRUE(Frame(screen));
  EXPECT_EQ(screen.state(), State::LevelOutro);
  EXPECT_TRUE(Frame(screen));
  EXPECT_EQ(screen.state(), State::GameWon);
  // Frame returns false once GameWon is reached, and NextScreen then supplies the win screen.
  EXPECT_FALSE(Frame(screen));
  std::unique_ptr<gam::Screen> next(screen.NextScreen());
  EXPECT_NE(dynamic_cast<WinScreen*>(next.get()), nullptr);
}

// --- Pause, options and quitting ------------------------------------------------

TEST_F(GameScreenTest, PauseStopsTheClockAndAlwaysReopensOnResume) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  Frame(screen);
  // Start pauses the game, and from this point the clock reading must stay fixed.
  Press(screen, Button::Start);
  EXPECT_EQ(screen.state(), State::Paused);
  const double clock = screen.run_time();
  // Down moves the pause menu selection from entry 0 to entry 1.
  Press(screen, Button::Down);
  EXPECT_EQ(screen.pause_menu().selection, 1);
  for (int i = 0; i < 20; ++i) Frame(screen);
  EXPECT_EQ(screen.run_time(), clock);
  // B closes the pause menu whichever entry is selected.
  Press(screen, Button::B);
  EXPECT_EQ(screen.state(), State::Playing);
  // B also pauses from Playing, and reopening the menu puts the selection back on entry 0.
  Press(screen, Button::B);
  EXPECT_EQ(screen.state(), State::Paused);
  EXPECT_EQ(screen.pause_menu().selection, 0);
  // "Resume" from the menu.
  Press(screen, Button::A);
  EXPECT_EQ(screen.state(), State::Playing);
}

TEST_F(GameScreenTest, OptionsSlideInOverThePausedBoardAndHandTheStateBack) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  for (int i = 0; i < 10; ++i) Frame(screen);
  const double clock = screen.run_time();
  // B pauses, Down selects the second menu entry and A opens the options.
  Press(screen, Button::B);
  Press(screen, Button::Down);
  Press(screen, Button::A);
  EXPECT_EQ(screen.state(), State::OptionsOpening);
  // The paused board slides up and out while the options come in.
  EXPECT_EQ(screen.slide().to.y, -256);
  ASSERT_NE(screen.options_screen(), nullptr);
  // The options screen gets the state with the time as it was at the pause.
  EXPECT_EQ(screen.options_screen()->game_state().time, clock);
  EXPECT_EQ(RunUntil(screen, State::OptionsOpen), 31);

  // B leaves the options, however long they take to go.
  int frames = 0;
  while (screen.state() == State::OptionsOpen && frames++ < 400) Press(screen, Button::B);
  ASSERT_EQ(screen.state(), State::OptionsClosing);
  // The options screen is released as soon as closing starts. The board slides back down from
  // -256.
  EXPECT_EQ(screen.options_screen(), nullptr);
  EXPECT_EQ(screen.slide().from.y, -256);
  EXPECT_EQ(screen.game_state().time, clock);
  // After 32 frames the board is back and paused, and the clock has still not moved.
  EXPECT_EQ(RunUntil(screen, State::Paused), 32);
  EXPECT_EQ(screen.run_time(), clock);
}

TEST_F(GameScreenTest, OptionsChangedMidRunTakeEffectOnTheNextPress) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  Press(screen, Button::B);
  Press(screen, Button::Down);
  Press(screen, Button::A);
  ASSERT_GT(RunUntil(screen, State::OptionsOpen), 0);
  int frames = 0;
  // Presses are sent only once the options screen is Active, so none are lost during its opening.
  while (screen.options_screen()->state() != OptionsScreen::State::Active && frames++ < 100) {
    Frame(screen);
  }
  // Timer on, then the control mode one step on, from Direct to Reversed.
  for (Button b : {Button::Down, Button::Down, Button::Down, Button::Right, Button::Down,
                   Button::Right, Button::B}) {
    Press(screen, b);
  }
  ASSERT_GT(RunUntil(screen, State::Paused), 0);
  EXPECT_TRUE(screen.game_state().options.timer.value_);
  EXPECT_EQ(screen.game_state().options.controls.value_, ControlsValue::Reversed);
  // Changing an option writes prefs.txt to the prefs folder.
  EXPECT_TRUE(std::filesystem::exists(prefs_.PrefFolder() / "prefs.txt"));

  Press(screen, Button::B);
  ASSERT_EQ(screen.state(), State::Playing);
  // Left now moves the empty cell left, that is the veggie beside it right.
  Garden expected = screen.garden();
  const bool can_move = expected.CanMove(Direction::Right);
  expected.Move(Direction::Right, false);
  const int moves = screen.game_state().moves;
  Press(screen, Button::Left);
  EXPECT_TRUE(SameCells(screen.garden(), expected));
  // The move counter rises only if that move was possible.
  EXPECT_EQ(screen.game_state().moves, moves + (can_move ? 1 : 0));
}

TEST_F(GameScreenTest, QuitFadesToTheTitleInOneSecondAndWritesNothing) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  Frame(screen);
  // Start pauses, two Downs select the third entry, and Start chooses it.
  Press(screen, Button::Start);
  Press(screen, Button::Down);
  Press(screen, Button::Down);
  Press(screen, Button::Start);
  ASSERT_EQ(screen.state(), State::Quitting);
  EXPECT_TRUE(screen.fade().out);
  // The choosing frame is the fade's first of 64.
  for (int frame = 1; frame < 63; ++frame) ASSERT_TRUE(Frame(screen)) << frame;
  EXPECT_FALSE(Frame(screen));
  // Quitting mid-level leaves no suspend.lvl behind.
  EXPECT_FALSE(std::filesystem::exists(prefs_.PrefFolder() / "suspend.lvl"));
  std::unique_ptr<gam::Screen> next(screen.NextScreen());
  EXPECT_NE(dynamic_cast<TitleScreen*>(next.get()), nullptr);
}

// --- Input that must change nothing ------------------------------------------

struct Snapshot {
  // These are the fields that any stray input could change. The defaulted == compares all of them.
  State state;
  int level;
  int moves, bonks, waffles, breaks;
  int cursor;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const GameScreen& screen) {
  const GameState& s = screen.game_state();
  // The cursor index is included so that input in Cursor mode is covered too.
  return {screen.state(), screen.garden().level(),         s.moves, s.bonks, s.waffles,
          s.breaks,       screen.garden().cursor().index()};
}

TEST_F(GameScreenTest, InputDuringIntrosOutrosSettlingAndFadesChangesNothing) {
  const Button buttons[] = {Button::Left, Button::Right, Button::Up,   Button::Down,
                            Button::A,    Button::B,     Button::Start};
  // Every button and one click are tried. Each one is checked against a snapshot taken just before
  // it.
  auto try_everything = [&](GameScreen& screen, const char* where) {
    for (Button b : buttons) {
      const Snapshot before = Take(screen);
      Press(screen, b);
      EXPECT_EQ(Take(screen), before) << where << " button " << static_cast<int>(b);
    }
    const Snapshot before = Take(screen);
    Click(screen, 152, 144, true);
    EXPECT_EQ(Take(screen), before) << where << " click";
  };

  // This screen uses Cursor mode so that a moved cursor would show up in the snapshot.
  GameScreen intro(StateWith(ControlsValue::Cursor));
  try_everything(intro, "LevelIntro");
  ASSERT_GT(RunUntil(intro, State::Settling), 0);
  try_everything(intro, "Settling");

  // A continued run starts in ResumeFadeIn, so this screen covers the fade-in.
  GameScreen resumed(StateWith(ControlsValue::Direct), SavedRun(8, 2));
  try_everything(resumed, "ResumeFadeIn");

  GameScreen outro(StateWith(ControlsValue::Direct));
  ASSERT_GT(RunUntil(outro, State::Playing), 0);
  SolveCurrentLevel(outro);
  // A on a solved level starts the outro.
  Press(outro, Button::A);
  try_everything(outro, "LevelOutro");

  GameScreen quitting(StateWith(ControlsValue::Direct));
  ASSERT_GT(RunUntil(quitting, State::Playing), 0);
  Press(quitting, Button::B);
  Press(quitting, Button::Up);  // a refused step: no bonk is counted
  Press(quitting, Button::Down);
  Press(quitting, Button::Down);
  Press(quitting, Button::A);
  ASSERT_EQ(quitting.state(), State::Quitting);
  try_everything(quitting, "Quitting");
}

}  // namespace
}  // namespace brindlow::test
