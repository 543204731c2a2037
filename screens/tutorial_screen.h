#ifndef SCREENS_TUTORIAL_SCREEN_H_
#define SCREENS_TUTORIAL_SCREEN_H_

#include <string>

#include "engine/screen.h"
#include "state/game_state.h"

namespace brindlow {

// PLACEHOLDER: only what the other screens build on; being written.
class TutorialScreen : public gam::Screen {
 public:
  TutorialScreen(GameState state, unsigned int seed);
  ~TutorialScreen() override;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

 private:
  GameState game_state_;
};

}  // namespace brindlow

#endif  // SCREENS_TUTORIAL_SCREEN_H_
