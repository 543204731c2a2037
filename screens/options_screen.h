#ifndef SCREENS_OPTIONS_SCREEN_H_
#define SCREENS_OPTIONS_SCREEN_H_

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "screens/hills.h"
#include "screens/layer.h"
#include "screens/transitions.h"
#include "state/controls.h"
#include "state/game_state.h"

namespace brindlow {

// The player's settings: each entry steps its option both ways, the volumes
// reach the mixer at once and the display mode in every drawn frame. Leaving
// saves "prefs.txt". It runs as a screen of its own after the title, or as a
// sub-screen that the play screen updates and draws itself and whose state it
// takes back once Update returns false.
class OptionsScreen : public gam::Screen {
 public:
  enum class State : int { Entering = 0, Leaving = 1, Active = 2 };

  // One entry of the list. Every function has a harmless default, so an entry
  // sets only what it uses.
  struct Option {
    std::string name;
    std::string description;
    // Steps the value down (negative) or up (positive); false when refused.
    std::function<bool(int)> change_fn = [](int) { return true; };
    // The value as shown beside the name.
    std::function<std::string()> name_fn = [] { return std::string(); };
    std::function<void()> action_fn = [] {};
    // Applies the value after every accepted step.
    std::function<void(gam::Audio&)> handler_fn = [](gam::Audio&) {};
  };

  static constexpr double kGlideTime = kPointerGlideTime;  // for the pointer to reach a line
  static constexpr int kPointerX = 16;
  static constexpr int kNameX = 40;
  static constexpr int kValueX = 128;

  explicit OptionsScreen(GameState state);
  ~OptionsScreen() override;
  // The entries hold references into game_state_, so the screen stays put.
  OptionsScreen(const OptionsScreen&) = delete;
  OptionsScreen& operator=(const OptionsScreen&) = delete;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  // A title screen sliding in.
  gam::Screen* NextScreen() const override;
  // The title's own track, so the music plays on between the two.
  std::string GetMusicTrack() const override;

  // The play screen takes the edited state back when the sub-screen closes.
  const GameState& game_state() const { return game_state_; }

  // The help line under "Controls:" for each control mode.
  static std::string GetControlDescription(ControlsValue value);

  // Top of entry `index`'s line; "Done" stands a half line further down.
  int OptionLineY(int index) const;
  // Just past the end of the entry's text: its value, or its name when it
  // shows no value.
  int OptionRight(int index) const;
  // The entry whose text covers `position`, or -1.
  int OptionAt(gam::Input::Pos position) const;

  State state() const { return state_; }
  int selection() const { return selection_; }
  const std::vector<Option>& options() const { return options_; }
  // Top-left corner of the pointer, on its glide or at rest.
  gam::Graphics::Point PointerPos() const;

 private:
  template <typename T>
  void AddValueOption(std::string name, std::string description, T& option);
  template <typename T>
  void AddValueOptionWithHandler(std::string name, std::string description, T& option,
                                 std::function<void(gam::Audio&, int)> handler);

  void HandleInput(gam::Input& input, gam::Audio& audio);
  void MoveUp(gam::Input& input, gam::Audio& audio);
  void MoveDown(gam::Input& input, gam::Audio& audio);
  void ChangeOption(gam::Input& input, gam::Audio& audio, int direction);
  // A steps the selected entry up, then runs its action.
  void Activate(gam::Input& input, gam::Audio& audio);
  void RunAction();
  void Click(gam::Input& input, gam::Audio& audio);
  void MoveToMouse(gam::Input::Pos position);
  void GlideTo(int index);
  void Leave();
  void Bump(gam::Input& input, gam::Audio& audio) const;

  void DrawOptions(gam::Graphics& graphics) const;
  void DrawOptionDescription(gam::Graphics& graphics) const;

  GameState game_state_;
  State state_ = State::Entering;
  // Only picks woosh variants; seeded from the caller's engine, not the kept
  // copy's, so the copy passed on is not advanced.
  std::mt19937 rng_;
  Hills hills_;
  int selection_ = 0;
  gam::Sprite pointer_{{0, 0, 16, 16}, "pointer.png"};
  gam::Graphics::Point pointer_from_;
  gam::Graphics::Point pointer_to_;
  double pointer_time_ = kGlideTime;  // seconds into the glide
  gam::Sprite titles_{{0, 48, 224, 48}, "titles.png"};
  gam::Text font_{"anarchist.png", 8, 16};
  gam::Text small_font_{"smallfont.png", 6, 8};
  double clock_ = 0.0;  // seconds since construction; bobs the title
  std::vector<Option> options_;
  Layer layer_;
  Slide slide_;
};

}  // namespace brindlow

#endif  // SCREENS_OPTIONS_SCREEN_H_
