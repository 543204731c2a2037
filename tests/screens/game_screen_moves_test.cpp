/*
 * Plays the play screen through scripted input in the direct, reversed and cursor control modes
 * and checks its counters (moves, bonks, waffles, breaks), its hint flags and when it writes
 * suspend.lvl into the temporary preference folder. Expected boards come from applying the same
 * Garden calls to a copy and comparing with SameCells; move sequences come from FirstWay, from the
 * breadth-first PathToBreakup or from the solver. The cursor tests turn board cells into pointer
 * positions through GetGardenPos and a 16-pixel grid. The last tests check the pause menu's keys
 * and clicks, and how counters and the run clock from a damaged save are kept within what the save
 * can hold.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "screens/game_screen.h"
#include "tests/screens/game_screen_fixture.h"

namespace brindlow::test {
namespace {

// This order decides which way FirstWay picks and the order PathToBreakup tries moves in.
constexpr Direction kDirections[] = {Direction::Left, Direction::Right, Direction::Up,
                                     Direction::Down};

// The key that moves a veggie `veggie_way` in a control mode.
Button KeyForVeggie(ControlsValue mode, Direction veggie_way) {
  // In the reversed mode a key moves a veggie the opposite way, so the key for a veggie going Left
  // is the key for Right.
  return KeyFor(mode == ControlsValue::Reversed ? Opposite(veggie_way) : veggie_way);
}

// Returns the first way, in kDirections order, whose CanMove equals `can_move`; passing false
// finds a blocked way, and nullopt means no way matches.
std::optional<Direction> FirstWay(const Garden& garden, bool can_move) {
  for (Direction d : kDirections) {
    if (garden.CanMove(d) == can_move) return d;
  }
  return std::nullopt;
}

// The shortest way of moves from `start` to a move that breaks a group,
// passing no solved board; breaking move last.
std::vector<Direction> PathToBreakup(const Garden& start) {
  // Breadth-first search over board states, so the first breaking move found ends a shortest path;
  // an empty result means no breakup is reachable.
  std::deque<std::pair<Garden, std::vector<Direction>>> open;
  std::unordered_set<Garden, Garden::StateHash, Garden::StateCompare> seen;
  open.emplace_back(start, std::vector<Direction>{});
  seen.insert(start);
  while (!open.empty()) {
    auto [garden, path] = std::move(open.front());
    open.pop_front();
    for (Direction d : kDirections) {
      Garden next = garden;
      // A copy is moved so `garden` stays the same for the other three ways.
      const Garden::MoveResult result = next.Move(d, false);
      if (!result.moved) continue;
      std::vector<Direction> longer = path;
      longer.push_back(d);
      // The break is tested before `seen`, so a breaking move into a state already visited still
      // ends the search.
      if (result.broke) return longer;
      // Solved boards are not searched past, since on the screen they would leave Playing before
      // the break.
      if (next.Solved() || !seen.insert(next).second) continue;
      open.emplace_back(std::move(next), std::move(longer));
    }
  }
  return {};
}

class GameScreenMovesTest : public GameScreenTest {
 protected:
  std::unique_ptr<GameScreen> Playing(ControlsValue mode) {
    auto screen = std::make_unique<GameScreen>(StateWith(mode));
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_GT(RunUntil(*screen, State::Playing), 0);
    return screen;
  }

  bool Saved() const { return std::filesystem::exists(SaveFile()); }
  void ForgetSave() const { std::filesystem::remove(SaveFile()); }
  // The run is saved to suspend.lvl in the temporary preference folder that prefs_ holds.
  std::filesystem::path SaveFile() const { return prefs_.PrefFolder() / "suspend.lvl"; }
};

// --- Veggie moves in the direct and reversed modes ---------------------------

class VeggieModeTest : public GameScreenMovesTest,
                       public testing::WithParamInterface<ControlsValue> {};

TEST_P(VeggieModeTest, MoveCountsAndRefusedMoveBonksAndSavesOnce) {
  const ControlsValue mode = GetParam();
  auto screen = Playing(mode);
  const std::optional<Direction> way = FirstWay(screen->garden(), true);
  ASSERT_TRUE(way);
  Garden expected = screen->garden();
  // The same move applied to a copy gives the board the screen should show after the key.
  expected.Move(*way, false);
  Press(*screen, KeyForVeggie(mode, *way));
  EXPECT_TRUE(SameCells(screen->garden(), expected));
  EXPECT_EQ(screen->game_state().moves, 1);
  EXPECT_TRUE(screen->has_moved());
  EXPECT_TRUE(screen->has_slid());
  // A plain move writes no save.
  EXPECT_FALSE(Saved());

  const std::optional<Direction> blocked = FirstWay(screen->garden(), false);
  ASSERT_TRUE(blocked);
  Press(*screen, KeyForVeggie(mode, *blocked));
  EXPECT_TRUE(SameCells(screen->garden(), expected));
  EXPECT_EQ(screen->game_state().moves, 1);
  // The refused move leaves the board and move count alone and counts a bonk.
  EXPECT_EQ(screen->game_state().bonks, 1);
  const std::optional<Progress> saved = Progress::FromStorage();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->bonks, 1);
  EXPECT_EQ(saved->moves, 1);
  EXPECT_EQ(saved->level, 1);
  // The first bonk writes the whole run: counters, level 1 and the screen's seed.
  EXPECT_EQ(saved->seed, static_cast<std::uint32_t>(screen->seed()));

  // Only the first bonk of the run writes.
  ForgetSave();
  Press(*screen, KeyForVeggie(mode, *blocked));
  EXPECT_EQ(screen->game_state().bonks, 2);
  EXPECT_FALSE(Saved());
}

TEST_P(VeggieModeTest, MovingStraightBackIsAWaffleEveryTime) {
  const ControlsValue mode = GetParam();
  auto screen = Playing(mode);
  const Direction way = *FirstWay(screen->garden(), true);
  Press(*screen, KeyForVeggie(mode, way));
  EXPECT_EQ(screen->game_state().waffles, 0);
  // Moving straight back undoes the last move, which counts as a waffle.
  Press(*screen, KeyForVeggie(mode, Opposite(way)));
  EXPECT_EQ(screen->game_state().waffles, 1);
  // The first waffle writes a save; it is removed so the next one can be caught.
  ASSERT_TRUE(Saved());
  ForgetSave();
  // Going forward again also undoes the move before, so it is a second waffle after three moves.
  Press(*screen, KeyForVeggie(mode, way));
  EXPECT_EQ(screen->game_state().moves, 3);
  EXPECT_EQ(screen->game_state().waffles, 2);
  EXPECT_FALSE(Saved());  // only the first waffle writes
}

TEST_P(VeggieModeTest, BreakingAGroupCountsABreakupAndSavesOnce) {
  const ControlsValue mode = GetParam();
  auto screen = Playing(mode);
  const std::vector<Direction> path = PathToBreakup(screen->garden());
  ASSERT_FALSE(path.empty());
  // Every move on the path is a real move, and only the last one breaks a group.
  for (Direction d : path) Press(*screen, KeyForVeggie(mode, d));
  EXPECT_EQ(screen->game_state().breaks, 1);
  EXPECT_EQ(screen->game_state().moves, static_cast<int>(path.size()));
  const std::optional<Progress> saved = Progress::FromStorage();
  ASSERT_TRUE(saved);
  // The breakup is written to the save.
  EXPECT_EQ(saved->breaks, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, VeggieModeTest,
                         testing::Values(ControlsValue::Direct, ControlsValue::Reversed));

TEST_F(GameScreenMovesTest, ReversedLeftMovesTheVeggieRight) {
  auto screen = Playing(ControlsValue::Reversed);
  // Walk the empty cell until a veggie stands to its left.
  while (!screen->garden().CanMove(Direction::Right)) {
    Press(*screen, KeyFor(*FirstWay(screen->garden(), true)));
  }
  Garden expected = screen->garden();
  expected.Move(Direction::Right, false);
  const int moves = screen->game_state().moves;
  // Left in the reversed mode moves the veggie right, into the empty cell.
  Press(*screen, Button::Left);
  EXPECT_TRUE(SameCells(screen->garden(), expected));
  EXPECT_EQ(screen->game_state().moves, moves + 1);
}

// --- The cursor mode -------------------------------------------------------------

// The cell (column, row) of a board index.
Point CellOf(const Garden& garden, int index) {
  // Row-major: index 7 on a board 3 wide is column 1, row 2.
  return {index % garden.width(), index / garden.width()};
}

// The middle of a cell on the screen.
gam::Input::Pos PixelOf(const GameScreen& screen, Point cell) {
  const Point origin = screen.GetGardenPos();
  // Cells are 16 pixels square, so +8 is the middle: cell (2, 1) lies at origin + (40, 24).
  return {origin.x + cell.x * 16 + 8, origin.y + cell.y * 16 + 8};
}

// The farthest cell in line with the empty cell (no stones on level 1), and
// how many veggies lie between.
std::pair<Point, int> FarInLine(const Garden& garden) {
  const Point empty = CellOf(garden, garden.EmptyIndex());
  // The two ends of the row and of the column through the empty cell.
  const Point ends[] = {
      {0, empty.y}, {garden.width() - 1, empty.y}, {empty.x, 0}, {empty.x, garden.height() - 1}};
  std::pair<Point, int> best{empty, 0};
  for (Point end : ends) {
    // On a board without stones every cell between is a veggie, so the distance is the number of
    // veggies a slide moves; on ties the first end found is kept.
    const int distance = std::abs(end.x - empty.x) + std::abs(end.y - empty.y);
    if (distance > best.second) best = {end, distance};
  }
  return best;
}

// In the cursor mode keys move the cursor, not veggies.
TEST_F(GameScreenMovesTest, CursorStepsAreNoMovesAndTheEdgeBonks) {
  auto screen = Playing(ControlsValue::Cursor);
  EXPECT_FALSE(screen->has_moved());
  const int start = screen->garden().cursor().index();
  // The cursor goes left unless it is in column 0.
  const Direction way = CellOf(screen->garden(), start).x > 0 ? Direction::Left : Direction::Right;
  Press(*screen, KeyFor(way));
  EXPECT_NE(screen->garden().cursor().index(), start);
  EXPECT_TRUE(screen->has_moved());
  // A cursor step counts as motion but is not a slide, a move or a bonk.
  EXPECT_FALSE(screen->has_slid());
  EXPECT_EQ(screen->game_state().moves, 0);
  EXPECT_EQ(screen->game_state().bonks, 0);
  // The board is three rows tall, so three Up presses reach row 0 from any row and at least one
  // runs into the edge: from row 2, two steps and one bonk.
  for (int i = 0; i < 3; ++i) Press(*screen, KeyFor(Direction::Up));
  EXPECT_EQ(CellOf(screen->garden(), screen->garden().cursor().index()).y, 0);
  EXPECT_GE(screen->game_state().bonks, 1);
  // That bonk writes the save.
  EXPECT_TRUE(Saved());
}

TEST_F(GameScreenMovesTest, LineSlideCountsEveryVeggieItMoves) {
  auto screen = Playing(ControlsValue::Cursor);
  // A on the empty cell itself: nothing at all.
  Press(*screen, Button::A);
  EXPECT_EQ(screen->game_state().moves, 0);
  EXPECT_EQ(screen->game_state().bonks, 0);

  const auto [target, distance] = FarInLine(screen->garden());
  // Moving the pointer over a cell moves the cursor there.
  MoveMouse(*screen, PixelOf(*screen, target).x, PixelOf(*screen, target).y);
  EXPECT_EQ(CellOf(screen->garden(), screen->garden().cursor().index()), target);
  Garden expected = screen->garden();
  // SlideTileAtCursor on a copy gives the board and the counts the A press should give.
  const std::optional<Garden::SlideResult> slide = expected.SlideTileAtCursor();
  ASSERT_TRUE(slide);
  // Every veggie the line slide moves counts as one move.
  ASSERT_EQ(slide->moves, distance);
  Press(*screen, Button::A);
  EXPECT_TRUE(SameCells(screen->garden(), expected));
  EXPECT_EQ(screen->game_state().moves, distance);
  EXPECT_EQ(screen->game_state().breaks, slide->breaks);
  EXPECT_TRUE(screen->has_slid());
}

TEST_F(GameScreenMovesTest, SlideOutOfLineBonks) {
  auto screen = Playing(ControlsValue::Cursor);
  const Point empty = CellOf(screen->garden(), screen->garden().EmptyIndex());
  // On the 3 by 3 board this cell differs from the empty cell in both column and row: empty at (2,
  // 0) gives (0, 1).
  const Point off_line{(empty.x + 1) % 3, (empty.y + 1) % 3};
  MoveMouse(*screen, PixelOf(*screen, off_line).x, PixelOf(*screen, off_line).y);
  Press(*screen, Button::A);
  EXPECT_EQ(screen->game_state().bonks, 1);
  EXPECT_EQ(screen->game_state().moves, 0);
  EXPECT_FALSE(screen->has_slid());  // a refused A leaves the slide hint
}

TEST_F(GameScreenMovesTest, ClickSlidesAtTheCellClickedWhateverKeysDidSince) {
  auto screen = Playing(ControlsValue::Cursor);
  const auto [target, distance] = FarInLine(screen->garden());
  const gam::Input::Pos at = PixelOf(*screen, target);
  MoveMouse(*screen, at.x, at.y);
  // Keys take the cursor elsewhere; the pointer stays.
  Press(*screen, KeyFor(target.y > 0 ? Direction::Up : Direction::Down));
  ASSERT_NE(CellOf(screen->garden(), screen->garden().cursor().index()), target);
  Garden expected = screen->garden();
  // The expected slide is made at the clicked cell, not where the keys left the cursor.
  expected.cursor().set_index(target.x + target.y * expected.width());
  ASSERT_TRUE(expected.SlideTileAtCursor());
  Click(*screen, at.x, at.y);
  EXPECT_TRUE(SameCells(screen->garden(), expected));
  EXPECT_EQ(screen->game_state().moves, distance);
  EXPECT_TRUE(screen->has_slid());
}

TEST_F(GameScreenMovesTest, MouseOffTheCellsMovesNoCursorAndClicksNothing) {
  auto screen = Playing(ControlsValue::Cursor);
  const int cursor = screen->garden().cursor().index();
  const Point origin = screen->GetGardenPos();
  // The dirt frame just outside the board, then the hills.
  for (gam::Input::Pos pos :
       {gam::Input::Pos{origin.x - 1, origin.y + 8}, gam::Input::Pos{origin.x + 8, origin.y + 48},
        gam::Input::Pos{5, 5}}) {
    MoveMouse(*screen, pos.x, pos.y);
    Click(*screen, pos.x, pos.y);
    EXPECT_EQ(screen->garden().cursor().index(), cursor);
  }
  // has_moved is set although the cursor never moved.
  EXPECT_TRUE(screen->has_moved());  // any motion while playing
  EXPECT_FALSE(screen->has_slid());
  EXPECT_EQ(screen->game_state().moves, 0);
  EXPECT_EQ(screen->game_state().bonks, 0);
}

// --- The pause menu ------------------------------------------------------------

TEST_F(GameScreenMovesTest, PauseMenuRunsTheEntryClickedAndStopsAtItsEnds) {
  auto screen = Playing(ControlsValue::Direct);
  Press(*screen, Button::Start);
  // Menu entries are 16-pixel rows from y 120: y 140 falls in the second row, "Options".
  Press(*screen, Button::Up);  // refused on "Resume": a bump, no bonk
  EXPECT_EQ(screen->pause_menu().selection, 0);
  EXPECT_EQ(screen->game_state().bonks, 0);
  // The pointer over "Options" selects it without running it.
  MoveMouse(*screen, 140, 140);
  EXPECT_EQ(screen->pause_menu().selection, 1);
  EXPECT_EQ(screen->state(), State::Paused);
  // y 180 is below the three rows that end at y 168.
  MoveMouse(*screen, 140, 180);  // under the menu: the selection stays
  EXPECT_EQ(screen->pause_menu().selection, 1);
  Press(*screen, Button::Down);
  Press(*screen, Button::Down);  // refused on "Quit"
  EXPECT_EQ(screen->pause_menu().selection, 2);
  // A click on "Options" opens the options, not the "Quit" the keys chose.
  Click(*screen, 140, 140);
  // The click runs the entry under the pointer, whatever the keys selected.
  EXPECT_EQ(screen->state(), State::OptionsOpening);
}

TEST_F(GameScreenMovesTest, ClickBesideThePauseMenuDoesNothing) {
  auto screen = Playing(ControlsValue::Cursor);
  // B opens the pause menu here, in the cursor mode.
  Press(*screen, Button::B);
  for (gam::Input::Pos pos :
       {gam::Input::Pos{120, 124}, gam::Input::Pos{140, 170}, gam::Input::Pos{200, 124}}) {
    Click(*screen, pos.x, pos.y);
    EXPECT_EQ(screen->state(), State::Paused);
  }
}

// --- Damaged saved runs -----------------------------------------------------------

TEST_F(GameScreenMovesTest, CountersFromADamagedSaveStopAtTheLargestInt) {
  GameState state = StateWith(ControlsValue::Direct);
  // Counters as large as int allows, as a damaged save might hold.
  state.moves = state.bonks = state.waffles = state.breaks = INT_MAX;
  GameScreen screen(state, SavedRun(9, 1));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  // A bonk, a move and a move straight back (a waffle) each would push a counter past INT_MAX.
  Press(screen, KeyFor(*FirstWay(screen.garden(), false)));
  const Direction way = *FirstWay(screen.garden(), true);
  Press(screen, KeyFor(way));
  Press(screen, KeyFor(Opposite(way)));
  EXPECT_EQ(screen.game_state().moves, INT_MAX);
  EXPECT_EQ(screen.game_state().bonks, INT_MAX);
  EXPECT_EQ(screen.game_state().waffles, INT_MAX);
}

struct TimeCase {
  // The time read from the save and the run clock the screen should start with.
  double saved;
  double clock;
};

class DamagedTimeTest : public GameScreenMovesTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(DamagedTimeTest, RunClockStaysWithinWhatTheSaveCanHold) {
  GameState state = StateWith(ControlsValue::Direct);
  state.time = GetParam().saved;
  GameScreen screen(state, SavedRun(4, 2));
  // The clock is clamped when the screen is built, before any frame.
  EXPECT_EQ(screen.run_time(), GetParam().clock);
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  Frame(screen, kLongFrame);
  EXPECT_GE(screen.run_time(), 0.0);
  EXPECT_LE(screen.run_time(), GameScreen::kMaxRunTime);
  // A refused move is the run's first bonk, which writes the save checked below.
  Press(screen, KeyFor(*FirstWay(screen.garden(), false)));  // a save
  const std::optional<Progress> saved = Progress::FromStorage();
  ASSERT_TRUE(saved);
  EXPECT_GE(saved->time, 0);
}

INSTANTIATE_TEST_SUITE_P(Times, DamagedTimeTest,
                         testing::Values(TimeCase{-5.0, 0.0}, TimeCase{std::nan(""), 0.0},
                                         TimeCase{std::numeric_limits<double>::infinity(),
                                                  GameScreen::kMaxRunTime},
                                         TimeCase{1e300, GameScreen::kMaxRunTime},
                                         TimeCase{GameScreen::kMaxRunTime, GameScreen::kMaxRunTime},
                                         TimeCase{61.5, 61.5}));

}  // namespace
}  // namespace brindlow::test
