#ifndef SCREENS_OPTIONS_SCREEN_H_
#define SCREENS_OPTIONS_SCREEN_H_

#include <string>

#include "engine/screen.h"
#include "state/game_state.h"

namespace brindlow {

// PLACEHOLDER: only what the other screens build on; being written.
class OptionsScreen : public gam::Screen {
 public:
  explicit OptionsScreen(GameState state);
  ~OptionsScreen() override;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

  // The play screen takes the edited state back when the sub-screen closes.
  const GameState& game_state() const { return game_state_; }

 private:
  GameState game_state_;
};

}  // namespace brindlow

#endif  // SCREENS_OPTIONS_SCREEN_H_
