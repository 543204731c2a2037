/*
 * Runs the worm's scripted lesson. The constructor builds a fixed garden and a list of steps, each
 * pairing a line with a check closure bound to this screen. Update moves through sliding in,
 * interactive play and leaving. In play, A or a left click reaches HandleA, which finishes the
 * worm's line or runs the current check and advances on success. Tiles are slid only by Slide,
 * which the checks call at the cells the script names.
 */
#include "screens/tutorial_screen.h"

#include <cmath>
#include <utility>

#include "screens/feedback.h"
#include "screens/title_screen.h"
#include "state/options.h"

namespace brindlow {

namespace {

// The lesson's board: carrots and tomatoes in two blocks, a stone that pins
// the bottom-left carrot, and eggplants on the right.
constexpr std::string_view kBoard = "AAB:AAB:X C:ABC";

// The lesson always shows the cursor mode with its move indicators, whatever
// the player chose.
Options LessonOptions() {
  Options options;
  options.controls = Controls{ControlsValue::Cursor};
  options.display = Display{DisplayValue::Windowed};
  options.timer = BoolOption{false};
  options.indicator = BoolOption{true};
  options.music = VolumeOption{10};
  options.sounds = VolumeOption{10};
  return options;
}

}  // namespace

// FromString's result is dereferenced, so kBoard must parse. worm_ takes rng_'s first draw, which
// works because rng_ is declared, and so built, before worm_.
TutorialScreen::TutorialScreen(GameState game_state, unsigned int seed)
    : game_state_(std::move(game_state)),
      garden_(*Garden::FromString(kBoard)),
      rng_(seed),
      worm_(static_cast<std::uint32_t>(rng_())),
      default_step_{"That's all for me.\nPress escape to go\nback to the main\nmenu and play.",
                    [](gam::Audio&) { return false; }} {
  // Cells are (column, row) on the 3-wide board; CheckCursor(1, 3) names the bottom row's B, the
  // tomato the line asks for.
  steps_ = {
      {"Hullo! I'm a talking\nworm. I will teach\nyou how to play.", AlwaysPass()},
      {"Use the arrows or\nWASD to move the\ncursor to the tomato\nin the bottom row of\nthe "
       "garden.",
       CheckCursor(1, 3)},
      {"Press space to slide\nthe tomato up into\nthe empty space.", CheckCursorAndSlide(1, 3)},
      {"See that carrot in\nthe corner? The rock\nabove it won't budge\nso it's stuck "
       "there.\nWe'll have to move\nthe eggplant.",
       CheckCursorAndSlide(2, 3)},
      {"Uh oh! The eggplants\ngot separated! But\nwe are trying to put\nthe groups "
       "together.\nLet's make sure we\nkeep them together.",
       CheckCursorAndSlide(2, 2)},
      {"Now we can get all\nthe tomatoes in a\ngroup, too!", CheckCursorAndSlide(1, 2)},
      {"All that's left to\ndo are the carrots.\nYou can slide more\nthan one at a time.",
       CheckCursorAndSlide(1, 0)},
      {"We have to move the\nother veggies out of\nour way first.", MultiStageSlide()},
      {"Now this carrot in\nthe corner can come\njoin its friends!", CheckCursorAndSlide(0, 3)},
      {"We did it! Get out\nthere and organize\nthose gardens!", AlwaysPass()},
      {"If you want to go\nreally fast, you can\nchange the control\nmode in options.",
       AlwaysPass()},
  };
  // The screen rises from 256 pixels down, and the worm starts the first line only when Update
  // sees the slide finish.
  slide_.Start({0, 256}, {0, 0});
}

TutorialScreen::~TutorialScreen() = default;

const TutorialScreen::Step& TutorialScreen::CurrentStep() const {
  // The closing line's check always fails, so step_ never passes steps_.size() and that line stays
  // current.
  return step_ < steps_.size() ? steps_[step_] : default_step_;
}

bool TutorialScreen::Update(gam::Input& input, gam::Audio& audio, double dt) {
  // These clocks run in every state, so the worm talks and the heading bobs while the screen
  // slides.
  time_ += dt;
  slide_.time += dt;
  worm_.Update(audio, dt);

  switch (state_) {
    case State::Leaving:
      if (slide_.Done()) return false;
      break;
    case State::SlidingIn:
      if (slide_.Done()) {
        state_ = State::Interactive;
        worm_.Say(CurrentStep().text);
      }
      break;
    case State::Interactive:
      if (input.pressed_.contains(gam::Input::Button::B) ||
          input.mouse_pressed_.contains(SDL_BUTTON_MIDDLE)) {
        ExitTutorial();
      }
      // The pointer is followed before any button acts, so a click in the
      // frame the mouse arrived works on the cell under it.
      if (state_ == State::Interactive && input.mouse_moved_) HandleMouseMove(input.mouse_pos_);
      if (input.pressed_.contains(gam::Input::Button::Up)) Move(input, audio, Direction::Up);
      if (input.pressed_.contains(gam::Input::Button::Down)) Move(input, audio, Direction::Down);
      if (input.pressed_.contains(gam::Input::Button::Left)) Move(input, audio, Direction::Left);
      if (input.pressed_.contains(gam::Input::Button::Right)) {
        Move(input, audio, Direction::Right);
      }
      if (input.pressed_.contains(gam::Input::Button::A)) HandleA(input, audio);
      if (input.mouse_pressed_.contains(SDL_BUTTON_LEFT)) HandleA(input, audio);
      break;
  }

  garden_.Update(dt);
  return true;
}

void TutorialScreen::Draw(gam::Graphics& graphics) const {
  hills_.Draw(graphics, 0.0);
  layer_.Draw(graphics, slide_.Offset(), [this](gam::Graphics& g) { DrawTutorial(g); });
}

void TutorialScreen::DrawTutorial(gam::Graphics& graphics) const {
  const int bob = HeadingBob(time_);
  title_.Draw(graphics, 16, 8 + bob);
  // Built on the first draw and shared by every instance, since the lesson's options never change.
  static const Options lesson_options = LessonOptions();
  renderer_.Draw(garden_, graphics, kBoardX, kBoardY, false, lesson_options);
  if (marker_shown_) {
    // The marker sits on the cell's lower right quarter and bobs diagonally.
    const int d = gam::RoundHalfAway(2.0 * std::sin(5.0 * time_));
    marker_.Draw(graphics, kBoardX + 16 * marker_cell_.x + 12 + d,
                 kBoardY + 16 * marker_cell_.y + 12 + d);
  }
  fence_.Draw(graphics, 0, 96);
  worm_.Draw(graphics, 173, 138);
}

gam::Screen* TutorialScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::SlideIn);
}

std::string TutorialScreen::GetMusicTrack() const { return "greenthumb.ogg"; }

void TutorialScreen::ExitTutorial() {
  state_ = State::Leaving;
  slide_.Start({0, 0}, {0, 256});
}

void TutorialScreen::Move(gam::Input& input, gam::Audio& audio, Direction direction) {
  // Move reports whether the cursor moved; only a refused move bumps and rumbles.
  if (garden_.cursor().Move(direction)) return;
  audio.PlaySample("bump.wav");
  input.Rumble(0.3, 0.25);
}

void TutorialScreen::HandleMouseMove(gam::Input::Pos pos) {
  if (state_ != State::Interactive) return;
  const std::optional<Point> cell =
      GardenRenderer::CellAt(garden_, kBoardX, kBoardY, {pos.x, pos.y});
  if (!cell) return;
  // The index is row-major: cell (2, 3) on a 3-wide board is 2 + 3 * 3 = 11.
  garden_.cursor().set_index(cell->x + cell->y * garden_.cursor().width());
}

void TutorialScreen::HandleA(gam::Input&, gam::Audio& audio) {
  // A press during the line only reveals all of it. talking_ clears in a later Advance, so the
  // check waits for another press.
  if (worm_.talking_) {
    // The worm is always saying the current step's line.
    worm_.talk_time_ = Worm::kCharTime * static_cast<double>(CurrentStep().text.size());
    return;
  }
  // A failing check may still have moved the marker or, in the three-slide step, slid tiles.
  if (!CurrentStep().check(audio)) return;
  ++step_;
  worm_.Say(CurrentStep().text);
  marker_shown_ = false;
}

void TutorialScreen::Slide(gam::Audio& audio) {
  garden_.SlideTileAtCursor();
  PlayWoosh(audio, rng_);
  marker_shown_ = false;
}

bool TutorialScreen::CursorOn(int x, int y) const {
  const BoardCursor& cursor = garden_.cursor();
  // Index 11 on a 3-wide board is column 11 % 3 = 2, row 11 / 3 = 3.
  return cursor.index() % cursor.width() == x && cursor.index() / cursor.width() == y;
}

void TutorialScreen::ShowMarker(int x, int y) {
  marker_shown_ = true;
  marker_cell_ = {x, y};
}

std::function<bool(gam::Audio&)> TutorialScreen::AlwaysPass() {
  return [](gam::Audio&) { return true; };
}

std::function<bool(gam::Audio&)> TutorialScreen::CheckCursor(int x, int y) {
  return [this, x, y](gam::Audio&) {
    // The marker is set on every run. When the check passes, HandleA hides it again, so it stays
    // only after a miss.
    ShowMarker(x, y);
    return CursorOn(x, y);
  };
}

std::function<bool(gam::Audio&)> TutorialScreen::CheckCursorAndSlide(int x, int y) {
  return [this, x, y](gam::Audio& audio) {
    ShowMarker(x, y);
    if (!CursorOn(x, y)) return false;
    Slide(audio);
    return true;
  };
}

std::function<bool(gam::Audio&)> TutorialScreen::MultiStageSlide() {
  return [this](gam::Audio& audio) {
    const BoardCursor& cursor = garden_.cursor();
    switch (slide_stage_) {
      case 0:
        if (!CursorOn(2, 0)) {
          ShowMarker(2, 0);
          return false;
        }
        Slide(audio);
        slide_stage_ = 1;
        // This returns false even after the slide, so the step stays current and the next press
        // runs stage 1.
        return false;
      case 1: {
        // Any slide up into the gap above the cursor is welcome; the stage is
        // done once the bottom cell has moved.
        const int empty = garden_.EmptyIndex();
        const int column = cursor.index() % cursor.width();
        const int row = cursor.index() / cursor.width();
        // With the gap at (2, 0), a cursor at (2, 3) passes: it is in the same column 2, and gap
        // row 0 is above row 3.
        if (empty % garden_.width() != column || empty / garden_.width() >= row) {
          ShowMarker(2, 3);
          return false;
        }
        Slide(audio);
        // A shorter slide, say from (2, 1), passes but keeps stage 1 until a slide is made with
        // the cursor on (2, 3).
        if (CursorOn(2, 3)) slide_stage_ = 2;
        return false;
      }
      case 2:
        if (!CursorOn(1, 3)) {
          ShowMarker(1, 3);
          return false;
        }
        Slide(audio);
        return true;
      default:
        return false;
    }
  };
}

}  // namespace brindlow
