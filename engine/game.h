#ifndef ENGINE_GAME_H_
#define ENGINE_GAME_H_

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"

namespace gam {

namespace internal {

// Seconds between two SDL tick readings; the unsigned difference stays right
// when the millisecond counter wraps past 2^32.
double ElapsedSeconds(uint32_t from_ticks, uint32_t to_ticks);

}  // namespace internal

// The application: starts SDL, owns the window, renderer, audio, input and the
// current screen, and runs the frame loop one frame at a time.
class Game {
 public:
  struct Config {
    Graphics::Config graphics;
    Audio::Config audio;
  };

  // Starts SDL but opens no window yet.
  explicit Game(const Config& config);
  Game(std::string title, int width, int height);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Starts SDL, the controllers and the screen-saver block again.
  void Init();
  // Opens the window, renderer and mixer and makes `first` current; takes it over.
  void Start(Screen* first);
  // One frame; false when the program should end (quit request, or no screen left).
  bool Step();
  // Start, then Step until it returns false.
  void Loop(Screen* first);
  // Replaces (and deletes) the current screen and sets the new one's music.
  void SetScreen(Screen* screen);

  void BindKey(SDL_Scancode scancode, Input::Button button);
  void BindPad(SDL_GameControllerButton button, Input::Button bound);
  void BindAxis(int axis, Input::Button negative, Input::Button positive);

 private:
  Config config_;
  Input input_;
  std::unique_ptr<Screen> screen_;  // null before the first screen and after the last
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Audio> audio_;
  uint32_t last_ticks_ = 0;  // SDL_GetTicks at the start of the previous frame
};

}  // namespace gam

#endif  // ENGINE_GAME_H_
