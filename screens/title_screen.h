#ifndef SCREENS_TITLE_SCREEN_H_
#define SCREENS_TITLE_SCREEN_H_

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "screens/hills.h"
#include "screens/layer.h"
#include "screens/menu.h"
#include "screens/transitions.h"
#include "state/game_state.h"
#include "state/progress.h"

namespace brindlow {

// The hub of the game: the title over a still landscape, the main menu and the
// version text. Every other screen leads back here. The state it keeps and
// passes on always starts a run from zero, unless "Continue" restores the
// saved run's clock and counters.
//
// A chosen entry builds the next screen at once and keeps it until the
// closing transition has run. Only the first entry chosen on a title runs:
// anything chosen after it, even in the same frame, is ignored, so a title
// builds at most one screen and "Quit" can never strand one.
class TitleScreen : public gam::Screen {
 public:
  enum class Transition : int { FadeIn = 0, SlideIn = 1 };
  enum class State : int {
    FadingIn = 0,
    FadingOut = 1,
    SlidingIn = 2,
    SlidingOut = 3,
    Idle = 4,
    Exiting = 5,
  };

  static constexpr std::string_view kVersionString = "v1.4.0-rc3";

  // A transition outside the enumeration shows the title at rest at once.
  TitleScreen(GameState state, Transition transition);
  ~TitleScreen() override;
  // The menu's actions point back at this screen.
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  // The screen the chosen entry built, handed over once; null after "Quit".
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

  // The menu's keys and mouse for one frame.
  void HandleInputs(gam::Input& input, gam::Audio& audio, double dt);
  // Everything that slides: the title picture, the menu and the version.
  void DrawMenu(gam::Graphics& graphics) const;
  // The answer to a menu step past either end.
  void Bump(gam::Input& input, gam::Audio& audio);

  State state() const { return state_; }
  const GameState& game_state() const { return game_state_; }
  const Menu& menu() const { return menu_; }
  // Draws the woosh variants and the tutorial's seed.
  const std::mt19937& rng() const { return rng_; }

 private:
  // True once an entry has run; every later choice is ignored.
  bool EntryRan() const;
  void StartSlideOut(std::unique_ptr<gam::Screen> next);

  void ContinueRun(const Progress& progress);
  void NewGame();
  void Play();
  void OpenTutorial();
  void OpenOptions();
  void Quit();

  GameState game_state_;
  State state_ = State::Idle;
  std::mt19937 rng_;
  Hills hills_;
  gam::Text small_font_;
  gam::Sprite titles_;
  double clock_ = 0.0;  // seconds since construction; bobs the title picture
  // Mutable so that the const NextScreen can hand it over; a screen still
  // pending when the title goes (the window closed mid-transition) goes too.
  mutable std::unique_ptr<gam::Screen> next_screen_;
  Menu menu_;
  Layer layer_;
  Slide slide_;
  Fade fade_;
};

}  // namespace brindlow

#endif  // SCREENS_TITLE_SCREEN_H_
