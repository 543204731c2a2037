/*
 * Runs the play screen's state machine and moves it between levels. Update first ages the victory
 * words and reads input, then lets Step advance the current state. When Step returns false the
 * screen ends, and NextScreen picks the win screen or the title. Levels come from level_rng_, one
 * draw per level, so a seed and a level number always rebuild the same board. The slide and fade
 * objects time each transition, and the state changes as soon as they report done. The pause
 * menu's entries call back into ResumeGame, ShowOptions and QuitGame.
 */
#include "screens/game_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "puzzle/garden_generator.h"
#include "screens/title_screen.h"
#include "screens/win_screen.h"

namespace brindlow {
namespace {

// How far the board layer slides, either way: off the 256 by 224 screen.
constexpr int kSlideDistance = 256;

// A saved time that is negative or not a number starts the clock at zero; one
// too long for the saved run stops at its end.
double ClampRunTime(double time) {
  if (!(time >= 0.0)) return 0.0;
  return std::min(time, GameScreen::kMaxRunTime);
}

}  // namespace

// This is called inside the delegating constructor's argument, so the seed is drawn from the
// caller's state before that state is moved into the screen.
GameScreen::SeededState GameScreen::DrawRunSeed(GameState& state) {
  const unsigned long seed = state.rng();
  return {std::move(state), seed};
}

// garden_ is built from level_rng_'s first draw, and time_ is built from game_state_. Both work
// only because those members are declared before garden_ and time_, so reordering the members
// would break this.
GameScreen::GameScreen(GameState state, unsigned long seed, int level)
    : game_state_(state),
      seed_(seed),
      level_rng_(seed),
      garden_(GardenGenerator::Generate(static_cast<unsigned int>(level_rng_()), 1)),
      time_(ClampRunTime(game_state_.time)),
      pause_menu_({112, 120}, gam::Sprite{{0, 0, 16, 16}, "pointer.png"},
                  gam::Text("anarchist.png", 8, 16)) {
  // Drawn from the argument after the copy was kept, so the state handed on
  // to later screens never contains this draw.
  misc_rng_.seed(state.rng());
  // Each earlier level uses up one draw. For example, level 3 regenerates twice after level 1, so
  // a continued run meets the same boards as the first play of that run.
  const int target = std::clamp(level, 1, kLevelCount);
  while (garden_.level() < target) GenerateNextLevel();
  // Only the board that is shown gets grown. Settling then waits until its growing and sliding
  // lists are empty.
  garden_.Grow();
  pause_menu_.AddEntry("Resume", this, &GameScreen::ResumeGame);
  pause_menu_.AddEntry("Options", this, &GameScreen::ShowOptions);
  pause_menu_.AddEntry("Quit", this, &GameScreen::QuitGame);
}

GameScreen::GameScreen(GameState state) : GameScreen(DrawRunSeed(state)) {}

// A new run's first board slides up from below the screen.
GameScreen::GameScreen(SeededState seeded) : GameScreen(std::move(seeded.state), seeded.seed, 1) {
  state_ = State::LevelIntro;
  slide_.Start({0, kSlideDistance}, {0, 0});
}

GameScreen::GameScreen(GameState state, const Progress& progress)
    : GameScreen(std::move(state), progress.seed, progress.level) {
  // A continued run hides both hints, and its fade then leads into Settling.
  state_ = State::ResumeFadeIn;
  has_moved_ = true;
  has_slid_ = true;
  fade_.Start(false);
}

GameScreen::~GameScreen() = default;

// When Step ends the screen, songs and notices are not serviced on that frame.
bool GameScreen::Update(gam::Input& input, gam::Audio& audio, double dt) {
  for (MovingText& text : texts_) text.Update(dt);
  pad_icons_ = input.last_controller_ != nullptr;
  HandleInput(input, audio);
  if (!Step(input, audio, dt)) return false;
  ServiceSongs(audio, dt);
  AgeToasts(dt);
  return true;
}

bool GameScreen::Step(gam::Input& input, gam::Audio& audio, double dt) {
  switch (state_) {
    case State::Settling:
      garden_.Update(dt);
      if (garden_.sliding().empty() && garden_.growing().empty()) {
        state_ = State::Playing;
        // This keeps the next counted move from being compared with a direction from before the
        // board settled.
        has_last_direction_ = false;
      }
      break;
    case State::Playing:
      AdvanceClock(dt);
      garden_.Update(dt);
      // A solved board counts only after every slide and growth has finished, so the win never
      // cuts an animation short.
      if (garden_.Solved() && garden_.sliding().empty() && garden_.growing().empty()) {
        SolveLevel(audio);
      }
      break;
    case State::Paused:
      // The pointer glide time stops advancing once it reaches kGlideTime.
      if (pause_menu_.pointer_time < Menu::kGlideTime) pause_menu_.pointer_time += dt;
      break;
    case State::LevelSolved:
      solved_time_ += dt;
      break;
    case State::GameWon:
      // Returning false here makes NextScreen choose the win screen.
      return false;
    case State::ResumeFadeIn:
      fade_.time += dt;
      if (fade_.Done()) state_ = State::Settling;
      break;
    case State::Quitting:
      fade_.time += dt;
      if (fade_.Done()) return false;
      break;
    case State::LevelIntro:
      slide_.time += dt;
      if (slide_.Done()) state_ = State::Settling;
      break;
    case State::LevelOutro:
      slide_.time += dt;
      if (slide_.Done()) FinishOutro();
      break;
    case State::OptionsOpening:
      slide_.time += dt;
      if (slide_.Done()) state_ = State::OptionsOpen;
      break;
    case State::OptionsClosing:
      slide_.time += dt;
      if (slide_.Done()) state_ = State::Paused;
      break;
    case State::OptionsOpen:
      // The options close when their screen is missing or when its Update asks to end.
      if (options_screen_ == nullptr || !options_screen_->Update(input, audio, dt)) CloseOptions();
      break;
  }
  return true;
}

void GameScreen::AdvanceClock(double dt) { time_ = ClampRunTime(time_ + dt); }

void GameScreen::GenerateNextLevel() {
  const auto draw = static_cast<unsigned int>(level_rng_());
  garden_ = GardenGenerator::Generate(draw, garden_.level() + 1);
}

void GameScreen::SolveLevel(gam::Audio& audio) {
  audio.PlaySample("victory.wav");
  AddVictoryWords();
  SaveProgress();
  solved_time_ = 0.0;
  state_ = State::LevelSolved;
}

// On the last level the outro slides up and the save is removed. The words are left in place so
// they leave with the board. Other levels slide left with the words cleared.
void GameScreen::NextLevel() {
  state_ = State::LevelOutro;
  if (garden_.level() >= kLevelCount) {
    // The words and any hint leave upwards with the last board.
    game_state_.time = time_;
    slide_.Start({0, 0}, {0, -kSlideDistance});
    Progress::Delete();
    return;
  }
  slide_.Start({0, 0}, {-kSlideDistance, 0});
  texts_.clear();
  solved_time_ = 0.0;
}

void GameScreen::FinishOutro() {
  if (garden_.level() >= kLevelCount) {
    state_ = State::GameWon;
    return;
  }
  // This consumes the next level_rng_ draw, which keeps the order of levels fixed for the seed.
  GenerateNextLevel();
  garden_.Grow();
  slide_.Start({kSlideDistance, 0}, {0, 0});
  state_ = State::LevelIntro;
}

void GameScreen::PauseGame(gam::Audio& audio) {
  audio.PlaySample("pause.wav");
  state_ = State::Paused;
  pause_menu_.Reset();
}

void GameScreen::ResumeGame(gam::Audio& audio) {
  audio.PlaySample("resume.wav");
  state_ = State::Playing;
}

void GameScreen::ShowOptions() {
  // The current clock is copied in so the options screen receives it.
  game_state_.time = time_;
  state_ = State::OptionsOpening;
  slide_.Start({0, 0}, {0, -kSlideDistance});
  options_screen_ = std::make_unique<OptionsScreen>(game_state_);
}

void GameScreen::CloseOptions() {
  // Everything comes back, the engine too, so the changed options apply at once.
  if (options_screen_ != nullptr) game_state_ = options_screen_->game_state();
  options_screen_.reset();
  slide_.Start({0, -kSlideDistance}, {0, 0});
  state_ = State::OptionsClosing;
}

void GameScreen::QuitGame() {
  // Nothing is saved: "Continue" resumes from the run's last save.
  state_ = State::Quitting;
  fade_.Start(true);
}

bool GameScreen::PausedLook() const {
  switch (state_) {
    case State::Paused:
    case State::Quitting:
    case State::OptionsOpening:
    case State::OptionsClosing:
    case State::OptionsOpen:
      return true;
    default:
      return false;
  }
}

gam::Screen* GameScreen::NextScreen() const {
  if (state_ == State::GameWon) return new WinScreen(game_state_);
  // Any end other than a won game returns to the title with a fade-in.
  return new TitleScreen(game_state_, TitleScreen::Transition::FadeIn);
}

std::string GameScreen::GetMusicTrack() const { return ""; }

}  // namespace brindlow
