/*
 * Tests gam::Input, which turns SDL keyboard, controller, mouse, window and text events into
 * per-frame button sets. Each frame, the test pushes events onto SDL's queue and calls Process,
 * which returns false at a quit event; the test then reads members such as pressed_, released_ and
 * held_ directly. Keys, pad buttons and stick directions map to Buttons through rebindable tables,
 * and each bound stick axis keeps a three-way direction state. last_controller_ remembers the
 * controller last used until keyboard input clears it, and Rumble acts only on that controller,
 * whose requests RecordRumble collects into g_rumbles.
 */
#include "engine/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace gam {
namespace {

using Button = Input::Button;
using ButtonSet = Input::ButtonSet;

// Every rumble request that reaches a virtual controller's motors.
std::vector<std::pair<Uint16, Uint16>> g_rumbles;

// This is the rumble hook of the virtual controller. Every request that reaches the motors is
// recorded, and returning 0 reports success to SDL.
int RecordRumble(void*, Uint16 low, Uint16 high) {
  g_rumbles.emplace_back(low, high);
  return 0;
}

class InputTest : public testing::Test {
 protected:
  // The 0 passed to setenv keeps any driver already set in the environment; the dummy driver lets
  // video start without a display.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // g_rumbles is global, so requests from an earlier test must be dropped.
    g_rumbles.clear();
    input_.Init();
    // Flushing after Init empties the queue, so the first Frame handles only the events the test
    // pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_Quit(); }

  // A game controller SDL knows, so that events naming it resolve to a handle.
  SDL_JoystickID AttachController() {
    // The description lists every standard controller axis and button and routes rumble requests
    // to RecordRumble.
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    desc.Rumble = RecordRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    EXPECT_NE(pad, nullptr) << SDL_GetError();
    // The instance ID is the value events carry in which, so Pad and Axis events given it name
    // this controller.
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  }

  // One frame: the queued events, then Process.
  bool Frame(const std::vector<SDL_Event>& events) {
    // Each event is copied because SDL_PushEvent takes a non-const pointer; SDL queues its own
    // copy.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    return input_.Process();
  }

  // The state follows the type, so a key-down reads as pressed; a nonzero repeat marks an
  // auto-repeated key-down.
  static SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    return e;
  }
  static SDL_Event KeyDown(SDL_Scancode s, Uint8 repeat = 0) { return Key(SDL_KEYDOWN, s, repeat); }
  static SDL_Event KeyUp(SDL_Scancode s) { return Key(SDL_KEYUP, s); }

  static SDL_Event Pad(Uint32 type, SDL_JoystickID which, SDL_GameControllerButton button) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
  }

  // The value is narrowed to Sint16, so callers must stay within -32768..32767. The axis goes
  // through Uint8, which still holds 64 and 255.
  static SDL_Event Axis(SDL_JoystickID which, int axis, int value) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
  }

  static SDL_Event Mouse(Uint32 type, Uint8 button) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.button.button = button;
    return e;
  }

  static SDL_Event Motion(int x, int y) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }

  Input input_;
};

// Each default key is pressed in one frame and released in the next. The press must show in
// pressed_ and held_, and the release in released_ with held_ empty. Q and F1 are unbound and
// press nothing.
TEST_F(InputTest, DefaultKeysPressTheirButtons) {
  const std::pair<SDL_Scancode, Button> kKeys[] = {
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
  // Matching the size of kDefaultKeyBinds, with each of these distinct keys checked, leaves no
  // default key untested.
  EXPECT_EQ(Input::kDefaultKeyBinds.size(), std::size(kKeys));
  for (auto [key, button] : kKeys) {
    SCOPED_TRACE(SDL_GetScancodeName(key));
    ASSERT_TRUE(Frame({KeyDown(key)}));
    EXPECT_EQ(input_.pressed_, ButtonSet{button});
    EXPECT_EQ(input_.held_, ButtonSet{button});
    ASSERT_TRUE(Frame({KeyUp(key)}));
    EXPECT_EQ(input_.released_, ButtonSet{button});
    EXPECT_TRUE(input_.held_.empty());
  }
  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_Q), KeyDown(SDL_SCANCODE_F1)}));
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_TRUE(input_.held_.empty());
}

// Same round for controller buttons, with events naming controller 0. Guide, left stick and misc1
// have no default binding.
TEST_F(InputTest, DefaultPadButtonsPressTheirButtons) {
  const std::pair<SDL_GameControllerButton, Button> kPad[] = {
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
  EXPECT_EQ(Input::kDefaultPadBinds.size(), std::size(kPad));
  for (auto [pad, button] : kPad) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(pad));
    ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONDOWN, 0, pad)}));
    EXPECT_EQ(input_.pressed_, ButtonSet{button});
    EXPECT_EQ(input_.held_, ButtonSet{button});
    ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONUP, 0, pad)}));
    EXPECT_EQ(input_.released_, ButtonSet{button});
    EXPECT_TRUE(input_.held_.empty());
  }
  for (auto pad : {SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_LEFTSTICK,
                   SDL_CONTROLLER_BUTTON_MISC1}) {
    ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONDOWN, 0, pad)}));
    EXPECT_TRUE(input_.pressed_.empty());
  }
}

// Any controller event, even the unbound guide button, sets last_controller_, and a real key press
// clears it.
TEST_F(InputTest, HeldKeyGivesOnePressAndRepeatsAreIgnored) {
  const SDL_JoystickID pad = AttachController();
  ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_GUIDE)}));
  ASSERT_NE(input_.last_controller_, nullptr);

  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_UP)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::Up});
  EXPECT_EQ(input_.last_controller_, nullptr);

  // The controller comes back into use; a key repeat must not take it away.
  ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONUP, pad, SDL_CONTROLLER_BUTTON_GUIDE)}));
  ASSERT_NE(input_.last_controller_, nullptr);
  // Auto-repeated key-downs neither press again nor count as switching to the keyboard.
  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_UP, 1), KeyDown(SDL_SCANCODE_UP, 1)}));
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_EQ(input_.held_, ButtonSet{Button::Up});
  EXPECT_NE(input_.last_controller_, nullptr);

  // The release does count as keyboard use, so it clears last_controller_.
  ASSERT_TRUE(Frame({KeyUp(SDL_SCANCODE_UP)}));
  EXPECT_EQ(input_.released_, ButtonSet{Button::Up});
  EXPECT_TRUE(input_.held_.empty());
  EXPECT_EQ(input_.last_controller_, nullptr);
}

TEST_F(InputTest, UnboundKeyStillSwitchesAwayFromController) {
  const SDL_JoystickID pad = AttachController();
  // An unbound F5, down or up, still counts as keyboard use. Each round first reclaims the
  // controller with its A button.
  for (const SDL_Event& key : {KeyDown(SDL_SCANCODE_F5), KeyUp(SDL_SCANCODE_F5)}) {
    ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_A)}));
    ASSERT_NE(input_.last_controller_, nullptr);
    ASSERT_TRUE(Frame({key}));
    EXPECT_EQ(input_.last_controller_, nullptr);
  }
}

// Buttons are not counted per key: W and Up press Up once between them.
TEST_F(InputTest, TwoKeysOnOneButtonShareIt) {
  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_W), KeyDown(SDL_SCANCODE_UP)}));
  EXPECT_EQ(input_.AllPressed(), std::vector<Button>{Button::Up});
  // Releasing either key lets go of the button, although the other is down.
  ASSERT_TRUE(Frame({KeyUp(SDL_SCANCODE_W)}));
  EXPECT_TRUE(input_.held_.empty());
}

// A press and a release in one frame land in both per-frame sets and leave nothing held. A release
// followed by a press in one frame also lands in both sets, but ends with the button held.
TEST_F(InputTest, PressAndReleaseInOneFrameShowInBothSets) {
  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_SPACE), KeyUp(SDL_SCANCODE_SPACE)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::A});
  EXPECT_EQ(input_.released_, ButtonSet{Button::A});
  EXPECT_TRUE(input_.held_.empty());

  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_SPACE)}));
  ASSERT_TRUE(Frame({KeyUp(SDL_SCANCODE_SPACE), KeyDown(SDL_SCANCODE_SPACE)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::A});
  EXPECT_EQ(input_.released_, ButtonSet{Button::A});
  EXPECT_EQ(input_.held_, ButtonSet{Button::A});

  // The per-frame sets last one frame only.
  ASSERT_TRUE(Frame({}));
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_TRUE(input_.released_.empty());
  EXPECT_EQ(input_.held_, ButtonSet{Button::A});
}

struct StickStep {
  int from;  // stick value already seen
  int to;    // stick value of the event under test
  ButtonSet pressed;
  ButtonSet released;
  ButtonSet held;
};

// Each axis is in state -1, 0 or +1, and only values beyond ±16000 leave 0: 16000 stays centred
// while 16001 presses. Going from 32767 to 16000 releases Right. From 32767 to 20000 the stick
// stays on the same side, so nothing is pressed or released. A throw across releases one side and
// presses the other in the same frame.
TEST_F(InputTest, StickMovesThroughThreeStates) {
  const StickStep kSteps[] = {
      {0, 32767, {Button::Right}, {}, {Button::Right}},
      {0, -32768, {Button::Left}, {}, {Button::Left}},
      {0, 16000, {}, {}, {}},
      {0, -16000, {}, {}, {}},
      {0, 16001, {Button::Right}, {}, {Button::Right}},
      {0, -16001, {Button::Left}, {}, {Button::Left}},
      {-32768, 32767, {Button::Right}, {Button::Left}, {Button::Right}},
      {32767, -32768, {Button::Left}, {Button::Right}, {Button::Left}},
      {-32768, 0, {}, {Button::Left}, {}},
      {32767, 16000, {}, {Button::Right}, {}},
      {32767, 20000, {}, {}, {Button::Right}},
  };
  for (const StickStep& step : kSteps) {
    SCOPED_TRACE(std::to_string(step.from) + " -> " + std::to_string(step.to));
    // Copying a default-constructed Input over input_ clears every axis state and set left by the
    // previous step. The default binds still apply, as BindingsReplaceEarlierOnes also shows.
    Input input;
    input_ = input;
    ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_LEFTX, step.from)}));
    ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_LEFTX, step.to)}));
    EXPECT_EQ(input_.pressed_, step.pressed);
    EXPECT_EQ(input_.released_, step.released);
    EXPECT_EQ(input_.held_, step.held);
  }
}

TEST_F(InputTest, StickThrownAcrossReleasesAndPressesInOrder) {
  // With one button on both sides the order shows: left-to-right lets go
  // first and presses last, right-to-left the other way round.
  input_.BindAxis(SDL_CONTROLLER_AXIS_LEFTX, Button::A, Button::A);
  // Trace: -30000 presses A. +30000 releases A as left, then presses it as right, so A stays held.
  // Back at -30000, A is pressed as left and then released as right, so A ends up not held while
  // the state reads -1.
  ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_LEFTX, -30000)}));
  ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 30000)}));
  EXPECT_EQ(input_.held_, ButtonSet{Button::A});
  ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_LEFTX, -30000)}));
  EXPECT_TRUE(input_.held_.empty());
  EXPECT_EQ(input_.axis_state_[SDL_CONTROLLER_AXIS_LEFTX], -1);
}

// Up is negative vertical and Down positive vertical, and the right stick maps like the left.
TEST_F(InputTest, VerticalSticksAndRightStickAreBound) {
  ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_LEFTY, -30000)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::Up});
  ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_RIGHTY, 30000)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::Down});
  ASSERT_TRUE(Frame({Axis(0, SDL_CONTROLLER_AXIS_RIGHTX, 30000)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::Right});
}

TEST_F(InputTest, RepeatedStickDirectionChangesNothing) {
  const SDL_JoystickID pad = AttachController();
  ASSERT_TRUE(Frame({Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000)}));
  ASSERT_NE(input_.last_controller_, nullptr);
  ASSERT_TRUE(Frame({KeyUp(SDL_SCANCODE_F5)}));
  // 25000 leaves the state at +1, so it presses nothing and does not reclaim the controller. Only
  // a change of state, here back to centre, sets last_controller_ again.
  ASSERT_TRUE(Frame({Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 25000)}));
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_EQ(input_.last_controller_, nullptr);
  ASSERT_TRUE(Frame({Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0)}));
  EXPECT_EQ(input_.released_, ButtonSet{Button::Right});
  EXPECT_NE(input_.last_controller_, nullptr);
}

// State is kept per axis number, not per controller, so controller 2 pushing the same way finds
// Right already held.
TEST_F(InputTest, ControllersShareAnAxisState) {
  ASSERT_TRUE(Frame({Axis(1, SDL_CONTROLLER_AXIS_LEFTX, 30000)}));
  ASSERT_TRUE(Frame({Axis(2, SDL_CONTROLLER_AXIS_LEFTX, 30000)}));
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_EQ(input_.held_, ButtonSet{Button::Right});
}

TEST_F(InputTest, UnboundAxesDoNothing) {
  const SDL_JoystickID pad = AttachController();
  // Triggers and axes 64 and 255 have no binding: nothing is pressed, the controller is not marked
  // as used, and no state is stored.
  ASSERT_TRUE(Frame({Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000),
                     Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000), Axis(pad, 64, 30000),
                     Axis(pad, 255, -30000)}));
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_EQ(input_.last_controller_, nullptr);
  EXPECT_EQ(input_.axis_state_[SDL_CONTROLLER_AXIS_TRIGGERLEFT], 0);

  // Binding one makes it count, but only axis numbers up to 63 have a state.
  input_.BindAxis(63, Button::L, Button::R);
  input_.BindAxis(64, Button::L, Button::R);
  // BindAxis accepts 64, yet its events still do nothing. Axis 63 works, and a positive value
  // presses R, its second button.
  ASSERT_TRUE(Frame({Axis(pad, 64, 30000)}));
  EXPECT_TRUE(input_.pressed_.empty());
  ASSERT_TRUE(Frame({Axis(pad, 63, 30000)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::R});
  EXPECT_NE(input_.last_controller_, nullptr);
}

// Process stops at the quit event and returns false, leaving Down queued. The next Process handles
// Down, with Up still held.
TEST_F(InputTest, QuitStopsProcessingAndKeepsTheRestQueued) {
  SDL_Event quit;
  SDL_zero(quit);
  quit.type = SDL_QUIT;
  EXPECT_FALSE(Frame({KeyDown(SDL_SCANCODE_UP), quit, KeyDown(SDL_SCANCODE_DOWN)}));
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::Up});
  EXPECT_TRUE(input_.Process());
  EXPECT_EQ(input_.pressed_, ButtonSet{Button::Down});
  EXPECT_EQ(input_.held_, (ButtonSet{Button::Up, Button::Down}));
}

TEST_F(InputTest, MouseKeepsLogicalPositionAndButtons) {
  // The position comes from the last motion event, and SDL_BUTTON_LEFT and SDL_BUTTON_RIGHT are 1
  // and 3. Mouse buttons have their own pressed, released and held sets.
  ASSERT_TRUE(Frame({Motion(10, 20), Motion(128, 200), Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                     Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)}));
  EXPECT_TRUE(input_.mouse_moved_);
  EXPECT_EQ(input_.mouse_pos_.x, 128);
  EXPECT_EQ(input_.mouse_pos_.y, 200);
  EXPECT_EQ(input_.mouse_pressed_, (std::unordered_set<uint8_t>{1, 3}));
  EXPECT_EQ(input_.mouse_held_, (std::unordered_set<uint8_t>{1, 3}));

  ASSERT_TRUE(Frame({Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}));
  // Without a motion event, mouse_moved_ drops back to false while the position is kept.
  EXPECT_FALSE(input_.mouse_moved_);
  EXPECT_EQ(input_.mouse_pos_.x, 128);
  EXPECT_TRUE(input_.mouse_pressed_.empty());
  EXPECT_EQ(input_.mouse_released_, std::unordered_set<uint8_t>{1});
  EXPECT_EQ(input_.mouse_held_, std::unordered_set<uint8_t>{3});
  // Mouse events leave the icon choice alone.
  EXPECT_TRUE(input_.held_.empty());
}

TEST_F(InputTest, WindowResizeAndTextLastOneFrame) {
  SDL_Event resized;
  SDL_zero(resized);
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SDL_Event moved = resized;
  moved.window.event = SDL_WINDOWEVENT_MOVED;
  // Only SIZE_CHANGED sets window_resized_, and only for that one frame.
  ASSERT_TRUE(Frame({moved}));
  EXPECT_FALSE(input_.window_resized_);
  ASSERT_TRUE(Frame({resized}));
  EXPECT_TRUE(input_.window_resized_);
  ASSERT_TRUE(Frame({}));
  EXPECT_FALSE(input_.window_resized_);

  // TEXTEDITING replaces text_ with the composition and keeps editing. TEXTINPUT replaces it with
  // the committed text and ends editing.
  input_.BeginEditing();
  EXPECT_TRUE(input_.editing_);
  SDL_Event editing;
  SDL_zero(editing);
  editing.type = SDL_TEXTEDITING;
  std::strcpy(editing.edit.text, "ga");
  ASSERT_TRUE(Frame({editing}));
  EXPECT_EQ(input_.text_, "ga");
  EXPECT_TRUE(input_.editing_);
  SDL_Event text;
  SDL_zero(text);
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "garden");
  ASSERT_TRUE(Frame({text}));
  EXPECT_EQ(input_.text_, "garden");
  EXPECT_FALSE(input_.editing_);
}

TEST_F(InputTest, RumbleGoesToTheLastUsedController) {
  input_.Rumble(0.3, 0.25);  // nothing used yet
  EXPECT_TRUE(g_rumbles.empty());

  const SDL_JoystickID pad = AttachController();
  ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_A)}));
  // Both motors receive strength × 65535 with the fraction dropped: 0.1 gives 6553.5, stored as
  // 6553, and 0.3 gives 19660. StopRumble sends {0, 0}. Strengths of 1.5 and -0.2 clamp to 65535
  // and 0.
  input_.Rumble(0.1, 0.25);
  input_.Rumble(0.3, 0.25);
  input_.Rumble(1.0, 0.25);
  input_.StopRumble();
  // Out of range: held at the ends instead of wrapping round.
  input_.Rumble(1.5, 0.25);
  input_.Rumble(-0.2, 0.25);
  using Motors = std::pair<Uint16, Uint16>;
  EXPECT_EQ(g_rumbles,
            (std::vector<Motors>{
                {6553, 6553}, {19660, 19660}, {65535, 65535}, {0, 0}, {65535, 65535}, {0, 0}}));

  g_rumbles.clear();
  // After a key press there is no last controller, so neither Rumble nor StopRumble reaches the
  // motors.
  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_UP)}));
  input_.Rumble(0.3, 0.25);
  input_.StopRumble();
  EXPECT_TRUE(g_rumbles.empty());
}

// SDL reads a zero duration as "until told otherwise", so a request that comes
// to less than a millisecond must not reach the motors at all.
TEST_F(InputTest, RumbleOfNoTimeNeverStartsTheMotors) {
  const SDL_JoystickID pad = AttachController();
  ASSERT_TRUE(Frame({Pad(SDL_CONTROLLERBUTTONDOWN, pad, SDL_CONTROLLER_BUTTON_A)}));
  // Durations of zero, 0.4 ms, a negative value or NaN send nothing at all.
  for (double seconds : {0.0, 0.0004, -1.0, std::nan("")}) input_.Rumble(0.3, seconds);
  EXPECT_TRUE(g_rumbles.empty());

  // An unusable strength is no strength.
  input_.Rumble(0.3, 0.25);
  // With a valid duration, a NaN strength still reaches the motors, as {0, 0}.
  input_.Rumble(std::nan(""), 0.25);
  using Motors = std::pair<Uint16, Uint16>;
  EXPECT_EQ(g_rumbles, (std::vector<Motors>{{19660, 19660}, {0, 0}}));
}

// No controller is connected at first. The attach is noticed by the next Process, and the detach
// of the virtual joystick at index 0 by the Process after it.
TEST_F(InputTest, ControllerScanFollowsPlugging) {
  EXPECT_FALSE(input_.controller_connected_);
  AttachController();
  // SDL queues the device-added event itself.
  ASSERT_TRUE(input_.Process());
  EXPECT_TRUE(input_.controller_connected_);
  ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0) << SDL_GetError();
  ASSERT_TRUE(input_.Process());
  EXPECT_FALSE(input_.controller_connected_);
}

// keybind and padbind return None for unbound inputs. A new binding replaces the old button for
// that key, and binding a pad button to None unbinds it, so the frame presses only Select and
// Start.
TEST_F(InputTest, BindingsReplaceEarlierOnes) {
  EXPECT_EQ(input_.keybind(SDL_SCANCODE_Q), Button::None);
  EXPECT_EQ(input_.keybind(SDL_SCANCODE_ESCAPE), Button::B);
  EXPECT_EQ(input_.padbind(SDL_CONTROLLER_BUTTON_START), Button::Start);
  input_.BindKey(SDL_SCANCODE_ESCAPE, Button::Start);
  input_.BindKey(SDL_SCANCODE_Q, Button::Select);
  input_.BindPad(SDL_CONTROLLER_BUTTON_START, Button::None);
  EXPECT_EQ(input_.keybind(SDL_SCANCODE_ESCAPE), Button::Start);

  ASSERT_TRUE(Frame({KeyDown(SDL_SCANCODE_Q), KeyDown(SDL_SCANCODE_ESCAPE),
                     Pad(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_START)}));
  EXPECT_EQ(input_.pressed_, (ButtonSet{Button::Select, Button::Start}));
  // Another input keeps the defaults.
  EXPECT_EQ(Input().keybind(SDL_SCANCODE_ESCAPE), Button::B);
}

// Press and Release ignore None, so None never enters the per-frame sets or AllPressed.
TEST_F(InputTest, NoneIsNeverPressedOrReleased) {
  input_.Press(Button::None);
  input_.Release(Button::None);
  EXPECT_TRUE(input_.pressed_.empty());
  EXPECT_TRUE(input_.released_.empty());
  EXPECT_TRUE(input_.AllPressed().empty());
}

}  // namespace
}  // namespace gam
