#ifndef SCREENS_TUTORIAL_SCREEN_H_
#define SCREENS_TUTORIAL_SCREEN_H_

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "puzzle/garden.h"
#include "screens/garden_renderer.h"
#include "screens/hills.h"
#include "screens/layer.h"
#include "screens/transitions.h"
#include "screens/worm.h"
#include "state/game_state.h"

namespace brindlow {

// The worm's lesson in the cursor control mode: eleven scripted steps on a
// fixed 3 by 4 garden. A (or a left click) runs the current step's check; the
// checks that want a slide make it themselves at the cell the script names,
// so the garden only ever changes the scripted way. B or the middle mouse
// button slides back to the title at any step.
class TutorialScreen : public gam::Screen {
 public:
  // One line of the script: what the worm says, and what A must find to move
  // on. A check may slide the garden and move the marker.
  struct Step {
    std::string text;
    std::function<bool(gam::Audio&)> check;
  };

  enum class State : int { SlidingIn = 0, Leaving = 1, Interactive = 2 };

  // The board's top-left cell on the screen.
  static constexpr int kBoardX = 32;
  static constexpr int kBoardY = 80;

  // `seed` only chooses sounds: the worm's chirps and blinks and the woosh of
  // each slide. The garden and the script never depend on it.
  TutorialScreen(GameState game_state, unsigned int seed);
  ~TutorialScreen() override;
  // The steps' checks point back at this screen.
  TutorialScreen(const TutorialScreen&) = delete;
  TutorialScreen& operator=(const TutorialScreen&) = delete;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  // The title, sliding in from the top.
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

  State state() const { return state_; }
  // Index of the current step; at or past the script's end the closing line
  // stays current.
  std::size_t step() const { return step_; }
  const Step& CurrentStep() const;
  const Garden& garden() const { return garden_; }
  const Worm& worm() const { return worm_; }
  bool marker_shown() const { return marker_shown_; }
  Point marker_cell() const { return marker_cell_; }

 private:
  void DrawTutorial(gam::Graphics& graphics) const;
  void ExitTutorial();
  void Move(gam::Input& input, gam::Audio& audio, Direction direction);
  void HandleMouseMove(gam::Input::Pos pos);
  void HandleA(gam::Input& input, gam::Audio& audio);
  // Slides the line between the cursor and the empty cell, with a woosh even
  // when nothing moves.
  void Slide(gam::Audio& audio);

  std::function<bool(gam::Audio&)> AlwaysPass();
  std::function<bool(gam::Audio&)> CheckCursor(int x, int y);
  std::function<bool(gam::Audio&)> CheckCursorAndSlide(int x, int y);
  // Clears the way in three slides: the tomato at the top right across, the
  // right column up (in one slide or several shorter ones), then the
  // eggplant in the bottom row across.
  std::function<bool(gam::Audio&)> MultiStageSlide();

  bool CursorOn(int x, int y) const;
  void ShowMarker(int x, int y);

  GameState game_state_;
  State state_ = State::SlidingIn;
  Hills hills_;
  gam::Sprite title_{{0, 96, 224, 48}, "titles.png"};
  gam::Sprite fence_{{0, 0, 256, 128}, "fence.png"};
  gam::Sprite marker_{{32, 0, 16, 16}, "cursor.png"};
  double time_ = 0.0;  // seconds since the screen was built; bobs the heading and marker
  Garden garden_;
  GardenRenderer renderer_;
  Layer layer_;
  brindlow::Slide slide_;
  std::mt19937 rng_;
  Worm worm_;
  std::vector<Step> steps_;
  Step default_step_;
  std::size_t step_ = 0;
  // How far the three-slide step has got: 0 to 2. It lives here, not in the
  // step's check, so that every run of the check sees the stage the last one
  // reached, however the check is copied.
  int slide_stage_ = 0;
  Point marker_cell_ = {0, 0};  // (column, row) of the cell the marker points at
  bool marker_shown_ = false;
};

}  // namespace brindlow

#endif  // SCREENS_TUTORIAL_SCREEN_H_
