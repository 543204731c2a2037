#ifndef SCREENS_TITLE_SCREEN_H_
#define SCREENS_TITLE_SCREEN_H_

#include <string>

#include "engine/screen.h"
#include "state/game_state.h"

namespace brindlow {

// PLACEHOLDER: only what the other screens build on; being written.
class TitleScreen : public gam::Screen {
 public:
  enum class Transition : int { FadeIn = 0, SlideIn = 1 };

  TitleScreen(GameState state, Transition transition);
  ~TitleScreen() override;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

 private:
  GameState game_state_;
};

}  // namespace brindlow

#endif  // SCREENS_TITLE_SCREEN_H_
