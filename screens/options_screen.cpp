/*
 * Lists the player's settings as entries whose closures read and step the options held in
 * game_state_, moves a gliding pointer between them by key or mouse, and applies each accepted
 * step through the entry's handler. Update advances the clocks in every state, but input is read
 * only while Active. Leave saves the preferences and starts the slide out, after which Update
 * returns false once the slide ends. Draw puts the landscape behind a sliding layer that holds the
 * title, entries, pointer and the selected entry's description.
 */
#include "screens/options_screen.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <utility>

#include "screens/feedback.h"
#include "screens/mixer_volume.h"
#include "screens/title_screen.h"

namespace brindlow {
namespace {

using Button = gam::Input::Button;

constexpr int kFirstLineY = 72;
constexpr int kDoneGap = 8;  // "Done" stands apart from the options above it
// Past this x the mouse hits no entry, however wide its text.
constexpr int kHitRight = 216;
constexpr gam::Graphics::Point kTitlePos = {16, 8};
constexpr gam::Graphics::Point kBoxTopLeft = {10, 198};
constexpr gam::Graphics::Point kBoxBottomRight = {246, 217};
constexpr gam::Graphics::Point kDescriptionPos = {12, 200};
constexpr gam::Graphics::Point kControlHelpPos = {12, 208};
constexpr std::uint32_t kBoxFill = 0x00000080;
constexpr std::uint32_t kBoxOutline = 0xFFFFFFFF;
constexpr gam::Graphics::Point kOnScreen = {0, 0};
// The layer enters from this offset and leaves back to it.
constexpr gam::Graphics::Point kBelowScreen = {0, 256};

}  // namespace

// The closures keep a reference to `option`, an object inside game_state_, so they are valid only
// while this screen stays where it is. A direction of 0 changes nothing and still counts as
// accepted.
template <typename T>
void OptionsScreen::AddValueOption(std::string name, std::string description, T& option) {
  Option entry;
  entry.name = std::move(name);
  entry.description = std::move(description);
  entry.change_fn = [&option](int direction) {
    if (direction > 0) return option.Increment();
    if (direction < 0) return option.Decrement();
    return true;
  };
  entry.name_fn = [&option] { return option.DisplayName(); };
  options_.push_back(std::move(entry));
}

// The handler receives the option's current value, read after the step, so it applies the new
// setting. An empty handler leaves the entry's default no-op in place.
template <typename T>
void OptionsScreen::AddValueOptionWithHandler(std::string name, std::string description, T& option,
                                              std::function<void(gam::Audio&, int)> handler) {
  AddValueOption(std::move(name), std::move(description), option);
  if (!handler) return;
  options_.back().handler_fn = [&option, handler = std::move(handler)](gam::Audio& audio) {
    handler(audio, option.value_);
  };
}

OptionsScreen::OptionsScreen(GameState state)
    : game_state_(state),
      rng_(state.rng()),
      pointer_from_{kPointerX, kFirstLineY},
      pointer_to_{kPointerX, kFirstLineY} {
  // The order of these calls fixes each entry's index and line, and "Done" must come last because
  // OptionLineY adds its gap to the last index.
  Options& options = game_state_.options;
  AddValueOption("Display:", "Change how the game is displayed.", options.display);
  AddValueOptionWithHandler("Music:", "Background music volume.", options.music,
                            [](gam::Audio&, int value) { Mix_VolumeMusic(MixerVolume(value)); });
  AddValueOptionWithHandler("Sounds:", "Sound effect volume.", options.sounds,
                            [](gam::Audio&, int value) { Mix_Volume(-1, MixerVolume(value)); });
  AddValueOption("Timer:", "Show how long you have been playing.", options.timer);
  AddValueOption("Controls:", "Change the control mode.", options.controls);
  AddValueOption("Indicator:", "Show movement indicators.", options.indicator);
  Option done;
  done.name = "Done";
  done.action_fn = [this] { Leave(); };
  options_.push_back(std::move(done));
  // pointer_time_ starts at kGlideTime, so the pointer rests on the first line while the list
  // slides up from below.
  slide_.Start(kBelowScreen, kOnScreen);
}

OptionsScreen::~OptionsScreen() = default;

// The clocks run in every state, so the title keeps bobbing and the glide finishes even while
// sliding.
bool OptionsScreen::Update(gam::Input& input, gam::Audio& audio, double dt) {
  clock_ += dt;
  if (pointer_time_ < kGlideTime) pointer_time_ += dt;
  slide_.time += dt;
  switch (state_) {
    case State::Leaving:
      // False only once the slide out has finished, which ends the screen.
      return !slide_.Done();
    case State::Entering:
      if (slide_.Done()) state_ = State::Active;
      return true;
    case State::Active:
      HandleInput(input, audio);
      return true;
  }
  return true;
}

void OptionsScreen::HandleInput(gam::Input& input, gam::Audio& audio) {
  // Once leaving has begun ("Done" or B), the rest of the frame's input is
  // dropped: the file is saved and the slide started exactly once.
  const auto pressed = [&](Button button) {
    return state_ == State::Active && input.pressed_.contains(button);
  };
  // The order matters when several keys arrive in one frame: Down then Right moves first and then
  // changes the newly selected entry.
  if (pressed(Button::Up)) MoveUp(input, audio);
  if (pressed(Button::Down)) MoveDown(input, audio);
  if (pressed(Button::Left)) ChangeOption(input, audio, -1);
  if (pressed(Button::Right)) ChangeOption(input, audio, +1);
  if (pressed(Button::A)) Activate(input, audio);
  if (pressed(Button::Start)) RunAction();
  if (pressed(Button::B)) Leave();
  if (state_ != State::Active) return;
  // Hovering over an entry selects it; the mouse is ignored once leaving has begun.
  if (input.mouse_moved_) MoveToMouse(input.mouse_pos_);
  if (input.mouse_pressed_.contains(SDL_BUTTON_LEFT)) Click(input, audio);
}

void OptionsScreen::MoveUp(gam::Input& input, gam::Audio& audio) {
  if (selection_ == 0) {
    Bump(input, audio);
    return;
  }
  GlideTo(selection_ - 1);
  PlayWoosh(audio, rng_);
}

void OptionsScreen::MoveDown(gam::Input& input, gam::Audio& audio) {
  if (selection_ == static_cast<int>(options_.size()) - 1) {
    Bump(input, audio);
    return;
  }
  GlideTo(selection_ + 1);
  PlayWoosh(audio, rng_);
}

void OptionsScreen::ChangeOption(gam::Input& input, gam::Audio& audio, int direction) {
  // On "Done" the default change function accepts any step, so Left and Right only play the woosh.
  const Option& entry = options_[selection_];
  if (!entry.change_fn(direction)) {
    Bump(input, audio);
    return;
  }
  // The handler runs only after an accepted step, so a refused step never re-applies the value.
  entry.handler_fn(audio);
  PlayWoosh(audio, rng_);
}

void OptionsScreen::Activate(gam::Input& input, gam::Audio& audio) {
  // On "Done" the step changes nothing and the action then leaves; on a value entry the action is
  // the empty default.
  ChangeOption(input, audio, +1);
  RunAction();
}

void OptionsScreen::RunAction() {
  // A copy: the action may change the screen it belongs to.
  const std::function<void()> action = options_[selection_].action_fn;
  action();
}

void OptionsScreen::Click(gam::Input& input, gam::Audio& audio) {
  // The entry under the pointer is the one acted on, even when keys moved the
  // selection away from it since the mouse last moved.
  const int index = OptionAt(input.mouse_pos_);
  if (index < 0) return;
  // selection_ must point at the clicked entry before Activate, which reads it.
  if (index != selection_) GlideTo(index);
  Activate(input, audio);
}

void OptionsScreen::MoveToMouse(gam::Input::Pos position) {
  const int index = OptionAt(position);
  if (index >= 0) GlideTo(index);
}

void OptionsScreen::GlideTo(int index) {
  // The glide starts from wherever the pointer is now, so a retarget in mid-glide continues
  // smoothly without a jump.
  pointer_from_ = PointerPos();
  pointer_to_ = {kPointerX, OptionLineY(index)};
  pointer_time_ = 0.0;
  selection_ = index;
}

void OptionsScreen::Leave() {
  // This guard keeps a second Leave, whether from "Done" and B in one frame or a click, from
  // saving twice or restarting the slide.
  if (state_ == State::Leaving) return;
  state_ = State::Leaving;
  game_state_.options.SavePreferences();
  slide_.Start(kOnScreen, kBelowScreen);
}

void OptionsScreen::Bump(gam::Input& input, gam::Audio& audio) const { MenuBump(input, audio); }

int OptionsScreen::OptionLineY(int index) const {
  // With a line height of 16, entry 2 starts at 72 + 32 = 104 and "Done" (index 6) at 72 + 96 + 8
  // = 176.
  const int y = kFirstLineY + font_.glyphs().tile_height * index;
  return index == static_cast<int>(options_.size()) - 1 ? y + kDoneGap : y;
}

int OptionsScreen::OptionRight(int index) const {
  const Option& entry = options_[index];
  const int glyph_width = font_.glyphs().tile_width;
  const std::string value = entry.name_fn();
  // With a glyph width of 8, a two-character value ends at 128 + 16 = 144.
  if (!value.empty()) return kValueX + glyph_width * static_cast<int>(value.size());
  return kNameX + glyph_width * static_cast<int>(entry.name.size());
}

int OptionsScreen::OptionAt(gam::Input::Pos position) const {
  if (position.x < kNameX || position.x > kHitRight) return -1;
  const int line_height = font_.glyphs().tile_height;
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    const int top = OptionLineY(i);
    // Both edges count, so a border row goes to the upper entry.
    if (position.y < top || position.y > top + line_height) continue;
    // The first line whose band holds y decides the result: a point past its text gives -1 and
    // does not fall through to the next line. Points in the gap above "Done" match no line.
    return position.x < OptionRight(i) ? i : -1;
  }
  return -1;
}

gam::Graphics::Point OptionsScreen::PointerPos() const {
  return GlidePos(pointer_from_, pointer_to_, pointer_time_, kGlideTime);
}

void OptionsScreen::Draw(gam::Graphics& graphics) const {
  // The display option is applied in every frame, so a change takes effect on the next draw.
  graphics.SetFullscreen(game_state_.options.display.value_ == DisplayValue::Fullscreen);
  // The run's clock does not advance here, so the landscape stands still.
  hills_.Draw(graphics, game_state_.time);
  layer_.Draw(graphics, slide_.Offset(), [this](gam::Graphics& g) { DrawOptions(g); });
}

void OptionsScreen::DrawOptions(gam::Graphics& graphics) const {
  const int bob = HeadingBob(clock_);
  titles_.Draw(graphics, kTitlePos.x, kTitlePos.y + bob);
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    const Option& entry = options_[i];
    const int y = OptionLineY(i);
    font_.Draw(graphics, entry.name, kNameX, y, gam::Text::Alignment::Left);
    font_.Draw(graphics, entry.name_fn(), kValueX, y, gam::Text::Alignment::Left);
  }
  const gam::Graphics::Point pointer = PointerPos();
  pointer_.Draw(graphics, pointer.x, pointer.y);
  DrawOptionDescription(graphics);
}

void OptionsScreen::DrawOptionDescription(gam::Graphics& graphics) const {
  const Option& entry = options_[selection_];
  // "Done" has no description, so no box is drawn while it is selected.
  if (entry.description.empty()) return;
  graphics.DrawRect(kBoxTopLeft, kBoxBottomRight, kBoxFill, true);
  graphics.DrawRect(kBoxTopLeft, kBoxBottomRight, kBoxOutline, false);
  small_font_.Draw(graphics, entry.description, kDescriptionPos.x, kDescriptionPos.y,
                   gam::Text::Alignment::Left);
  // The entry is found by its name text, and the help line follows the control mode currently
  // chosen.
  if (entry.name == "Controls:") {
    small_font_.Draw(graphics, GetControlDescription(game_state_.options.controls.value_),
                     kControlHelpPos.x, kControlHelpPos.y, gam::Text::Alignment::Left);
  }
}

gam::Screen* OptionsScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::SlideIn);
}

std::string OptionsScreen::GetMusicTrack() const { return "greenthumb.ogg"; }

std::string OptionsScreen::GetControlDescription(ControlsValue value) {
  switch (value) {
    case ControlsValue::Direct:
      return "Move the veggies into the space.";
    case ControlsValue::Reversed:
      return "Move the empty space.";
    case ControlsValue::Cursor:
      return "Select the veggies to move.";
  }
  // Reached only for a value outside the enumeration.
  return "It's a secret to everyone.";
}

}  // namespace brindlow
