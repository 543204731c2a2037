/*
 * Turns each frame's button presses and mouse events into game actions, chosen by the screen state
 * (playing, paused or solved) and by the controls option. In Direct mode a direction slides the
 * board that way, and in Reversed mode it slides the opposite way. In Cursor mode a direction
 * moves a cursor, and A or a click slides the tile under it. Each move path raises counters in
 * game_state_ through AddSaturating and plays a sound. Bonks, waffles and breaks also save
 * progress the moment their counter first leaves zero. A waffle is a move opposite to the previous
 * one, tracked through last_direction_ and has_last_direction_.
 */
#include <limits>

#include "screens/feedback.h"
#include "screens/game_screen.h"

namespace brindlow {
namespace {

// Counters stop at the largest int instead of overflowing: a damaged saved
// run can bring in any value.
void AddSaturating(int& counter, int amount) {
  // The test compares with max - amount so that the check itself cannot overflow: a counter of
  // 2147483646 plus 5 is above max - 5, so it stops at 2147483647.
  if (amount > 0 && counter > std::numeric_limits<int>::max() - amount) {
    counter = std::numeric_limits<int>::max();
  } else {
    counter += amount;
  }
}

}  // namespace

void GameScreen::HandleInput(gam::Input& input, gam::Audio& audio) {
  // Each handler sees the state the previous one left.
  using Button = gam::Input::Button;
  // Only buttons pressed this frame count, so a held button fires once.
  auto pressed = [&input](Button button) { return input.pressed_.count(button) > 0; };
  // Pressing B and Start in one frame while playing pauses the game on B, and then Start runs the
  // selected pause menu entry.
  if (pressed(Button::Left)) HandleLeft(input, audio);
  if (pressed(Button::Right)) HandleRight(input, audio);
  if (pressed(Button::Up)) HandleUp(input, audio);
  if (pressed(Button::Down)) HandleDown(input, audio);
  if (pressed(Button::A)) HandleA(input, audio);
  if (pressed(Button::B)) HandleB(input, audio);
  if (pressed(Button::Start)) HandleStart(input, audio);
  if (input.mouse_moved_) HandleMouseMove(input.mouse_pos_);
  if (input.mouse_pressed_.count(SDL_BUTTON_LEFT) > 0) HandleMouseClick(input, audio);
}

void GameScreen::HandleLeft(gam::Input& input, gam::Audio& audio) {
  HandleDirection(input, audio, Direction::Left);
}

void GameScreen::HandleRight(gam::Input& input, gam::Audio& audio) {
  HandleDirection(input, audio, Direction::Right);
}

void GameScreen::HandleUp(gam::Input& input, gam::Audio& audio) {
  HandleDirection(input, audio, Direction::Up);
}

void GameScreen::HandleDown(gam::Input& input, gam::Audio& audio) {
  HandleDirection(input, audio, Direction::Down);
}

void GameScreen::HandleDirection(gam::Input& input, gam::Audio& audio, Direction pressed) {
  // In the pause menu only Up and Down step the selection; Left and Right do nothing.
  if (state_ == State::Paused) {
    if (pressed == Direction::Up) MoveMenuCursorUp(input, audio);
    if (pressed == Direction::Down) MoveMenuCursorDown(input, audio);
    return;
  }
  if (state_ != State::Playing) return;
  switch (game_state_.options.controls.value_) {
    case ControlsValue::Direct:
      Move(input, audio, pressed);
      break;
    case ControlsValue::Reversed:
      // The empty cell travels the pressed way, so the veggie goes the other.
      Move(input, audio, Opposite(pressed));
      break;
    case ControlsValue::Cursor:
      MoveCursor(input, audio, pressed);
      break;
  }
}

void GameScreen::HandleA(gam::Input& input, gam::Audio& audio) {
  switch (state_) {
    case State::Playing:
      // In Direct and Reversed modes A does nothing while playing, since the directions already
      // slide the tiles.
      if (game_state_.options.controls.value_ == ControlsValue::Cursor) {
        SlideTileAtCursor(input, audio);
      }
      break;
    case State::Paused:
      ExitPauseMenu(audio);
      break;
    case State::LevelSolved:
      NextLevel();
      break;
    default:
      break;
  }
}

void GameScreen::HandleB(gam::Input& /*input*/, gam::Audio& audio) {
  switch (state_) {
    case State::Playing:
      PauseGame(audio);
      break;
    case State::Paused:
      ResumeGame(audio);
      break;
    case State::LevelSolved:
      NextLevel();
      break;
    default:
      break;
  }
}

// Start differs from B only while paused: B resumes, while Start runs the selected entry.
void GameScreen::HandleStart(gam::Input& /*input*/, gam::Audio& audio) {
  switch (state_) {
    case State::Playing:
      PauseGame(audio);
      break;
    case State::Paused:
      ExitPauseMenu(audio);
      break;
    case State::LevelSolved:
      NextLevel();
      break;
    default:
      break;
  }
}

void GameScreen::HandleMouseMove(gam::Input::Pos pos) {
  if (state_ == State::Playing && game_state_.options.controls.value_ == ControlsValue::Cursor) {
    SetCursorToMousePosIfValid(pos);
    // Set even when the pointer is off the board and the cursor stays where it was.
    has_moved_ = true;
  } else if (state_ == State::Paused) {
    const int index = pause_menu_.IndexForPos(pos);
    // Only a different row starts a glide, so hovering over the selected entry leaves its pointer
    // glide running.
    if (index >= 0 && index != pause_menu_.selection) pause_menu_.SetSelection(index);
  }
}

void GameScreen::HandleMouseClick(gam::Input& input, gam::Audio& audio) {
  const gam::Input::Pos pos = input.mouse_pos_;
  switch (state_) {
    case State::Paused:
      // The entry under the pointer, whatever the keys selected since the
      // mouse last moved.
      pause_menu_.Click(pos, audio);
      break;
    case State::LevelSolved:
      NextLevel();
      break;
    case State::Playing:
      // A click acts on the board only in Cursor mode, and a click off the board does nothing, not
      // even a bonk.
      if (game_state_.options.controls.value_ != ControlsValue::Cursor) break;
      if (!GetTileAtMousePos(pos)) break;
      // The slide starts at the cell clicked, even when keys moved the cursor
      // away since the mouse last moved.
      SetCursorToMousePosIfValid(pos);
      SlideTileAtCursor(input, audio);
      has_slid_ = true;
      break;
    default:
      break;
  }
}

void GameScreen::Move(gam::Input& input, gam::Audio& audio, Direction direction) {
  const Garden::MoveResult result = garden_.Move(direction, true);
  // A blocked move bonks and counts no move.
  if (!result.moved) {
    Bonk(input, audio);
    return;
  }
  if (result.broke) Broken(audio, 1);
  AddSaturating(game_state_.moves, 1);
  has_moved_ = true;
  has_slid_ = true;
  CheckForWaffle(audio, direction);
}

void GameScreen::MoveCursor(gam::Input& input, gam::Audio& audio, Direction direction) {
  // Bonks when the cursor cannot move that way, yet has_moved_ is set either way.
  if (!garden_.cursor().Move(direction)) Bonk(input, audio);
  has_moved_ = true;
}

void GameScreen::SlideTileAtCursor(gam::Input& input, gam::Audio& audio) {
  const std::optional<Garden::SlideResult> result = garden_.SlideTileAtCursor();
  // An empty result means nothing could slide at the cursor.
  if (!result) {
    Bonk(input, audio);
    return;
  }
  AddSaturating(game_state_.moves, result->moves);
  has_slid_ = true;
  if (result->breaks > 0) Broken(audio, result->breaks);
  // A slide of zero moves adds nothing and skips the waffle check, so last_direction_ keeps the
  // previous move.
  if (result->moves != 0) CheckForWaffle(audio, result->direction);
}

void GameScreen::MoveMenuCursorUp(gam::Input& input, gam::Audio& audio) {
  StepMenu(pause_menu_, -1, input, audio, misc_rng_);
}

void GameScreen::MoveMenuCursorDown(gam::Input& input, gam::Audio& audio) {
  StepMenu(pause_menu_, +1, input, audio, misc_rng_);
}

void GameScreen::ExitPauseMenu(gam::Audio& audio) { pause_menu_.Activate(audio); }

void GameScreen::Bonk(gam::Input& input, gam::Audio& audio) {
  // The check happens before the increment, so only the step from 0 to 1 saves.
  const bool first = game_state_.bonks == 0;
  AddSaturating(game_state_.bonks, 1);
  audio.PlaySample("bump.wav");
  input.Rumble(0.3, 0.25);
  if (first) SaveProgress();
}

void GameScreen::AddWaffle(gam::Audio& audio) {
  const bool first = game_state_.waffles == 0;
  AddSaturating(game_state_.waffles, 1);
  audio.PlaySample("waffle.wav");
  if (first) SaveProgress();
}

void GameScreen::Broken(gam::Audio& audio, int count) {
  const bool first = game_state_.breaks == 0;
  AddSaturating(game_state_.breaks, count);
  audio.PlaySample("break.wav");
  if (first) SaveProgress();
}

void GameScreen::CheckForWaffle(gam::Audio& audio, Direction direction) {
  // Left then Right gives a waffle, and Left then Left gives a woosh. The direction is stored
  // either way, so Left, Right, Left gives two waffles.
  if (has_last_direction_ && direction == Opposite(last_direction_)) {
    AddWaffle(audio);
  } else {
    PlayWoosh(audio, misc_rng_);
  }
  last_direction_ = direction;
  has_last_direction_ = true;
}

void GameScreen::SaveProgress() {
  // The clock is copied into the state before the progress record is built from it.
  game_state_.time = time_;
  // A solved board is saved as the start of the next level.
  const int level = garden_.level() + (garden_.Solved() ? 1 : 0);
  Progress::FromGameState(game_state_, static_cast<std::uint32_t>(seed_), level).SaveToStorage();
}

Point GameScreen::GetGardenPos() const {
  // A board 5 wide and 4 high gives an origin of (112, 112).
  return {(19 - garden_.width()) * 8, (18 - garden_.height()) * 8};
}

std::optional<Point> GameScreen::GetTileAtMousePos(gam::Input::Pos pos) const {
  const Point origin = GetGardenPos();
  return GardenRenderer::CellAt(garden_, origin.x, origin.y, {pos.x, pos.y});
}

void GameScreen::SetCursorToMousePosIfValid(gam::Input::Pos pos) {
  const std::optional<Point> cell = GetTileAtMousePos(pos);
  if (!cell) return;
  BoardCursor& cursor = garden_.cursor();
  // Row-major index: cell (2, 1) on a cursor 5 wide gives index 7.
  cursor.set_index(cell->x + cell->y * cursor.width());
}

}  // namespace brindlow
