/*
 * Turns SDL events into the button state a frame reads. Process empties the one-frame sets
 * (pressed, released, mouse clicks, resize, mouse motion) and polls every queued event. Keys, pad
 * buttons and stick axes go through their bind maps into Press and Release, which keep the
 * pressed, held and released sets. The bind maps start as copies of the defaults and BindKey,
 * BindPad and BindAxis overwrite single entries. last_controller_ records the pad that gave the
 * latest input so Rumble reaches that one, and any key event clears it.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/controllerdb.h"

namespace gam {

using Button = Input::Button;

// Several keys feed one button (Space, Z and keypad 2 all press A), and Escape doubles as B for
// backing out.
const Input::BindMap Input::kDefaultKeyBinds = {
    {SDL_SCANCODE_UP, Button::Up},      {SDL_SCANCODE_W, Button::Up},
    {SDL_SCANCODE_A, Button::Left},     {SDL_SCANCODE_LEFT, Button::Left},
    {SDL_SCANCODE_S, Button::Down},     {SDL_SCANCODE_DOWN, Button::Down},
    {SDL_SCANCODE_D, Button::Right},    {SDL_SCANCODE_RIGHT, Button::Right},
    {SDL_SCANCODE_SPACE, Button::A},    {SDL_SCANCODE_J, Button::B},
    {SDL_SCANCODE_K, Button::X},        {SDL_SCANCODE_L, Button::Y},
    {SDL_SCANCODE_Z, Button::A},        {SDL_SCANCODE_X, Button::B},
    {SDL_SCANCODE_C, Button::X},        {SDL_SCANCODE_V, Button::Y},
    {SDL_SCANCODE_KP_2, Button::A},     {SDL_SCANCODE_KP_1, Button::B},
    {SDL_SCANCODE_KP_5, Button::X},     {SDL_SCANCODE_KP_4, Button::Y},
    {SDL_SCANCODE_LSHIFT, Button::L},   {SDL_SCANCODE_RSHIFT, Button::R},
    {SDL_SCANCODE_TAB, Button::Select}, {SDL_SCANCODE_RETURN, Button::Start},
    {SDL_SCANCODE_ESCAPE, Button::B},
};

const Input::BindMap Input::kDefaultPadBinds = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Button::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Button::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Button::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Button::Right},
    {SDL_CONTROLLER_BUTTON_A, Button::A},
    {SDL_CONTROLLER_BUTTON_B, Button::B},
    {SDL_CONTROLLER_BUTTON_X, Button::X},
    {SDL_CONTROLLER_BUTTON_Y, Button::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Button::L},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Button::R},
    {SDL_CONTROLLER_BUTTON_BACK, Button::Select},
    {SDL_CONTROLLER_BUTTON_START, Button::Start},
};

// Both sticks drive the same four direction buttons as the d-pad.
const Input::AxisBindMap Input::kDefaultAxisBinds = {
    {SDL_CONTROLLER_AXIS_LEFTX, {Button::Left, Button::Right}},
    {SDL_CONTROLLER_AXIS_LEFTY, {Button::Up, Button::Down}},
    {SDL_CONTROLLER_AXIS_RIGHTX, {Button::Left, Button::Right}},
    {SDL_CONTROLLER_AXIS_RIGHTY, {Button::Up, Button::Down}},
};

Input::Input()
    : key_binds_(kDefaultKeyBinds), pad_binds_(kDefaultPadBinds), axis_binds_(kDefaultAxisBinds) {}

// Zeroing the axis state means no stick direction counts as thrown until a new motion event
// arrives.
void Input::Init() {
  // Mappings only apply to controllers opened after they are added.
  ControllerDB::AddMappings();
  ProcessControllers();
  std::fill(std::begin(axis_state_), std::end(axis_state_), 0);
}

// Call once per frame before reading input: the pressed and released sets cover only this call's
// events, while held buttons carry over from earlier frames.
bool Input::Process() {
  window_resized_ = false;
  pressed_.clear();
  released_.clear();
  mouse_pressed_.clear();
  mouse_released_.clear();
  mouse_moved_ = false;

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // Whatever follows the quit request stays queued.
        return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_resized_ = true;
        break;
      case SDL_KEYDOWN:
        // A held key gives one press, not one per repeat.
        if (event.key.repeat == 0) KeyDown(event);
        break;
      case SDL_KEYUP:
        KeyUp(event);
        break;
      case SDL_TEXTEDITING:
        text_ = event.edit.text;
        break;
      // Committed text replaces whatever the composition showed and ends editing, so each
      // BeginEditing yields one piece of text.
      case SDL_TEXTINPUT:
        text_ = event.text.text;
        editing_ = false;
        SDL_StopTextInput();
        break;
      case SDL_MOUSEMOTION:
        MouseMove(event);
        break;
      case SDL_MOUSEBUTTONDOWN:
        MouseDown(event);
        break;
      case SDL_MOUSEBUTTONUP:
        MouseUp(event);
        break;
      case SDL_CONTROLLERAXISMOTION:
        PadAxis(event);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        PadDown(event);
        break;
      case SDL_CONTROLLERBUTTONUP:
        PadUp(event);
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
        ProcessControllers();
        break;
      default:
        break;
    }
  }
  return true;
}

// Unbound keys and pad buttons come through as None and are dropped here, so binding something to
// None disables it.
void Input::Press(Button b) {
  if (b == Button::None) return;
  pressed_.insert(b);
  held_.insert(b);
}

void Input::Release(Button b) {
  if (b == Button::None) return;
  released_.insert(b);
  held_.erase(b);
}

void Input::Rumble(double strength, double seconds) {
  if (last_controller_ == nullptr) return;
  // SDL keeps the motors running until told otherwise when the duration is
  // zero, so a request that comes to less than a millisecond (or to nothing
  // sensible at all) must not start them.
  const double ms = std::min(seconds, 3600.0) * 1000.0;
  if (!(ms >= 1.0)) return;
  // Out-of-range strengths are held to full strength or none rather than
  // wrapping round to a weak rumble.
  if (!(strength > 0.0)) strength = 0.0;
  // A strength of 0.5 gives 32767 on each motor, and 0.25 seconds gives 250 ms; strengths above 1
  // are held at 65535.
  const auto motor = static_cast<Uint16>(static_cast<int>(std::min(strength, 1.0) * 65535.0));
  SDL_GameControllerRumble(last_controller_, motor, motor, static_cast<Uint32>(ms));
}

void Input::StopRumble() {
  if (last_controller_ == nullptr) return;
  // Zero strength on both motors stops them at once.
  SDL_GameControllerRumble(last_controller_, 0, 0, 0);
}

std::vector<Button> Input::AllPressed() const { return {pressed_.begin(), pressed_.end()}; }

// None when the key has no binding.
Button Input::keybind(SDL_Scancode scancode) const {
  auto it = key_binds_.find(scancode);
  return it == key_binds_.end() ? Button::None : it->second;
}

Button Input::padbind(SDL_GameControllerButton button) const {
  auto it = pad_binds_.find(button);
  return it == pad_binds_.end() ? Button::None : it->second;
}

// Replaces any earlier binding of that key and leaves the other keys bound to the same button.
void Input::BindKey(SDL_Scancode scancode, Button b) { key_binds_[scancode] = b; }

void Input::BindPad(SDL_GameControllerButton button, Button b) { pad_binds_[button] = b; }

void Input::BindAxis(int axis, Button negative, Button positive) {
  axis_binds_[axis] = {negative, positive};
}

void Input::ProcessControllers() {
  // SDL hands back its existing handle for a controller that is already open
  // and closes them all at SDL_Quit, so the handles need not be kept.
  controller_connected_ = false;
  // controller_connected_ reports whether the latest scan found any game controller; it runs again
  // on each add or remove event.
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (SDL_IsGameController(i)) {
      SDL_GameControllerOpen(i);
      controller_connected_ = true;
    }
  }
}

void Input::BeginEditing() {
  editing_ = true;
  text_.clear();
  SDL_StartTextInput();
}

void Input::EndEditing() {
  editing_ = false;
  SDL_StopTextInput();
}

// A keyboard event clears the pad so that Rumble does nothing while the keyboard is the device
// last used.
void Input::KeyDown(const SDL_Event& event) {
  last_controller_ = nullptr;
  Press(keybind(event.key.keysym.scancode));
}

void Input::KeyUp(const SDL_Event& event) {
  last_controller_ = nullptr;
  Release(keybind(event.key.keysym.scancode));
}

void Input::PadDown(const SDL_Event& event) {
  last_controller_ = SDL_GameControllerFromInstanceID(event.cbutton.which);
  Press(padbind(static_cast<SDL_GameControllerButton>(event.cbutton.button)));
}

void Input::PadUp(const SDL_Event& event) {
  last_controller_ = SDL_GameControllerFromInstanceID(event.cbutton.which);
  Release(padbind(static_cast<SDL_GameControllerButton>(event.cbutton.button)));
}

void Input::PadAxis(const SDL_Event& event) {
  const int axis = event.caxis.axis;
  // The axis indexes axis_state_, so axes past kAxisCount are ignored.
  if (axis >= kAxisCount) return;
  const int value = event.caxis.value;
  // d is -1, 0 or 1: beyond the threshold on either side, or inside the dead zone between.
  const int d = value < -kAxisThreshold ? -1 : (value > kAxisThreshold ? 1 : 0);
  auto bind = axis_binds_.find(axis);
  // An unbound axis keeps no state, so binding it later starts from centred.
  if (bind == axis_binds_.end()) return;
  const int p = axis_state_[axis];
  // Movement within the same zone sends nothing, so a stick held over gives one press, not one per
  // motion event.
  if (d == p) return;

  last_controller_ = SDL_GameControllerFromInstanceID(event.caxis.which);
  const auto [negative, positive] = bind->second;
  // A stick thrown straight across releases the old side and presses the new
  // one within this single event.
  if (p == -1) {
    Release(negative);
    if (d == 1) Press(positive);
  } else if (p == 1) {
    if (d == -1) Press(negative);
    Release(positive);
  } else if (d == 1) {
    Press(positive);
  } else {
    // From centre with d of -1 (d of 0 here would have returned above).
    Press(negative);
  }
  axis_state_[axis] = d;
}

void Input::MouseMove(const SDL_Event& event) {
  // SDL already reports the renderer's logical coordinates.
  mouse_moved_ = true;
  // Both coordinates come straight from the motion event and are kept until the next one.
  mouse_pos_ = {event.motion.x, event.motion.y};
}

void Input::MouseDown(const SDL_Event& event) {
  // Keyed by SDL's button number, so left and right clicks are told apart.
  mouse_pressed_.insert(event.button.button);
  mouse_held_.insert(event.button.button);
}

void Input::MouseUp(const SDL_Event& event) {
  mouse_released_.insert(event.button.button);
  mouse_held_.erase(event.button.button);
}

}  // namespace gam
