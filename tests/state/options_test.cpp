/*
 * Checks the option types and how Options is loaded from and saved to "prefs.txt". Controls and
 * Display step through their values and show "Unknown" for values outside them. BoolOption
 * toggles, and VolumeOption runs from 0 to 10, stopping at either end and shown as a ten-character
 * bar. The file cases write raw text with the PrefFileTest helpers, then call
 * Options::FromPreferences or SavePreferences and read back what was parsed and what was written.
 * Loading also writes the file back: unreadable lines are dropped and other keys are kept.
 */
#include "state/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/prefs/pref_store.h"
#include "tests/state/pref_file_fixture.h"

namespace brindlow {
namespace {

namespace fs = std::filesystem;
using gam::prefs::PrefStore;
using gam::prefs::PrefValue;

// --- Steps and texts -------------------------------------------------------

struct ControlsStep {
  // from is the starting value, up and down are the values after Increment and Decrement, and text
  // is what DisplayName shows for from.
  int from;
  int up;
  int down;
  const char* text;
};

class ControlsStepTest : public testing::TestWithParam<ControlsStep> {};

// Each step starts from a copy of the same value, and each step reports a change, even from an
// unknown value.
TEST_P(ControlsStepTest, StepsAndShows) {
  const ControlsStep& c = GetParam();
  Controls controls{static_cast<ControlsValue>(c.from)};
  EXPECT_EQ(controls.DisplayName(), c.text);
  Controls up = controls;
  EXPECT_TRUE(up.Increment());
  EXPECT_EQ(static_cast<int>(up.value_), c.up);
  Controls down = controls;
  EXPECT_TRUE(down.Decrement());
  EXPECT_EQ(static_cast<int>(down.value_), c.down);
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The three values form a cycle: 0, 1, 2, then back to 0. Stepping up from kIntMax gives 0 and
// stepping down from kIntMin gives 2, so neither end overflows.
INSTANTIATE_TEST_SUITE_P(Values, ControlsStepTest,
                         testing::Values(ControlsStep{0, 1, 2, "Direct"},
                                         ControlsStep{1, 2, 0, "Reversed"},
                                         ControlsStep{2, 0, 1, "Cursor"},
                                         // Out of range: no wrapping, except at the int's own ends.
                                         ControlsStep{3, 4, 2, "Unknown"},
                                         ControlsStep{-1, 0, -2, "Unknown"},
                                         ControlsStep{kIntMax, 0, kIntMax - 1, "Unknown"},
                                         ControlsStep{kIntMin, kIntMin + 1, 2, "Unknown"}));

// Both directions flip between the two values, so two Decrements return to Windowed.
TEST(DisplayOptionTest, FlipsBetweenItsTwoValues) {
  Display display{DisplayValue::Windowed};
  EXPECT_EQ(display.DisplayName(), "Windowed");
  EXPECT_TRUE(display.Decrement());
  EXPECT_EQ(display.value_, DisplayValue::Fullscreen);
  EXPECT_EQ(display.DisplayName(), "Fullscreen");
  EXPECT_TRUE(display.Increment());
  EXPECT_EQ(display.value_, DisplayValue::Windowed);
  EXPECT_TRUE(display.Decrement());
  EXPECT_TRUE(display.Decrement());
  EXPECT_EQ(display.value_, DisplayValue::Windowed);
  EXPECT_EQ(Display{static_cast<DisplayValue>(2)}.DisplayName(), "Unknown");
}

// Both steps toggle and always report a change.
TEST(BoolOptionTest, BothStepsToggle) {
  BoolOption option{false};
  EXPECT_EQ(option.DisplayName(), "Off");
  EXPECT_TRUE(option.Increment());
  EXPECT_TRUE(option.value_);
  EXPECT_EQ(option.DisplayName(), "On");
  EXPECT_TRUE(option.Increment());
  EXPECT_FALSE(option.value_);
  EXPECT_TRUE(option.Decrement());
  EXPECT_TRUE(option.value_);
}

// Volume v shows v '^' marks followed by 10 - v '_' marks.
TEST(VolumeOptionTest, ShowsABarOfTen) {
  const char* bars[] = {"__________", "^_________", "^^________", "^^^_______",
                        "^^^^______", "^^^^^_____", "^^^^^^____", "^^^^^^^___",
                        "^^^^^^^^__", "^^^^^^^^^_", "^^^^^^^^^^"};
  for (int v = 0; v <= 10; ++v) {
    EXPECT_EQ(VolumeOption{v}.DisplayName(), bars[v]) << v;
  }
}

// At the limits a step returns false and leaves the value unchanged.
TEST(VolumeOptionTest, StopsAtBothEnds) {
  VolumeOption volume{10};
  EXPECT_FALSE(volume.Increment());
  EXPECT_EQ(volume.value_, 10);
  EXPECT_TRUE(volume.Decrement());
  EXPECT_EQ(volume.value_, 9);
  volume.value_ = 0;
  EXPECT_FALSE(volume.Decrement());
  EXPECT_EQ(volume.value_, 0);
  EXPECT_TRUE(volume.Increment());
  EXPECT_EQ(volume.value_, 1);
}

// Each option is stepped once through the Option base pointer. Cursor goes to Reversed, Windowed
// to Fullscreen, the booleans flip and music drops from 10 to 9.
TEST(OptionInterfaceTest, StepsThroughTheBaseAsTheOptionsScreenDoes) {
  Options options;
  Option* list[] = {&options.controls,  &options.display, &options.timer,
                    &options.indicator, &options.music,   &options.sounds};
  for (Option* option : list) option->Decrement();
  EXPECT_EQ(options.controls.value_, ControlsValue::Reversed);
  EXPECT_EQ(options.display.value_, DisplayValue::Fullscreen);
  EXPECT_TRUE(options.timer.value_);
  EXPECT_FALSE(options.indicator.value_);
  EXPECT_EQ(options.music.value_, 9);
  EXPECT_EQ(list[5]->DisplayName(), "^^^^^^^^^_");
}

// --- "prefs.txt" -------------------------------------------------------------

class OptionsFileTest : public test::PrefFileTest {
 protected:
  // The fixture's helpers work on a file named "prefs.txt".
  OptionsFileTest() : PrefFileTest("prefs.txt") {}
};

void ExpectDefaults(const Options& options) {
  EXPECT_EQ(options.controls.value_, ControlsValue::Cursor);
  EXPECT_EQ(options.display.value_, DisplayValue::Windowed);
  EXPECT_FALSE(options.timer.value_);
  EXPECT_TRUE(options.indicator.value_);
  EXPECT_EQ(options.music.value_, 10);
  EXPECT_EQ(options.sounds.value_, 10);
}

// A missing file gives the defaults, and the start-up write-back creates the file with no keys in
// it.
TEST_F(OptionsFileTest, NoFileGivesDefaultsAndLeavesAnEmptyFile) {
  ExpectDefaults(Options::FromPreferences());
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(ReadText(), "");
}

TEST_F(OptionsFileTest, ReadsEveryKeyOfItsStoredType) {
  Write("controls: 0\ndisplay: 1\ntimer: true\nindicator: false\nmusic: 3\nsounds: 0\n");
  const Options options = Options::FromPreferences();
  EXPECT_EQ(options.controls.value_, ControlsValue::Direct);
  EXPECT_EQ(options.display.value_, DisplayValue::Fullscreen);
  EXPECT_TRUE(options.timer.value_);
  EXPECT_FALSE(options.indicator.value_);
  EXPECT_EQ(options.music.value_, 3);
  EXPECT_EQ(options.sounds.value_, 0);
}

// Each value parses but has the wrong type for its key, for example hex reads as unsigned rather
// than int, so each key keeps its default.
TEST_F(OptionsFileTest, WrongTypesFallBackToDefaults) {
  Write(
      "controls: true\ndisplay: \"1\"\ntimer: 1\nindicator: 0x0\n"
      "music: 0x3\nsounds: 'five'\n");
  ExpectDefaults(Options::FromPreferences());
}

// The CR after "controls: 1", the line with no colon, "yes" and the binary line are all dropped.
// "sounds: 2" reads even without a final newline. Only music and sounds are written back.
TEST_F(OptionsFileTest, DamagedLinesFallBackAndVanishFromTheFile) {
  Write("controls: 1\r\ndisplay 1\nmusic: 4\ntimer: yes\n\x01\xff garbage\nsounds: 2");
  const Options options = Options::FromPreferences();
  EXPECT_EQ(options.controls.value_, ControlsValue::Cursor);
  EXPECT_EQ(options.music.value_, 4);
  EXPECT_EQ(options.sounds.value_, 2);
  EXPECT_FALSE(options.timer.value_);
  const PrefStore written = ReadStore();
  EXPECT_EQ(written.size(), 2u);
  EXPECT_EQ(written.at("music"), PrefValue(4));
}

// Out-of-range enumerations are not clamped, unlike the volumes, and show as "Unknown".
TEST_F(OptionsFileTest, EnumerationsOutOfRangeStayAsStored) {
  Write("controls: 7\ndisplay: -3\n");
  const Options options = Options::FromPreferences();
  EXPECT_EQ(static_cast<int>(options.controls.value_), 7);
  EXPECT_EQ(options.controls.DisplayName(), "Unknown");
  EXPECT_EQ(static_cast<int>(options.display.value_), -3);
}

// Volumes are clamped to 0..10, including the int minimum.
TEST_F(OptionsFileTest, VolumesOutOfRangeAreBroughtIntoRange) {
  Write("music: 11\nsounds: -2147483648\n");
  const Options options = Options::FromPreferences();
  EXPECT_EQ(options.music.value_, 10);
  EXPECT_EQ(options.sounds.value_, 0);
  EXPECT_EQ(options.music.DisplayName(), "^^^^^^^^^^");
}

// The start-up write-back keeps the "player" string and the unsigned "lucky" value, and adds none
// of the six option keys.
TEST_F(OptionsFileTest, StartUpWriteBackKeepsOtherKeysAndAddsNone) {
  Write("music: 5\nplayer: \"Ann\"\nlucky: 0x7\n");
  Options::FromPreferences();
  const PrefStore written = ReadStore();
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(written.at("player"), PrefValue(std::string("Ann")));
  EXPECT_EQ(written.at("lucky"), PrefValue(7ul));
}

// Entries followed by a line that takes the file past what the game reads:
// the session runs on the defaults, the start-up write-back keeps the file
// whole beside the new one, and the player's next change is saved.
TEST_F(OptionsFileTest, AFileTooLargeToReadGivesTheDefaultsAndIsKeptAside) {
  // Two valid entries followed by 1 MiB of 'x' push the file past the read limit. Both entries are
  // ignored, stderr names the ".unread" copy, and a later save writes a fresh "prefs.txt". The
  // copy set aside matches the original byte for byte.
  const std::string content = "music: 3\nsounds: 4\n" + std::string(1 << 20, 'x');
  Write(content);
  testing::internal::CaptureStderr();
  Options options = Options::FromPreferences();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("prefs.txt.unread"), std::string::npos);
  ExpectDefaults(options);
  options.music.value_ = 2;
  options.SavePreferences();
  EXPECT_EQ(Options::FromPreferences().music.value_, 2);
  std::ifstream aside(File().string() + ".unread");
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(aside), {}) == content);
}

// Saving replaces the wrongly typed "timer" and "music" values, keeps "player" and adds the rest,
// for seven entries. Reversed and Fullscreen are each stored as 1.
TEST_F(OptionsFileTest, SaveWritesAllSixKeysWithTheirTypesAndKeepsOthers) {
  Write("timer: 1\nmusic: \"loud\"\nplayer: \"Ann\"\n");
  Options options;
  options.controls.value_ = ControlsValue::Reversed;
  options.display.value_ = DisplayValue::Fullscreen;
  options.timer.value_ = true;
  options.indicator.value_ = false;
  options.music.value_ = 2;
  options.sounds.value_ = 7;
  options.SavePreferences();

  const PrefStore written = ReadStore();
  EXPECT_EQ(written.size(), 7u);
  EXPECT_EQ(written.at("controls"), PrefValue(1));
  EXPECT_EQ(written.at("display"), PrefValue(1));
  EXPECT_EQ(written.at("timer"), PrefValue(true));
  EXPECT_EQ(written.at("indicator"), PrefValue(false));
  EXPECT_EQ(written.at("music"), PrefValue(2));
  EXPECT_EQ(written.at("sounds"), PrefValue(7));
  EXPECT_EQ(written.at("player"), PrefValue(std::string("Ann")));

  const Options read = Options::FromPreferences();
  EXPECT_EQ(read.controls.value_, ControlsValue::Reversed);
  EXPECT_EQ(read.display.value_, DisplayValue::Fullscreen);
  EXPECT_TRUE(read.timer.value_);
  EXPECT_FALSE(read.indicator.value_);
  EXPECT_EQ(read.music.value_, 2);
  EXPECT_EQ(read.sounds.value_, 7);
}

// The first save writes all six defaults, for example Cursor as 2 and both volumes as 10.
TEST_F(OptionsFileTest, FirstSaveAfterAnEmptyStartWritesTheDefaults) {
  const Options options = Options::FromPreferences();
  options.SavePreferences();
  const PrefStore written = ReadStore();
  EXPECT_EQ(written.size(), 6u);
  EXPECT_EQ(written.at("controls"), PrefValue(2));
  EXPECT_EQ(written.at("indicator"), PrefValue(true));
  EXPECT_EQ(written.at("sounds"), PrefValue(10));
}

}  // namespace
}  // namespace brindlow
