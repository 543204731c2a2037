/*
 * Builds the main menu from whether a saved run exists, resets the run counters and enters by a
 * fade or a slide. Update is a state machine: input is read while fading in, sliding in or idle,
 * and the closing states end the screen once their transition is done. A chosen entry builds its
 * next screen at once and starts the closing transition. NextScreen hands that screen over when
 * Update returns false.
 */
#include "screens/title_screen.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "screens/feedback.h"
#include "screens/game_screen.h"
#include "screens/options_screen.h"
#include "screens/tutorial_screen.h"

namespace brindlow {
namespace {

constexpr gam::Graphics::Point kMenuOrigin = {80, 96};
constexpr gam::Graphics::Point kOnScreen = {0, 0};
// Just above the screen: the layer slides in from here and out to here.
constexpr gam::Graphics::Point kAboveScreen = {0, -256};
constexpr int kTitleX = 16;
constexpr int kTitleY = 8;

}  // namespace

TitleScreen::TitleScreen(GameState state, Transition transition)
    : game_state_(state),
      // From the argument, after the copy: the state passed on keeps its
      // engine exactly as received.
      rng_(static_cast<std::uint32_t>(state.rng())),
      small_font_("smallfont.png", 6, 8),
      titles_{{0, 0, 224, 48}, "titles.png"},
      menu_(kMenuOrigin, gam::Sprite{{0, 0, 16, 16}, "pointer.png"},
            gam::Text("anarchist.png", 8, 16)) {
  if (const std::optional<Progress> saved = Progress::FromStorage()) {
    const Progress progress = *saved;
    // The saved progress is captured by value, so "Continue" restores exactly what was read here.
    menu_.AddEntry("Continue", [this, progress] { ContinueRun(progress); });
    menu_.AddEntry("New Game", [this] { NewGame(); });
  } else {
    menu_.AddEntry("Play", [this] { Play(); });
  }
  menu_.AddEntry("Tutorial", [this] { OpenTutorial(); });
  menu_.AddEntry("Options", [this] { OpenOptions(); });
  menu_.AddEntry("Quit", [this] { Quit(); });

  switch (transition) {
    case Transition::FadeIn:
      state_ = State::FadingIn;
      fade_.Start(false);
      break;
    case Transition::SlideIn:
      state_ = State::SlidingIn;
      slide_.Start(kAboveScreen, kOnScreen);
      break;
    default:
      break;
  }

  // Every run starts from zero here; only "Continue" restores a saved one.
  game_state_.time = 0.0;
  game_state_.moves = 0;
  game_state_.bonks = 0;
  game_state_.waffles = 0;
  game_state_.breaks = 0;
}

TitleScreen::~TitleScreen() = default;

bool TitleScreen::Update(gam::Input& input, gam::Audio& audio, double dt) {
  clock_ += dt;
  fade_.time += dt;
  slide_.time += dt;
  switch (state_) {
    case State::FadingIn:
      HandleInputs(input, audio, dt);
      // The state check keeps an entry chosen during the fade from being overwritten with Idle.
      if (state_ == State::FadingIn && fade_.Done()) state_ = State::Idle;
      return true;
    case State::FadingOut:
      // False once the fade to black ends, which hands over to next_screen_.
      return !fade_.Done();
    case State::SlidingIn:
      HandleInputs(input, audio, dt);
      if (state_ == State::SlidingIn && slide_.Done()) state_ = State::Idle;
      return true;
    case State::SlidingOut:
      return !slide_.Done();
    case State::Idle:
      HandleInputs(input, audio, dt);
      return true;
    case State::Exiting:
      // Ends at once with no screen built, so NextScreen returns null.
      return false;
  }
  return false;
}

void TitleScreen::HandleInputs(gam::Input& input, gam::Audio& audio, double dt) {
  using Button = gam::Input::Button;
  if (input.pressed_.contains(Button::Up)) StepMenu(menu_, -1, input, audio, rng_);
  if (input.pressed_.contains(Button::Down)) StepMenu(menu_, +1, input, audio, rng_);
  // The pointer's glide advances only while input is handled.
  if (menu_.pointer_time < Menu::kGlideTime) menu_.pointer_time += dt;
  // Start and A pressed together activate the selected entry only once.
  if (input.pressed_.contains(Button::Start) || input.pressed_.contains(Button::A)) {
    menu_.Activate(audio);
  }
  // Once an entry has run, the mouse neither moves the pointer away from it
  // nor chooses a second one.
  if (EntryRan()) return;
  if (input.mouse_moved_) menu_.SetSelection(menu_.IndexForPos(input.mouse_pos_));
  if (input.mouse_pressed_.contains(SDL_BUTTON_LEFT)) menu_.Click(input.mouse_pos_, audio);
}

void TitleScreen::Bump(gam::Input& input, gam::Audio& audio) { MenuBump(input, audio); }

void TitleScreen::Draw(gam::Graphics& graphics) const {
  // The title always shows the landscape's first, still picture.
  hills_.Draw(graphics, 0.0);
  layer_.Draw(graphics, slide_.Offset(), [this](gam::Graphics& g) { DrawMenu(g); });
  fade_.Draw(graphics);
}

void TitleScreen::DrawMenu(gam::Graphics& graphics) const {
  const int bob = HeadingBob(clock_);
  titles_.Draw(graphics, kTitleX, kTitleY + bob);
  menu_.Draw(graphics);
  const int width = graphics.config().width;
  const int height = graphics.config().height;
  const int glyph_height = small_font_.glyphs().tile_height;
  small_font_.Draw(graphics, kVersionString, width, height - glyph_height - 1,
                   gam::Text::Alignment::Right);
}

// Releasing gives up ownership, so a second call returns null.
gam::Screen* TitleScreen::NextScreen() const { return next_screen_.release(); }

std::string TitleScreen::GetMusicTrack() const { return "greenthumb.ogg"; }

bool TitleScreen::EntryRan() const {
  return state_ == State::FadingOut || state_ == State::SlidingOut || state_ == State::Exiting;
}

void TitleScreen::StartSlideOut(std::unique_ptr<gam::Screen> next) {
  next_screen_ = std::move(next);
  state_ = State::SlidingOut;
  slide_.Start(kOnScreen, kAboveScreen);
}

void TitleScreen::ContinueRun(const Progress& progress) {
  if (EntryRan()) return;
  // The saved time is stored in thousandths of a second: 90500 becomes 90.5 seconds.
  game_state_.time = progress.time / 1000.0;
  game_state_.moves = progress.moves;
  game_state_.bonks = progress.bonks;
  game_state_.waffles = progress.waffles;
  game_state_.breaks = progress.breaks;
  next_screen_ = std::make_unique<GameScreen>(game_state_, progress);
  // "Continue" leaves by a fade, while every other entry slides out.
  fade_.Start(true);
  state_ = State::FadingOut;
}

void TitleScreen::NewGame() {
  if (EntryRan()) return;
  // Gone before the new run exists; its first save writes a fresh one.
  Progress::Delete();
  StartSlideOut(std::make_unique<GameScreen>(game_state_));
}

void TitleScreen::Play() {
  if (EntryRan()) return;
  StartSlideOut(std::make_unique<GameScreen>(game_state_));
}

void TitleScreen::OpenTutorial() {
  if (EntryRan()) return;
  // Drawn from rng_, so each tutorial opened from this title gets a new seed.
  const auto seed = static_cast<unsigned int>(rng_());
  StartSlideOut(std::make_unique<TutorialScreen>(game_state_, seed));
}

void TitleScreen::OpenOptions() {
  if (EntryRan()) return;
  StartSlideOut(std::make_unique<OptionsScreen>(game_state_));
}

void TitleScreen::Quit() {
  if (EntryRan()) return;
  // next_screen_ stays empty, so the game ends with no screen to follow.
  state_ = State::Exiting;
}

}  // namespace brindlow
