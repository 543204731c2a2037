/*
 * Drives OptionsScreen frame by frame through the screen harness, pressing buttons, moving and
 * clicking the mouse, and reading back its selection, option values, mixer volumes, sounds and
 * drawn pixels. The screen is Entering for a 32-frame slide, Active while it takes input, then
 * Leaving for another 32 frames until Update returns false; most tests run the slide first with
 * ActiveScreen. Preference saves are counted through an inotify watch on the preference folder,
 * and the GameState handed in must come back with only its options changed.
 */
#include "screens/options_screen.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "screens/title_screen.h"
#include "tests/screens/screen_harness.h"
#include "tests/support/temp_dir.h"

namespace brindlow {
namespace {

using Button = gam::Input::Button;
using State = OptionsScreen::State;

// Frames of 1/64 s; the glide and slide counts below rest on this step.
constexpr double kDt = 1.0 / 64;
constexpr int kSlideFrames = 32;  // 0.5 s of kDt frames
// Set on the mixer before a step, so a volume still at 77 afterwards shows the step left the mixer
// alone.
constexpr int kSentinelVolume = 77;

// Row order of the screen's entries, which is also their selection index.
enum Entry { kDisplay, kMusic, kSounds, kTimer, kControls, kIndicator, kDone };

// Counts the times "prefs.txt" is (re)written in the preference folder.
class PrefsWrites {
 public:
  // The folder is made first because inotify_add_watch needs an existing path; the descriptor does
  // not block, so Take can drain it without waiting.
  explicit PrefsWrites(const std::filesystem::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    std::filesystem::create_directories(folder);
    // IN_CLOSE_WRITE catches a file written in place and IN_MOVED_TO one renamed into the folder,
    // so a save counts whichever way it lands.
    inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~PrefsWrites() { close(fd_); }

  int Take() {
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    // Reads until nothing is queued, so one Take returns every event since the last one; it counts
    // events, not files.
    while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        // Events without a name concern the folder itself and are not counted.
        if (event->len > 0 && std::string(event->name) == "prefs.txt") ++count;
        // Each record is the fixed header followed by len bytes of name, so this steps to the next
        // record.
        p += sizeof(inotify_event) + event->len;
      }
    }
    return count;
  }

 private:
  int fd_;
};

class OptionsScreenTest : public test::ScreenTest {
 protected:
  // Time, moves and seed differ from a fresh state, so a test can see they come back unchanged.
  static GameState DefaultState() {
    GameState state;
    state.time = 100.0;
    state.moves = 12;
    state.rng.seed(42);
    return state;
  }

  // Runs the slide-in: the screen reads input from the next frame on.
  std::unique_ptr<OptionsScreen> ActiveScreen(GameState state = DefaultState()) {
    // Every one of the 32 slide frames must keep the screen running, and only after all of them is
    // it Active.
    auto screen = std::make_unique<OptionsScreen>(std::move(state));
    for (int i = 0; i < kSlideFrames; ++i) EXPECT_TRUE(Frame(*screen, kDt));
    EXPECT_EQ(screen->state(), State::Active);
    return screen;
  }

  // Moves the selection down to `entry` by keys.
  void Select(OptionsScreen& screen, int entry) {
    while (screen.selection() < entry) Frame(screen, kDt, {Button::Down});
    // Only moves down, so the screen must start at or above `entry`; a move that bumps leaves the
    // selection short and fails here.
    ASSERT_EQ(screen.selection(), entry);
    // Drops the wooshes of the moves, so the test counts only the sounds it causes next.
    TakeSounds();
  }

  std::string PrefsText() {
    std::ifstream in(home_.PrefFolder() / "prefs.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Frames until Update returns false, at most `limit`.
  int FramesToEnd(OptionsScreen& screen, int limit = 100) {
    // Counts from 1, so the result is the frame whose Update returned false, or -1 when none did
    // within the limit.
    for (int i = 1; i <= limit; ++i) {
      if (!Frame(screen, kDt)) return i;
    }
    return -1;
  }

  test::ScopedPrefHome home_;
};

// --- Stepping each option ---------------------------------------------------

struct StepCase {
  const char* label;
  Entry entry;
  std::function<void(Options&)> setup;
  Button button;
  std::string text;                           // the value text afterwards
  std::function<bool(const Options&)> check;  // the value afterwards
  bool accepted;                              // woosh; else a bump
  // The mixer afterwards; -1: left alone.
  int music_volume = -1;
  int sample_volume = -1;
};

// Each case builds a fresh screen from a state it has set up, selects the entry, presses one
// button, then checks the value text, the stored value, both mixer volumes and that exactly one
// woosh or one bump played.
TEST_F(OptionsScreenTest, EachOptionStepsBothWaysOrBumps) {
  const auto none = [](Options&) {};
  // The expected volumes match value × 128 / 10 with the fraction dropped: music 8 gives 102 and 2
  // gives 25, sounds 9 gives 115 and 1 gives 12, while -2 and 14 are held to 0 and 128. The
  // ten-character bars likewise stay within all "_" and all "^". Music and sounds at their limits
  // bump and leave the mixer at the sentinel.
  const StepCase cases[] = {
      {"display up", kDisplay, none, Button::Right, "Fullscreen",
       [](const Options& o) { return o.display.value_ == DisplayValue::Fullscreen; }, true},
      {"display down wraps", kDisplay, none, Button::Left, "Fullscreen",
       [](const Options& o) { return o.display.value_ == DisplayValue::Fullscreen; }, true},
      {"display back", kDisplay, [](Options& o) { o.display.value_ = DisplayValue::Fullscreen; },
       Button::A, "Windowed",
       [](const Options& o) { return o.display.value_ == DisplayValue::Windowed; }, true},
      {"music up", kMusic, [](Options& o) { o.music.value_ = 7; }, Button::Right, "^^^^^^^^__",
       [](const Options& o) { return o.music.value_ == 8; }, true, 102},
      {"music down", kMusic, [](Options& o) { o.music.value_ = 3; }, Button::Left, "^^________",
       [](const Options& o) { return o.music.value_ == 2; }, true, 25},
      {"music at the top", kMusic, none, Button::Right, "^^^^^^^^^^",
       [](const Options& o) { return o.music.value_ == 10; }, false},
      {"music at the bottom", kMusic, [](Options& o) { o.music.value_ = 0; }, Button::Left,
       "__________", [](const Options& o) { return o.music.value_ == 0; }, false},
      // Values no load gives, but a caller's state may hold: the mixer still
      // gets a volume of its range.
      {"music below range", kMusic, [](Options& o) { o.music.value_ = -3; }, Button::Right,
       "__________", [](const Options& o) { return o.music.value_ == -2; }, true, 0},
      {"music above range", kMusic, [](Options& o) { o.music.value_ = 15; }, Button::Left,
       "^^^^^^^^^^", [](const Options& o) { return o.music.value_ == 14; }, true, 128},
      {"sounds down", kSounds, none, Button::Left, "^^^^^^^^^_",
       [](const Options& o) { return o.sounds.value_ == 9; }, true, kSentinelVolume, 115},
      {"sounds up by A", kSounds, [](Options& o) { o.sounds.value_ = 0; }, Button::A, "^_________",
       [](const Options& o) { return o.sounds.value_ == 1; }, true, kSentinelVolume, 12},
      {"sounds at the top", kSounds, none, Button::Right, "^^^^^^^^^^",
       [](const Options& o) { return o.sounds.value_ == 10; }, false},
      {"timer on", kTimer, none, Button::Right, "On",
       [](const Options& o) { return o.timer.value_; }, true},
      {"timer off", kTimer, [](Options& o) { o.timer.value_ = true; }, Button::Left, "Off",
       [](const Options& o) { return !o.timer.value_; }, true},
      {"controls up wraps", kControls, none, Button::Right, "Direct",
       [](const Options& o) { return o.controls.value_ == ControlsValue::Direct; }, true},
      {"controls down", kControls, none, Button::Left, "Reversed",
       [](const Options& o) { return o.controls.value_ == ControlsValue::Reversed; }, true},
      {"controls out of range", kControls,
       [](Options& o) { o.controls.value_ = static_cast<ControlsValue>(5); }, Button::Right,
       "Unknown", [](const Options& o) { return static_cast<int>(o.controls.value_) == 6; }, true},
      {"indicator off", kIndicator, none, Button::Left, "Off",
       [](const Options& o) { return !o.indicator.value_; }, true},
      {"done left", kDone, none, Button::Left, "",
       [](const Options& o) { return o.music.value_ == 10; }, true},
      {"done right", kDone, none, Button::Right, "",
       [](const Options& o) { return o.music.value_ == 10; }, true},
  };
  // Display and timer flip, controls wraps from its last mode to its first, and an out-of-range
  // controls value steps by one without wrapping and reads "Unknown"; Done takes Left and Right
  // with a woosh but changes no option.
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameState state = DefaultState();
    c.setup(state.options);
    auto screen = ActiveScreen(std::move(state));
    Select(*screen, c.entry);
    // Both volumes go to the sentinel just before the step; channel -1 sets every channel.
    Mix_VolumeMusic(kSentinelVolume);
    Mix_Volume(-1, kSentinelVolume);

    EXPECT_TRUE(Frame(*screen, kDt, {c.button}));

    const int music = c.music_volume >= 0 ? c.music_volume : kSentinelVolume;
    const int samples = c.sample_volume >= 0 ? c.sample_volume : kSentinelVolume;
    EXPECT_EQ(screen->options()[c.entry].name_fn(), c.text);
    EXPECT_TRUE(c.check(screen->game_state().options));
    EXPECT_EQ(Mix_VolumeMusic(-1), music);
    // A volume of -1 only reads back; channel 0 stands for all channels set above.
    EXPECT_EQ(Mix_Volume(0, -1), samples);
    const test::Sounds sounds = TakeSounds();
    EXPECT_EQ(sounds.wooshes, c.accepted ? 1 : 0);
    EXPECT_EQ(sounds.bumps, c.accepted ? 0 : 1);
    // No step, not even one on Done, starts the screen leaving.
    EXPECT_EQ(screen->state(), State::Active);
  }
}

TEST_F(OptionsScreenTest, EntriesAreNamedAndDescribedInOrder) {
  // Built without the slide: names, descriptions and value texts are ready from construction.
  const OptionsScreen screen(DefaultState());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Display:", "Change how the game is displayed."},
      {"Music:", "Background music volume."},
      {"Sounds:", "Sound effect volume."},
      {"Timer:", "Show how long you have been playing."},
      {"Controls:", "Change the control mode."},
      {"Indicator:", "Show movement indicators."},
      {"Done", ""}};
  ASSERT_EQ(screen.options().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(screen.options()[i].name, expected[i].first);
    EXPECT_EQ(screen.options()[i].description, expected[i].second);
  }
  // Defaults as shown: windowed, full volumes, timer off, cursor, indicator on.
  const char* texts[] = {"Windowed", "^^^^^^^^^^", "^^^^^^^^^^", "Off", "Cursor", "On", ""};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(screen.options()[i].name_fn(), texts[i]);
}

TEST_F(OptionsScreenTest, ControlDescriptionsFollowTheMode) {
  EXPECT_EQ(OptionsScreen::GetControlDescription(ControlsValue::Direct),
            "Move the veggies into the space.");
  EXPECT_EQ(OptionsScreen::GetControlDescription(ControlsValue::Reversed), "Move the empty space.");
  EXPECT_EQ(OptionsScreen::GetControlDescription(ControlsValue::Cursor),
            "Select the veggies to move.");
  // A value outside the three modes gets the fallback text rather than none.
  EXPECT_EQ(OptionsScreen::GetControlDescription(static_cast<ControlsValue>(3)),
            "It's a secret to everyone.");
}

// --- Moving the selection ------------------------------------------------------

TEST_F(OptionsScreenTest, SelectionStopsAtBothEndsWithABump) {
  // Up on the first entry and Down on Done each bump and keep the selection; only a real move
  // plays a woosh.
  auto screen = ActiveScreen();
  Frame(*screen, kDt, {Button::Up});
  EXPECT_EQ(screen->selection(), kDisplay);
  test::Sounds sounds = TakeSounds();
  EXPECT_EQ(sounds.bumps, 1);
  EXPECT_EQ(sounds.wooshes, 0);

  Select(*screen, kDone);
  Frame(*screen, kDt, {Button::Down});
  EXPECT_EQ(screen->selection(), kDone);
  sounds = TakeSounds();
  EXPECT_EQ(sounds.bumps, 1);
  EXPECT_EQ(sounds.wooshes, 0);

  Frame(*screen, kDt, {Button::Up});
  EXPECT_EQ(screen->selection(), kIndicator);
  EXPECT_EQ(TakeSounds().wooshes, 1);
}

TEST_F(OptionsScreenTest, PointerGlidesToTheDoneLineHalfALineFurther) {
  auto screen = ActiveScreen();
  Select(*screen, kIndicator);
  // Four more frames finish the 0.05 s glide Select started, leaving the pointer on the Indicator
  // line.
  for (int i = 0; i < 4; ++i) Frame(*screen, kDt);
  ASSERT_EQ(screen->PointerPos().y, 152);

  // The frame that takes Down still shows the pointer where it stood; the glide to Done, which
  // lies 24 pixels below Indicator rather than 16, shows from the next frame.
  Frame(*screen, kDt, {Button::Down});
  EXPECT_EQ(screen->PointerPos().y, 152);
  Frame(*screen, kDt);  // 0.3125 of the way: 7.5 pixels, rounded away from zero
  EXPECT_EQ(screen->PointerPos().y, 160);
  Frame(*screen, kDt);  // 0.625: 15 pixels
  EXPECT_EQ(screen->PointerPos().y, 167);
  // Interrupted, the glide back starts from where the pointer stands in that
  // frame: 0.9375 of the way, 22.5 pixels.
  Frame(*screen, kDt, {Button::Up});
  EXPECT_EQ(screen->PointerPos().y, 175);
  Frame(*screen, kDt);  // 0.3125 of -23
  EXPECT_EQ(screen->PointerPos().y, 168);
  // The glide from 175 to 152 is 23 pixels, and three frames after 168 the clock has passed its
  // end, so the pointer rests on the Indicator line.
  Frame(*screen, kDt);
  Frame(*screen, kDt);
  Frame(*screen, kDt);
  EXPECT_EQ(screen->PointerPos().y, 152);
  EXPECT_EQ(screen->PointerPos().x, 16);
}

// --- Input while entering, leaving -----------------------------------------------

TEST_F(OptionsScreenTest, IgnoresInputWhileSlidingIn) {
  // Watching from before the screen exists catches any save made during the slide.
  PrefsWrites writes(home_.PrefFolder());
  OptionsScreen screen(DefaultState());
  for (int i = 0; i < kSlideFrames; ++i) {
    EXPECT_EQ(screen.state(), State::Entering);
    MoveMouse(60, 180);  // over "Done"
    ClickLeft();
    // Every slide frame sees B, Down, Right, A and a click on Done, and none of them may move the
    // selection, change a value, save, play a sound or end the screen.
    EXPECT_TRUE(Frame(screen, kDt, {Button::B, Button::Down, Button::Right, Button::A}));
  }
  EXPECT_EQ(screen.state(), State::Active);
  EXPECT_EQ(screen.selection(), kDisplay);
  EXPECT_EQ(screen.game_state().options.display.value_, DisplayValue::Windowed);
  const test::Sounds sounds = TakeSounds();
  EXPECT_EQ(sounds.wooshes + sounds.bumps + sounds.others, 0);
  EXPECT_EQ(writes.Take(), 0);
}

struct LeaveCase {
  const char* label;
  Entry selected;
  std::vector<Button> buttons;
  bool click_display;  // a click on the "Display:" row in the same frame
  bool click_done;
  int wooshes;
};

// Each way out saves the edited options once, in the frame it is taken, plays a woosh only for A
// or a click on Done, then runs the 32-frame slide out with no further save.
TEST_F(OptionsScreenTest, LeavingSavesOnceAndEndsHalfASecondLater) {
  PrefsWrites writes(home_.PrefFolder());
  Options{}.SavePreferences();
  // The number of events one save makes, so the check holds however the save writes its file.
  const int writes_per_save = writes.Take();
  ASSERT_GT(writes_per_save, 0);

  const LeaveCase cases[] = {
      {"B", kMusic, {Button::B}, false, false, 0},
      {"A on Done", kDone, {Button::A}, false, false, 1},
      {"Start on Done", kDone, {Button::Start}, false, false, 0},
      {"B, A and Start on Done", kDone, {Button::A, Button::Start, Button::B}, false, false, 1},
      {"B, then a click on Display", kMusic, {Button::B}, true, false, 0},
      {"A on Done, then a click on Display", kDone, {Button::A}, true, false, 1},
      {"click on Done", kMusic, {}, false, true, 1},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Removed so each case reads back the file its own leave wrote.
    std::filesystem::remove(home_.PrefFolder() / "prefs.txt");
    GameState state = DefaultState();
    // A copy of the engine taken before the screen gets the state, to show it comes back
    // unchanged.
    const std::mt19937 engine = state.rng;
    auto screen = ActiveScreen(std::move(state));
    Select(*screen, kMusic);
    // Music at 9 is the edit that the saved file and the returned state must both hold.
    Frame(*screen, kDt, {Button::Left});  // music 9
    Select(*screen, c.selected);
    // Drops any events so far, so the count below covers only the leaving frame.
    writes.Take();

    for (Button b : c.buttons) input_.Press(b);
    if (c.click_display || c.click_done) {
      // (60, 180) is inside Done's row and (60, 76) inside Display's; a Display click in the
      // leaving frame must not step the display, as the saved "display: 0" and the Windowed value
      // below show.
      MoveMouse(60, c.click_done ? 180 : 76);
      ClickLeft();
    }
    EXPECT_TRUE(Frame(*screen, kDt));

    EXPECT_EQ(screen->state(), State::Leaving);
    EXPECT_EQ(writes.Take(), writes_per_save);
    EXPECT_NE(PrefsText().find("music: 9"), std::string::npos) << PrefsText();
    EXPECT_NE(PrefsText().find("display: 0"), std::string::npos) << PrefsText();
    const test::Sounds sounds = TakeSounds();
    EXPECT_EQ(sounds.wooshes, c.wooshes);
    EXPECT_EQ(sounds.bumps, 0);
    // The leaving frame is not counted: 32 more frames follow, the last returning false.
    EXPECT_EQ(FramesToEnd(*screen), kSlideFrames);
    EXPECT_EQ(writes.Take(), 0);

    // The state goes back whole: the options edited, the run untouched.
    const GameState& out = screen->game_state();
    EXPECT_EQ(out.options.music.value_, 9);
    EXPECT_EQ(out.options.display.value_, DisplayValue::Windowed);
    EXPECT_EQ(out.time, 100.0);
    EXPECT_EQ(out.moves, 12);
    EXPECT_EQ(out.rng, engine);
  }
}

// B leaves; once the slide is over the next screen is a TitleScreen, and the track named is the
// title music.
TEST_F(OptionsScreenTest, HandsOverToASlidingTitleWithTheTitleMusic) {
  auto screen = ActiveScreen();
  Frame(*screen, kDt, {Button::B});
  EXPECT_EQ(FramesToEnd(*screen), kSlideFrames);
  // Wrapped so the test owns and frees the screen it is handed.
  std::unique_ptr<gam::Screen> next(screen->NextScreen());
  EXPECT_NE(dynamic_cast<TitleScreen*>(next.get()), nullptr);
  EXPECT_EQ(screen->GetMusicTrack(), "greenthumb.ogg");
}

// The test seeds its own engine with the first value of a copy of the caller's engine to predict
// which of the seven woosh files the first move plays, while the state the screen holds keeps the
// engine as it was given.
TEST_F(OptionsScreenTest, WooshTakesComeFromItsOwnEngineSeededByTheCaller) {
  GameState state = DefaultState();
  std::mt19937 caller = state.rng;
  const std::mt19937 kept = state.rng;
  std::mt19937 own(caller());
  const int take = std::uniform_int_distribution<int>(0, 6)(own);

  auto screen = ActiveScreen(state);
  EXPECT_EQ(screen->game_state().rng, kept);
  Frame(*screen, kDt, {Button::Down});
  EXPECT_EQ(TakeSounds().last_woosh, "woosh" + std::to_string(take) + ".wav");
}

// --- Mouse ------------------------------------------------------------------------

struct HitCase {
  int x, y;
  int entry;
};

TEST_F(OptionsScreenTest, HitTestCoversEachEntrysTextOnly) {
  const OptionsScreen screen(DefaultState());  // "Windowed": Display's text ends at 192
  // A row answers from its line y through 16 rows below, the next row starting one past that, so
  // Display takes 72..88 and Music 89..104; across, it runs from x 40 to one short of OptionRight,
  // which is 192 for Display, 208 for Music and 72 for Done. Rows 169..175, between Indicator and
  // Done, belong to no entry.
  const HitCase cases[] = {
      {40, 72, kDisplay},     {39, 80, -1},       {191, 80, kDisplay}, {192, 80, -1},
      {100, 71, -1},          {40, 88, kDisplay}, {200, 88, -1},       {40, 89, kMusic},
      {207, 96, kMusic},      {208, 96, -1},      {200, 104, kMusic},  {200, 105, kSounds},
      {100, 168, kIndicator}, {100, 169, -1},     {100, 175, -1},      {40, 176, kDone},
      {71, 192, kDone},       {72, 180, -1},      {60, 193, -1},       {216, 96, -1},
      {217, 96, -1},
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(screen.OptionAt({c.x, c.y}), c.entry) << c.x << ", " << c.y;
  }
  EXPECT_EQ(screen.OptionLineY(kDisplay), 72);
  EXPECT_EQ(screen.OptionLineY(kIndicator), 152);
  EXPECT_EQ(screen.OptionLineY(kDone), 176);
  EXPECT_EQ(screen.OptionRight(kMusic), 208);
  EXPECT_EQ(screen.OptionRight(kDone), 72);
}

// Moving the mouse onto a row selects it with no sound and no change of value, and a point on no
// row keeps the last selection.
TEST_F(OptionsScreenTest, MouseMotionSelectsSilently) {
  auto screen = ActiveScreen();
  MoveMouse(100, 96);
  Frame(*screen, kDt);
  EXPECT_EQ(screen->selection(), kMusic);
  MoveMouse(100, 172);  // the gap above "Done"
  Frame(*screen, kDt);
  EXPECT_EQ(screen->selection(), kMusic);
  const test::Sounds sounds = TakeSounds();
  EXPECT_EQ(sounds.wooshes + sounds.bumps, 0);
  EXPECT_EQ(screen->game_state().options.music.value_, 10);
}

// A click goes by where the mouse is, not by the key selection: here it selects Done and leaves,
// and the display is not stepped.
TEST_F(OptionsScreenTest, ClickActsOnTheEntryUnderThePointer) {
  auto screen = ActiveScreen();
  // The mouse rests on "Done"; keys then take the selection up to "Display:".
  MoveMouse(60, 180);
  Frame(*screen, kDt);
  ASSERT_EQ(screen->selection(), kDone);
  for (int i = 0; i < kDone; ++i) Frame(*screen, kDt, {Button::Up});
  ASSERT_EQ(screen->selection(), kDisplay);
  TakeSounds();

  ClickLeft();  // on "Done", without moving
  Frame(*screen, kDt);
  EXPECT_EQ(screen->selection(), kDone);
  EXPECT_EQ(screen->state(), State::Leaving);
  EXPECT_EQ(screen->game_state().options.display.value_, DisplayValue::Windowed);
}

TEST_F(OptionsScreenTest, ClickOnAValueStepsItUpAndOffTheTextDoesNothing) {
  auto screen = ActiveScreen();
  MoveMouse(150, 156);  // past "On", the end of the "Indicator:" line
  ClickLeft();
  Frame(*screen, kDt);
  EXPECT_EQ(screen->selection(), kDisplay);
  EXPECT_TRUE(screen->game_state().options.indicator.value_);
  EXPECT_EQ(TakeSounds().wooshes, 0);

  // (130, 140) is on the Controls row: the click selects it and steps it up as Right would, from
  // Cursor to Direct, and a second click goes on to Reversed.
  MoveMouse(130, 140);
  ClickLeft();
  Frame(*screen, kDt);
  EXPECT_EQ(screen->selection(), kControls);
  EXPECT_EQ(screen->game_state().options.controls.value_, ControlsValue::Direct);
  EXPECT_EQ(TakeSounds().wooshes, 1);
  ClickLeft();  // again, without moving
  Frame(*screen, kDt);
  EXPECT_EQ(screen->game_state().options.controls.value_, ControlsValue::Reversed);
}

// --- Drawing ----------------------------------------------------------------------

TEST_F(OptionsScreenTest, DescriptionBoxShowsForOptionsAndControlHelpFollowsTheMode) {
  // Each draw starts from a black screen, so regions compare only what that draw put there.
  auto screen = ActiveScreen();
  const auto draw = [&] {
    graphics().Clear(0x000000FF);
    screen->Draw(graphics());
    return ReadScreen();
  };
  // The strip from y 208 to 216 holds the help line, and the one from 200 to 208 the description,
  // both inside the box whose white edges lie at x 10 and at y 198 and 216.
  const auto help_line = [](const std::vector<uint32_t>& s) {
    return Region(s, 12, 208, 240, 216);
  };
  const auto description = [](const std::vector<uint32_t>& s) {
    return Region(s, 12, 200, 240, 208);
  };

  const std::vector<uint32_t> display = draw();
  EXPECT_EQ(display[205 * 256 + 10], 0xFFFFFFFFu);   // left edge of the box
  EXPECT_EQ(display[198 * 256 + 100], 0xFFFFFFFFu);  // top edge
  EXPECT_EQ(display[216 * 256 + 100], 0xFFFFFFFFu);  // bottom edge

  Select(*screen, kControls);
  const std::vector<uint32_t> cursor = draw();
  EXPECT_NE(description(cursor), description(display));
  EXPECT_NE(help_line(cursor), help_line(display));
  Frame(*screen, kDt, {Button::Right});  // Direct, shown at once
  const std::vector<uint32_t> direct = draw();
  // Stepping to Direct keeps the Controls description but changes the help line in the very next
  // draw.
  EXPECT_EQ(description(direct), description(cursor));
  EXPECT_NE(help_line(direct), help_line(cursor));

  // On Done the box and its white edges are gone.
  Select(*screen, kDone);
  const std::vector<uint32_t> done = draw();
  EXPECT_NE(done[205 * 256 + 10], 0xFFFFFFFFu);
  EXPECT_NE(done[198 * 256 + 100], 0xFFFFFFFFu);
  // Without the box the hills show through at full brightness.
  EXPECT_NE(Region(done, 12, 200, 240, 216), Region(display, 12, 200, 240, 216));
}

// The first draw, before any frame, shows the screen away from where it rests; the display mode
// set by A reaches the graphics config only in the next Draw, not in the Update that set it.
TEST_F(OptionsScreenTest, SlidesInFromBelowAndAppliesTheDisplayModeWhenDrawn) {
  GameState state = DefaultState();
  OptionsScreen screen(state);
  screen.Draw(graphics());
  const std::vector<uint32_t> hidden = ReadScreen();
  // Drawn in place once the slide is over.
  auto active = ActiveScreen(state);
  graphics().Clear(0x000000FF);
  active->Draw(graphics());
  const std::vector<uint32_t> shown = ReadScreen();
  EXPECT_NE(Region(hidden, 40, 72, 120, 88), Region(shown, 40, 72, 120, 88));

  EXPECT_FALSE(graphics().config().fullscreen);
  Frame(*active, kDt, {Button::A});
  EXPECT_FALSE(graphics().config().fullscreen);  // not until the frame is drawn
  active->Draw(graphics());
  EXPECT_TRUE(graphics().config().fullscreen);
}

}  // namespace
}  // namespace brindlow
