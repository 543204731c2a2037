#ifndef SCREENS_GAME_SCREEN_H_
#define SCREENS_GAME_SCREEN_H_

#include <string>

#include "engine/screen.h"
#include "state/game_state.h"
#include "state/progress.h"

namespace brindlow {

// PLACEHOLDER: only what the other screens build on; being written.
class GameScreen : public gam::Screen {
 public:
  GameScreen(GameState state, unsigned long seed, int level);
  explicit GameScreen(GameState state);
  GameScreen(GameState state, const Progress& progress);
  ~GameScreen() override;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

 private:
  GameState game_state_;
};

}  // namespace brindlow

#endif  // SCREENS_GAME_SCREEN_H_
