#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/game_screen.h"
#include "screens/win_screen.h"
#include "tests/screens/game_screen_fixture.h"
#include "tests/support/board_search.h"

namespace brindlow::test {
namespace {

// The run both tests play. Its seed is the first draw of an engine seeded with
// kEngineSeed; it was chosen because the solver solves every one of its
// fifteen boards within 20000 steps, so the whole run stays within a few
// seconds in the sanitizer build.
constexpr unsigned int kEngineSeed = 54;
constexpr unsigned long kRunSeed = 1804672111;
constexpr int kSolverBudget = 20000;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A straight line of moves the same way: one line slide in the cursor mode.
struct LineSlide {
  Direction direction;
  int length;
};

std::vector<LineSlide> AsLineSlides(const std::vector<Direction>& moves) {
  std::vector<LineSlide> slides;
  for (Direction d : moves) {
    if (!slides.empty() && slides.back().direction == d) {
      ++slides.back().length;
    } else {
      slides.push_back({d, 1});
    }
  }
  return slides;
}

// The cell whose line slide makes `slide` on `garden`: `length` cells from the
// empty cell, on the side the veggies come from.
Point SlideCell(const Garden& garden, LineSlide slide) {
  const int empty = garden.EmptyIndex();
  Point cell{empty % garden.width(), empty / garden.width()};
  switch (slide.direction) {
    case Direction::Left:
      cell.x += slide.length;
      break;
    case Direction::Right:
      cell.x -= slide.length;
      break;
    case Direction::Up:
      cell.y += slide.length;
      break;
    case Direction::Down:
      cell.y -= slide.length;
      break;
  }
  return cell;
}

class GameScreenRunTest : public GameScreenTest {
 protected:
  // One frame, counting those whose state step runs the clock: every frame
  // that starts in Playing, since nothing pressed here leaves that state.
  bool Tick(GameScreen& screen) {
    if (screen.state() == State::Playing) ++playing_frames_;
    return Frame(screen);
  }

  bool Key(GameScreen& screen, Button button) {
    input_.Press(button);
    input_.Release(button);
    return Tick(screen);
  }

  // The mouse moves to the middle of a cell and clicks there, in one frame.
  bool ClickCell(GameScreen& screen, Point cell) {
    const Point origin = screen.GetGardenPos();
    input_.mouse_pos_ = {origin.x + cell.x * kCellSize + 8, origin.y + cell.y * kCellSize + 8};
    input_.mouse_moved_ = true;
    input_.mouse_pressed_.insert(SDL_BUTTON_LEFT);
    return Tick(screen);
  }

  // Frames until the screen is in `state`; false when it never gets there.
  bool TickUntil(GameScreen& screen, State state) {
    for (int frame = 0; frame < 2000; ++frame) {
      if (!Tick(screen)) return false;
      if (screen.state() == state) return true;
    }
    return false;
  }

  // The moves that solve the board on the screen now.
  static std::vector<Direction> Solution(const GameScreen& screen) {
    return SolveBoard(screen.garden(), kSolverBudget, 0);
  }

  // After a level is solved: the save names the next level with the counters
  // so far, except after the last, whose record names no level a run can
  // continue at.
  void ExpectSavedAfter(const GameScreen& screen, int level) {
    const std::optional<Progress> saved = Progress::FromStorage();
    if (level == GameScreen::kLevelCount) {
      EXPECT_FALSE(saved.has_value());
      EXPECT_NE(ReadFile(prefs_.PrefFolder() / "suspend.lvl").find("level: 16"), std::string::npos);
      return;
    }
    ASSERT_TRUE(saved.has_value()) << "level " << level;
    EXPECT_EQ(saved->seed, static_cast<std::uint32_t>(kRunSeed));
    EXPECT_EQ(saved->level, level + 1);
    EXPECT_EQ(saved->moves, screen.game_state().moves);
  }

  // From the last outro to the win screen; the saved run is gone.
  void ExpectWon(GameScreen& screen) {
    ASSERT_TRUE(TickUntil(screen, State::GameWon));
    EXPECT_FALSE(Tick(screen));
    std::unique_ptr<gam::Screen> next(screen.NextScreen());
    EXPECT_NE(dynamic_cast<WinScreen*>(next.get()), nullptr);
    EXPECT_FALSE(Progress::FromStorage().has_value());
    EXPECT_EQ(ReadFile(prefs_.PrefFolder() / "suspend.lvl").find("seed"), std::string::npos);
  }

  int playing_frames_ = 0;
};

TEST_F(GameScreenRunTest, NewRunPlayedWithKeysFromLevelOneToTheWinScreen) {
  GameScreen screen(StateWith(ControlsValue::Direct, kEngineSeed));
  ASSERT_EQ(screen.seed(), kRunSeed);
  int moves = 0;
  for (int level = 1; level <= GameScreen::kLevelCount; ++level) {
    ASSERT_TRUE(TickUntil(screen, State::Playing)) << "level " << level;
    ASSERT_EQ(screen.garden().level(), level);
    const std::vector<Direction> solution = Solution(screen);
    ASSERT_FALSE(solution.empty()) << "level " << level;
    for (Direction d : solution) {
      ASSERT_EQ(screen.state(), State::Playing) << "level " << level;
      Key(screen, KeyFor(d));
    }
    moves += static_cast<int>(solution.size());
    ASSERT_TRUE(TickUntil(screen, State::LevelSolved)) << "level " << level;
    EXPECT_TRUE(screen.garden().Solved());
    EXPECT_EQ(screen.game_state().moves, moves);
    ExpectSavedAfter(screen, level);
    Key(screen, Button::A);
    ASSERT_EQ(screen.state(), State::LevelOutro);
  }
  ExpectWon(screen);

  // The solver never moves a veggie straight back and never breaks a group.
  const GameState& state = screen.game_state();
  EXPECT_EQ(state.moves, moves);
  EXPECT_EQ(state.bonks, 0);
  EXPECT_EQ(state.waffles, 0);
  EXPECT_EQ(state.breaks, 0);
  // The clock ran in the frames of play alone; sixty-fourths add up exactly.
  EXPECT_EQ(screen.run_time(), playing_frames_ * kFrame);
  EXPECT_EQ(state.time, screen.run_time());
}

TEST_F(GameScreenRunTest, ContinuedRunPlayedWithLineSlidesFromLevelThirteenToTheWinScreen) {
  // The title has written the saved time and counters into the state.
  GameState saved = StateWith(ControlsValue::Cursor);
  saved.time = 600.5;
  saved.moves = 900;
  saved.bonks = 3;
  saved.waffles = 2;
  saved.breaks = 1;
  GameScreen screen(saved, SavedRun(static_cast<std::uint32_t>(kRunSeed), 13));
  ASSERT_EQ(screen.state(), State::ResumeFadeIn);

  int moves = 0;
  int clicks = 0;
  for (int level = 13; level <= GameScreen::kLevelCount; ++level) {
    ASSERT_TRUE(TickUntil(screen, State::Playing)) << "level " << level;
    ASSERT_EQ(screen.garden().level(), level);
    const std::vector<Direction> solution = Solution(screen);
    ASSERT_FALSE(solution.empty()) << "level " << level;
    for (LineSlide slide : AsLineSlides(solution)) {
      ASSERT_EQ(screen.state(), State::Playing) << "level " << level;
      ClickCell(screen, SlideCell(screen.garden(), slide));
      ++clicks;
    }
    moves += static_cast<int>(solution.size());
    ASSERT_TRUE(TickUntil(screen, State::LevelSolved)) << "level " << level;
    EXPECT_EQ(screen.game_state().moves, saved.moves + moves);
    ExpectSavedAfter(screen, level);
    ClickCell(screen, {0, 0});
    ASSERT_EQ(screen.state(), State::LevelOutro);
  }
  ExpectWon(screen);

  // Each click slid a whole line, and every veggie it moved counts.
  EXPECT_LT(clicks, moves);
  const GameState& state = screen.game_state();
  EXPECT_EQ(state.moves, saved.moves + moves);
  EXPECT_EQ(state.bonks, saved.bonks);
  EXPECT_EQ(state.waffles, saved.waffles);
  EXPECT_EQ(state.breaks, saved.breaks);
  EXPECT_EQ(screen.run_time(), saved.time + playing_frames_ * kFrame);
  EXPECT_EQ(state.time, screen.run_time());
}

}  // namespace
}  // namespace brindlow::test
