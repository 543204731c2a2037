#ifndef SCREENS_WIN_SCREEN_H_
#define SCREENS_WIN_SCREEN_H_

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "engine/spritemap.h"
#include "engine/text.h"
#include "screens/hills.h"
#include "screens/layer.h"
#include "screens/transitions.h"
#include "state/game_state.h"

namespace brindlow {

// The end of a finished run: the run's statistics appear one by one over the
// garden fence while a snail crawls past, then "Press any key" blinks until
// A, B or Start fades to black and back to the title.
class WinScreen : public gam::Screen {
 public:
  enum class State : int { SlidingIn = 0, Showing = 1, FadingOut = 2 };

  struct Stat {
    std::string name;
    std::string value;
  };

  static constexpr double kStatInterval = 0.5;  // seconds between statistics
  static constexpr float kSnailStartX = 255.0f;
  static constexpr float kSnailStartY = 120.0f;

  explicit WinScreen(GameState state);
  ~WinScreen() override;

  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
  // The title screen, fading in.
  gam::Screen* NextScreen() const override;
  std::string GetMusicTrack() const override;

  // A run time as minutes:seconds, both truncated, the minutes unbounded
  // ("0:07", "75:03").
  static std::string FormatTime(double seconds);

  State state() const { return state_; }
  const std::vector<Stat>& stats() const { return stats_; }
  size_t stats_shown() const { return stats_shown_; }
  float snail_x() const { return snail_x_; }
  float snail_y() const { return snail_y_; }

 private:
  void UpdateSnail(double dt);
  void UpdateStats(gam::Input& input, gam::Audio& audio, double dt);
  // A and Start: everything at once if anything is hidden, else the fade.
  void HandleSelect(gam::Input& input, gam::Audio& audio);
  // B does the same as A.
  void HandleCancel(gam::Input& input, gam::Audio& audio);
  bool AllShown() const { return stats_shown_ >= stats_.size(); }

  void DrawEnding(gam::Graphics& graphics) const;
  void DrawStats(gam::Graphics& graphics) const;

  GameState game_state_;
  State state_ = State::SlidingIn;
  Hills hills_;
  gam::Sprite titles_{{0, 144, 224, 48}, "titles.png"};
  gam::Sprite fence_{{0, 0, 256, 128}, "fence.png"};
  gam::Text font_{"anarchist.png", 8, 16};
  double clock_ = 0.0;  // seconds since construction; bobs the title, blinks the prompt
  Layer layer_;
  Slide slide_;
  Fade fade_;
  gam::SpriteMap snail_{"snail.png", 3, 48, 48};
  float snail_x_ = kSnailStartX;  // top-left corner, pixels
  float snail_y_ = kSnailStartY;
  size_t stats_shown_ = 0;
  double stat_time_ = 0.0;  // seconds towards the next statistic
  std::vector<Stat> stats_;
};

}  // namespace brindlow

#endif  // SCREENS_WIN_SCREEN_H_
