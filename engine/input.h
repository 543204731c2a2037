#ifndef ENGINE_INPUT_H_
#define ENGINE_INPUT_H_

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/cast_hash.h"

namespace gam {

// The per-frame input state the screens read: keys, controller buttons and
// sticks all arrive as logical Buttons; the mouse keeps SDL's button numbers
// and a position in logical pixels.
class Input {
 public:
  enum class Button : int {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Start = 5,
    Select = 6,
    A = 7,
    B = 8,
    X = 9,
    Y = 10,
    L = 11,
    R = 12,
  };

  struct Pos {
    int x;
    int y;
  };

  using ButtonSet = std::unordered_set<Button, Util::CastHash<Button>>;
  using BindMap = std::unordered_map<int, Button>;
  using AxisBindMap = std::unordered_map<int, std::pair<Button, Button>>;

  static constexpr int kAxisCount = 64;
  // Stick values beyond this (either way) count as pushed; the value itself
  // still counts as centred.
  static constexpr int kAxisThreshold = 16000;

  static const BindMap kDefaultKeyBinds;
  static const BindMap kDefaultPadBinds;
  static const AxisBindMap kDefaultAxisBinds;

  Input();

  // Needs SDL's game-controller subsystem to be running.
  void Init();
  // Handles every pending event; false on a quit request.
  bool Process();

  void Press(Button b);
  void Release(Button b);
  void Rumble(double strength, double seconds);
  void StopRumble();
  std::vector<Button> AllPressed() const;

  Button keybind(SDL_Scancode scancode) const;
  Button padbind(SDL_GameControllerButton button) const;
  void BindKey(SDL_Scancode scancode, Button b);
  void BindPad(SDL_GameControllerButton button, Button b);
  void BindAxis(int axis, Button negative, Button positive);

  void ProcessControllers();
  void BeginEditing();
  void EndEditing();

  void KeyDown(const SDL_Event& event);
  void KeyUp(const SDL_Event& event);
  void PadDown(const SDL_Event& event);
  void PadUp(const SDL_Event& event);
  void PadAxis(const SDL_Event& event);
  void MouseMove(const SDL_Event& event);
  void MouseDown(const SDL_Event& event);
  void MouseUp(const SDL_Event& event);

  ButtonSet held_;
  ButtonSet pressed_;
  ButtonSet released_;
  bool editing_ = false;
  bool controller_connected_ = false;
  bool window_resized_ = false;
  std::string text_;
  // Last direction (-1, 0, +1) of each axis number, shared by all controllers.
  int axis_state_[kAxisCount] = {};
  BindMap key_binds_;
  BindMap pad_binds_;
  AxisBindMap axis_binds_;
  std::unordered_set<uint8_t> mouse_held_;
  std::unordered_set<uint8_t> mouse_pressed_;
  std::unordered_set<uint8_t> mouse_released_;
  bool mouse_moved_ = false;
  Pos mouse_pos_ = {0, 0};
  // Not owned: SDL keeps every opened controller until SDL_Quit.
  SDL_GameController* last_controller_ = nullptr;
};

}  // namespace gam

#endif  // ENGINE_INPUT_H_
