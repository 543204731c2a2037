#include "screens/title_screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "screens/game_screen.h"
#include "screens/hills.h"
#include "screens/options_screen.h"
#include "screens/tutorial_screen.h"
#include "state/progress.h"
#include "tests/support/headless_audio.h"
#include "tests/support/software_renderer.h"
#include "tests/support/temp_dir.h"

namespace brindlow {
namespace {

using Button = gam::Input::Button;
using State = TitleScreen::State;
using Transition = TitleScreen::Transition;

// Any value outside the enumeration: the title is at rest from the start.
const auto kNoTransition = static_cast<Transition>(7);

// A state as a finished or abandoned run might hand back.
GameState RunningState() {
  GameState state;
  state.options.music.value_ = 3;
  state.time = 77.25;
  state.moves = 40;
  state.bonks = 3;
  state.waffles = 2;
  state.breaks = 1;
  state.rng.seed(2024);
  return state;
}

// The run "suspend.lvl" holds for most tests: 123456 ms in, at level 5.
Progress SavedRun() {
  GameState state;
  state.time = 123.456;
  state.moves = 10;
  state.bonks = 2;
  state.waffles = 3;
  state.breaks = 4;
  return Progress::FromGameState(state, 99, 5);
}

// The title's own engine as built from `state`, after `wooshes` random sound
// variants.
std::mt19937 TitleEngine(GameState state, int wooshes) {
  std::mt19937 engine(static_cast<std::uint32_t>(state.rng()));
  for (int i = 0; i < wooshes; ++i) std::uniform_int_distribution<int>(0, 6)(engine);
  return engine;
}

std::vector<std::string> Labels(const TitleScreen& title) {
  std::vector<std::string> labels;
  for (const Menu::Entry& entry : title.menu().entries) labels.push_back(entry.label);
  return labels;
}

// A point inside the label `label` of the title's menu.
gam::Input::Pos LabelPos(const TitleScreen& title, const std::string& label) {
  const std::vector<std::string> labels = Labels(title);
  const auto index = std::find(labels.begin(), labels.end(), label) - labels.begin();
  EXPECT_LT(index, static_cast<long>(labels.size())) << "no entry " << label;
  return {100, 100 + 16 * static_cast<int>(index)};
}

template <typename T>
bool IsA(const gam::Screen* screen) {
  return dynamic_cast<const T*>(screen) != nullptr;
}
bool IsNull(const gam::Screen* screen) { return screen == nullptr; }

// Drives titles headless over a real mixer and `Base` (a plain test, or one
// with a renderer), in a preference folder of its own.
template <class Base>
class TitleTest : public test::HeadlessAudio<Base> {
 protected:
  // Frames of `dt` until Update returns false; the count, or -1 after 1000.
  int FramesUntilDone(TitleScreen& title, double dt) {
    for (int frame = 1; frame <= 1000; ++frame) {
      if (!this->Frame(title, dt)) return frame;
    }
    return -1;
  }
  void MoveMouse(gam::Input::Pos pos) {
    this->input_.mouse_moved_ = true;
    this->input_.mouse_pos_ = pos;
  }
  // A left click where the mouse already is: no movement this frame.
  void Click(gam::Input::Pos pos) {
    this->input_.mouse_pos_ = pos;
    this->input_.mouse_pressed_.insert(1);
  }
  // Chooses `label` with a click in one frame of 1/64 s.
  void Choose(TitleScreen& title, const std::string& label) {
    Click(LabelPos(title, label));
    ASSERT_TRUE(this->Frame(title, 1.0 / 64));
  }

  test::ScopedPrefHome home_;
};

class TitleScreenTest : public TitleTest<testing::Test> {};

// --- What the title offers and keeps -------------------------------------------

TEST_F(TitleScreenTest, MenuOffersContinueOnlyForAValidSavedRun) {
  struct Case {
    const char* name;
    std::optional<Progress> saved;
    std::vector<std::string> labels;
  };
  Progress edited = SavedRun();
  edited.moves = 11;  // changed by hand after the checksum was made
  const std::vector<std::string> fresh = {"Play", "Tutorial", "Options", "Quit"};
  const Case cases[] = {
      {"no file", std::nullopt, fresh},
      {"valid run", SavedRun(), {"Continue", "New Game", "Tutorial", "Options", "Quit"}},
      {"edited run", edited, fresh},
  };
  for (const Case& c : cases) {
    Progress::Delete();
    if (c.saved) c.saved->SaveToStorage();
    TitleScreen title(RunningState(), Transition::FadeIn);
    EXPECT_EQ(Labels(title), c.labels) << c.name;
    EXPECT_EQ(title.menu().selection, 0) << c.name;
    EXPECT_EQ(title.GetMusicTrack(), "greenthumb.ogg");
  }
}

TEST_F(TitleScreenTest, KeptStateStartsARunFromZeroWithTheEngineAsReceived) {
  const GameState given = RunningState();
  TitleScreen title(given, Transition::SlideIn);
  const GameState& kept = title.game_state();
  EXPECT_EQ(kept.time, 0.0);
  EXPECT_EQ(kept.moves, 0);
  EXPECT_EQ(kept.bonks, 0);
  EXPECT_EQ(kept.waffles, 0);
  EXPECT_EQ(kept.breaks, 0);
  EXPECT_EQ(kept.options.music.value_, 3);
  // The title seeds its own engine with the argument's next output; the copy
  // it passes on is not advanced by that.
  EXPECT_EQ(kept.rng, given.rng);
  EXPECT_EQ(title.rng(), TitleEngine(given, 0));
}

// --- Transitions ------------------------------------------------------------------

struct InCase {
  Transition transition;
  State during;
  double dt;
  int frames;  // the frame whose clock reaches the transition's length
};

void PrintTo(const InCase& c, std::ostream* out) {
  *out << "transition " << static_cast<int>(c.transition) << " in frames of " << c.dt << " s";
}

class TitleInTest : public TitleScreenTest, public testing::WithParamInterface<InCase> {};

TEST_P(TitleInTest, ComesToRestInTheFrameItsClockReachesItsLength) {
  const InCase& c = GetParam();
  TitleScreen title(RunningState(), c.transition);
  EXPECT_EQ(title.state(), c.during);
  for (int frame = 1; frame < c.frames; ++frame) {
    ASSERT_TRUE(Frame(title, c.dt));
    ASSERT_EQ(title.state(), c.during) << "frame " << frame;
  }
  EXPECT_TRUE(Frame(title, c.dt));
  EXPECT_EQ(title.state(), State::Idle);
}

INSTANTIATE_TEST_SUITE_P(Transitions, TitleInTest,
                         testing::Values(InCase{Transition::FadeIn, State::FadingIn, 1.0 / 64, 64},
                                         InCase{Transition::FadeIn, State::FadingIn, 1.0 / 8, 8},
                                         InCase{Transition::SlideIn, State::SlidingIn, 1.0 / 64,
                                                32},
                                         InCase{Transition::SlideIn, State::SlidingIn, 1.0 / 8, 4},
                                         InCase{kNoTransition, State::Idle, 1.0 / 8, 1}));

struct OutCase {
  const char* label;
  bool saved_run;
  State state;  // right after the choice
  double dt;
  int frames;  // after the choice, up to the one whose Update returns false
  bool (*next_is)(const gam::Screen*);
};

void PrintTo(const OutCase& c, std::ostream* out) {
  *out << '"' << c.label << "\" in frames of " << c.dt << " s";
}

class TitleOutTest : public TitleScreenTest, public testing::WithParamInterface<OutCase> {};

// Chosen in the title's first frame, while it still fades in: the menu works
// from the start.
TEST_P(TitleOutTest, ChosenEntryLeavesAfterItsTransitionWithItsScreen) {
  const OutCase& c = GetParam();
  if (c.saved_run) SavedRun().SaveToStorage();
  TitleScreen title(RunningState(), Transition::FadeIn);
  Choose(title, c.label);
  EXPECT_EQ(title.state(), c.state);
  EXPECT_EQ(FramesUntilDone(title, c.dt), c.frames);
  std::unique_ptr<gam::Screen> next(title.NextScreen());
  EXPECT_TRUE(c.next_is(next.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TitleOutTest,
    testing::Values(OutCase{"Continue", true, State::FadingOut, 1.0 / 64, 64, &IsA<GameScreen>},
                    OutCase{"Continue", true, State::FadingOut, 1.0 / 8, 8, &IsA<GameScreen>},
                    OutCase{"New Game", true, State::SlidingOut, 1.0 / 64, 32, &IsA<GameScreen>},
                    OutCase{"Play", false, State::SlidingOut, 1.0 / 64, 32, &IsA<GameScreen>},
                    OutCase{"Play", false, State::SlidingOut, 1.0 / 8, 4, &IsA<GameScreen>},
                    OutCase{"Tutorial", false, State::SlidingOut, 1.0 / 64, 32,
                            &IsA<TutorialScreen>},
                    OutCase{"Options", true, State::SlidingOut, 1.0 / 64, 32, &IsA<OptionsScreen>},
                    OutCase{"Quit", false, State::Exiting, 1.0 / 64, 1, &IsNull},
                    OutCase{"Quit", true, State::Exiting, 1.0 / 8, 1, &IsNull}));

TEST_F(TitleScreenTest, EntryChosenAsTheFadeInEndsKeepsItsOwnState) {
  TitleScreen title(RunningState(), Transition::FadeIn);
  for (int frame = 1; frame < 8; ++frame) ASSERT_TRUE(Frame(title, 1.0 / 8));
  ASSERT_EQ(title.state(), State::FadingIn);
  Choose(title, "Options");
  EXPECT_EQ(title.state(), State::SlidingOut);
}

// --- What the entries do -----------------------------------------------------------

TEST_F(TitleScreenTest, ContinueResumesTheSavedClockAndCounters) {
  const Progress saved = SavedRun();
  ASSERT_EQ(saved.time, 123456);
  saved.SaveToStorage();
  TitleScreen title(RunningState(), Transition::FadeIn);
  Choose(title, "Continue");
  const GameState& kept = title.game_state();
  EXPECT_EQ(kept.time, 123.456);
  EXPECT_EQ(kept.moves, 10);
  EXPECT_EQ(kept.bonks, 2);
  EXPECT_EQ(kept.waffles, 3);
  EXPECT_EQ(kept.breaks, 4);
  EXPECT_EQ(kept.rng, RunningState().rng);
  // Continuing leaves the saved run where it is.
  EXPECT_TRUE(Progress::FromStorage().has_value());
  std::unique_ptr<gam::Screen> next(title.NextScreen());
  EXPECT_TRUE(IsA<GameScreen>(next.get()));
}

TEST_F(TitleScreenTest, NewGameDeletesTheSavedRunAndStartsFromZero) {
  SavedRun().SaveToStorage();
  TitleScreen title(RunningState(), Transition::FadeIn);
  Choose(title, "New Game");
  EXPECT_FALSE(Progress::FromStorage().has_value());
  EXPECT_EQ(title.game_state().time, 0.0);
  EXPECT_EQ(title.game_state().moves, 0);
  // A title built afterwards has nothing to continue.
  TitleScreen next_title(RunningState(), Transition::FadeIn);
  EXPECT_EQ(Labels(next_title).front(), "Play");
}

TEST_F(TitleScreenTest, TutorialSeedIsTheTitleEnginesNextOutput) {
  TitleScreen title(RunningState(), Transition::FadeIn);
  Choose(title, "Tutorial");
  std::mt19937 expected = TitleEngine(RunningState(), 0);
  expected();
  EXPECT_EQ(title.rng(), expected);
}

TEST_F(TitleScreenTest, OptionsReceiveTheZeroedState) {
  TitleScreen title(RunningState(), Transition::SlideIn);
  Choose(title, "Options");
  std::unique_ptr<gam::Screen> next(title.NextScreen());
  auto* options = dynamic_cast<OptionsScreen*>(next.get());
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->game_state().time, 0.0);
  EXPECT_EQ(options->game_state().bonks, 0);
  EXPECT_EQ(options->game_state().options.music.value_, 3);
}

// --- Keys and mouse -------------------------------------------------------------------

struct KeyCase {
  const char* name;
  std::vector<std::vector<Button>> frames;  // the buttons pressed in each frame
  int selection;
  int wooshes;  // steps taken; the rest bumped
};

class TitleKeysTest : public TitleScreenTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TitleKeysTest, UpAndDownStepWithAWooshAndBumpAtTheEnds) {
  const KeyCase& c = GetParam();
  TitleScreen title(RunningState(), Transition::FadeIn);
  ASSERT_EQ(title.menu().entries.size(), 4u);
  for (const std::vector<Button>& pressed : c.frames) {
    for (Button button : pressed) input_.Press(button);
    ASSERT_TRUE(Frame(title, 1.0 / 64));
  }
  EXPECT_EQ(title.menu().selection, c.selection);
  // Each woosh takes one draw from the title's engine; a bump takes none.
  EXPECT_EQ(title.rng(), TitleEngine(RunningState(), c.wooshes));
  EXPECT_EQ(title.state(), State::FadingIn);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, TitleKeysTest,
    testing::Values(KeyCase{"down", {{Button::Down}}, 1, 1},
                    KeyCase{"up at the top", {{Button::Up}}, 0, 0},
                    KeyCase{"up then down in one frame", {{Button::Up, Button::Down}}, 1, 1},
                    KeyCase{"down and back", {{Button::Down}, {Button::Up}}, 0, 2},
                    KeyCase{"down past the bottom",
                            {{Button::Down}, {Button::Down}, {Button::Down}, {Button::Down}},
                            3,
                            3}),
    [](const testing::TestParamInfo<KeyCase>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(TitleScreenTest, StartOrAActivateTheSelectedEntryOnce) {
  for (const std::vector<Button>& buttons :
       std::vector<std::vector<Button>>{{Button::Start}, {Button::A}, {Button::Start, Button::A}}) {
    TitleScreen title(RunningState(), Transition::FadeIn);
    input_.Press(Button::Down);  // to "Tutorial"
    ASSERT_TRUE(Frame(title, 1.0 / 64));
    for (Button button : buttons) input_.Press(button);
    ASSERT_TRUE(Frame(title, 1.0 / 64));
    EXPECT_EQ(title.state(), State::SlidingOut);
    // One woosh, then one seed for the one tutorial built.
    std::mt19937 expected = TitleEngine(RunningState(), 1);
    expected();
    EXPECT_EQ(title.rng(), expected);
    std::unique_ptr<gam::Screen> next(title.NextScreen());
    EXPECT_TRUE(IsA<TutorialScreen>(next.get()));
  }
}

TEST_F(TitleScreenTest, HoveringSelectsSilentlyAndLeavingTheMenuKeepsTheSelection) {
  TitleScreen title(RunningState(), Transition::FadeIn);
  MoveMouse(LabelPos(title, "Options"));
  ASSERT_TRUE(Frame(title, 1.0 / 64));
  EXPECT_EQ(title.menu().selection, 2);
  MoveMouse({10, 10});
  ASSERT_TRUE(Frame(title, 1.0 / 64));
  EXPECT_EQ(title.menu().selection, 2);
  // A click beside the labels runs nothing.
  Click({90, 130});
  ASSERT_TRUE(Frame(title, 1.0 / 64));
  EXPECT_EQ(title.state(), State::FadingIn);
  EXPECT_EQ(title.rng(), TitleEngine(RunningState(), 0));
}

TEST_F(TitleScreenTest, ClickRunsTheEntryUnderThePointerAfterKeysMovedTheSelection) {
  TitleScreen title(RunningState(), kNoTransition);
  MoveMouse(LabelPos(title, "Options"));
  ASSERT_TRUE(Frame(title, 1.0 / 64));
  input_.Press(Button::Down);  // the selection goes on to "Quit"; the mouse stays
  ASSERT_TRUE(Frame(title, 1.0 / 64));
  ASSERT_EQ(title.menu().selection, 3);
  Click(LabelPos(title, "Options"));
  EXPECT_TRUE(Frame(title, 1.0 / 64));
  EXPECT_EQ(title.state(), State::SlidingOut);
  EXPECT_EQ(title.menu().selection, 2);
  std::unique_ptr<gam::Screen> next(title.NextScreen());
  EXPECT_TRUE(IsA<OptionsScreen>(next.get()));
}

// --- Only the first entry chosen runs ------------------------------------------------

struct DoubleCase {
  const char* name;
  bool saved_run;
  int downs;            // from the first entry to the one Start runs
  const char* clicked;  // clicked in the same frame as Start
  State state;
  bool (*next_is)(const gam::Screen*);
  bool run_kept;
};

class TitleDoubleTest : public TitleScreenTest, public testing::WithParamInterface<DoubleCase> {};

TEST_P(TitleDoubleTest, FirstActivationInAFrameWins) {
  const DoubleCase& c = GetParam();
  if (c.saved_run) SavedRun().SaveToStorage();
  TitleScreen title(RunningState(), kNoTransition);
  for (int i = 0; i < c.downs; ++i) {
    input_.Press(Button::Down);
    ASSERT_TRUE(Frame(title, 1.0 / 64));
  }
  input_.Press(Button::Start);
  Click(LabelPos(title, c.clicked));
  ASSERT_TRUE(Frame(title, 1.0 / 64));
  EXPECT_EQ(title.state(), c.state);
  EXPECT_EQ(Progress::FromStorage().has_value(), c.run_kept);
  // Nothing chosen later either.
  input_.Press(Button::Start);
  Click(LabelPos(title, c.clicked));
  Frame(title, 1.0 / 64);
  FramesUntilDone(title, 1.0 / 64);
  std::unique_ptr<gam::Screen> next(title.NextScreen());
  EXPECT_TRUE(c.next_is(next.get()));
}

INSTANTIATE_TEST_SUITE_P(SameFrame, TitleDoubleTest,
                         testing::Values(DoubleCase{"PlayThenQuit", false, 0, "Quit",
                                                    State::SlidingOut, &IsA<GameScreen>, false},
                                         DoubleCase{"QuitThenOptions", false, 3, "Options",
                                                    State::Exiting, &IsNull, false},
                                         DoubleCase{"ContinueThenNewGame", true, 0, "New Game",
                                                    State::FadingOut, &IsA<GameScreen>, true},
                                         DoubleCase{"OptionsThenTutorial", true, 3, "Tutorial",
                                                    State::SlidingOut, &IsA<OptionsScreen>, true}),
                         [](const testing::TestParamInfo<DoubleCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TitleScreenTest, PendingScreenIsHandedOverOnceOrReleasedWithTheTitle) {
  {
    // The window closes mid-slide: the title goes with its screen still
    // pending, which the leak checker of the sanitizer build would report.
    TitleScreen title(RunningState(), kNoTransition);
    Choose(title, "Play");
    ASSERT_TRUE(Frame(title, 1.0 / 64));
    ASSERT_EQ(title.state(), State::SlidingOut);
  }
  TitleScreen title(RunningState(), kNoTransition);
  Choose(title, "Options");
  ASSERT_EQ(FramesUntilDone(title, 1.0 / 8), 4);
  std::unique_ptr<gam::Screen> next(title.NextScreen());
  EXPECT_TRUE(IsA<OptionsScreen>(next.get()));
  EXPECT_EQ(title.NextScreen(), nullptr);
}

// --- Drawing --------------------------------------------------------------------------

class TitleDrawTest : public TitleTest<test::SoftwareRendererTest> {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    graphics().Clear(0x000000FF);
    Hills().Draw(graphics(), 0.0);
    hills_ = ReadScreen();
  }

  std::vector<uint32_t> DrawTitle(const TitleScreen& title) {
    graphics().Clear(0x000000FF);
    title.Draw(graphics());
    return ReadScreen();
  }

  // The opaque part of the title picture's cell, from the image itself.
  static gam::Graphics::Rect TitlePictureBox() {
    SDL_Surface* loaded = IMG_Load((ContentFolder() / "titles.png").c_str());
    EXPECT_NE(loaded, nullptr) << SDL_GetError();
    if (loaded == nullptr) return {0, 0, 0, 0};
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    const gam::Graphics::Rect box = BoundingBox(0, 0, 224, 48, [image](int x, int y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(image->pixels) +
                                                          y * image->pitch);
      return (row[x] & 0xFF) != 0;
    });
    SDL_FreeSurface(image);
    return box;
  }

  // The landscape alone, which the title draws over.
  std::vector<uint32_t> hills_;
};

TEST_F(TitleDrawTest, TitlePictureBobsFromYEight) {
  const gam::Graphics::Rect picture = TitlePictureBox();
  ASSERT_GT(picture.w, 0);
  struct Bob {
    double clock;
    int y;  // 8 + 8 sin(2 clock), truncated toward zero
  };
  const Bob bobs[] = {{0.0, 8}, {0.75, 15}, {2.0, 2}};
  TitleScreen title(RunningState(), kNoTransition);
  double clock = 0.0;
  for (const Bob& bob : bobs) {
    while (clock < bob.clock) {
      ASSERT_TRUE(Frame(title, 1.0 / 8));
      clock += 1.0 / 8;
    }
    const gam::Graphics::Rect expected{16 + picture.x, bob.y + picture.y, picture.w, picture.h};
    // Above the menu, which starts at y 96.
    EXPECT_EQ(ChangedBox(DrawTitle(title), hills_, {0, 0, kWidth, 90}), expected)
        << "at " << bob.clock;
  }
}

TEST_F(TitleDrawTest, VersionTextEndsAtTheRightEdgeOfTheBottomLine) {
  TitleScreen title(RunningState(), kNoTransition);
  const gam::Graphics::Rect box =
      ChangedBox(DrawTitle(title), hills_, {0, 170, kWidth, kHeight - 170});
  // "v1.4.0-rc3": ten glyphs of 6 by 8, so its cells span x 196 to 255 and y
  // 215 to 222.
  EXPECT_GE(box.x, 196);
  EXPECT_LE(box.x, 201);          // something of the first glyph
  EXPECT_GE(box.x + box.w, 251);  // something of the last glyph
  EXPECT_LE(box.x + box.w, 256);
  EXPECT_GE(box.y, 215);
  EXPECT_LE(box.y + box.h, 223);
}

TEST_F(TitleDrawTest, SlideInStartsWithTheLandscapeAloneAndEndsOnTheRestingTitle) {
  TitleScreen resting(RunningState(), kNoTransition);
  TitleScreen sliding(RunningState(), Transition::SlideIn);
  EXPECT_EQ(DrawTitle(sliding), hills_);
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_TRUE(Frame(sliding, 1.0 / 8));
    ASSERT_TRUE(Frame(resting, 1.0 / 8));
  }
  EXPECT_EQ(DrawTitle(sliding), DrawTitle(resting));
}

TEST_F(TitleDrawTest, FadeDarkensTheWholeScreen) {
  struct FadeCase {
    const char* name;
    Transition transition;
    const char* chosen;  // at the start, or null
    int frames;          // of 1/64 s after that
    double brightness;
  };
  const FadeCase cases[] = {
      {"fade-in start", Transition::FadeIn, nullptr, 0, 0.0},
      {"fade-in half", Transition::FadeIn, nullptr, 32, 127.0 / 255},  // alpha 255 - 127
      {"fade-in done", Transition::FadeIn, nullptr, 64, 1.0},
      {"fade-out quarter", kNoTransition, "Continue", 16, 192.0 / 255},  // alpha 63
      {"fade-out done", kNoTransition, "Continue", 64, 0.0},
  };
  SavedRun().SaveToStorage();
  // Sky and hills away from the title picture, the menu and the version.
  const gam::Graphics::Point points[] = {{248, 40}, {4, 180}, {40, 200}};
  for (const FadeCase& c : cases) {
    TitleScreen title(RunningState(), c.transition);
    if (c.chosen != nullptr) Choose(title, c.chosen);
    for (int frame = 0; frame < c.frames; ++frame) Frame(title, 1.0 / 64);
    const std::vector<uint32_t> screen = DrawTitle(title);
    for (const gam::Graphics::Point p : points) {
      const uint32_t shown = screen[p.y * kWidth + p.x];
      const uint32_t bare = hills_[p.y * kWidth + p.x];
      for (int shift : {24, 16, 8}) {
        EXPECT_NEAR((shown >> shift) & 0xFF, ((bare >> shift) & 0xFF) * c.brightness, 1.01)
            << c.name << " at (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace brindlow
