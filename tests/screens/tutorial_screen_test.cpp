#include "screens/tutorial_screen.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "screens/title_screen.h"
#include "tests/puzzle/garden_fixtures.h"
#include "tests/support/headless_audio.h"
#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

using Button = gam::Input::Button;
using State = TutorialScreen::State;

constexpr double kFrame = 1.0 / 64;
constexpr int kSlideFrames = 32;  // half a second of kFrame

// What the worm says at each step, and after the last one.
const char* const kLines[] = {
    "Hullo! I'm a talking\nworm. I will teach\nyou how to play.",
    "Use the arrows or\nWASD to move the\ncursor to the tomato\nin the bottom row of\nthe garden.",
    "Press space to slide\nthe tomato up into\nthe empty space.",
    "See that carrot in\nthe corner? The rock\nabove it won't budge\nso it's stuck "
    "there.\nWe'll have to move\nthe eggplant.",
    "Uh oh! The eggplants\ngot separated! But\nwe are trying to put\nthe groups "
    "together.\nLet's make sure we\nkeep them together.",
    "Now we can get all\nthe tomatoes in a\ngroup, too!",
    "All that's left to\ndo are the carrots.\nYou can slide more\nthan one at a time.",
    "We have to move the\nother veggies out of\nour way first.",
    "Now this carrot in\nthe corner can come\njoin its friends!",
    "We did it! Get out\nthere and organize\nthose gardens!",
    "If you want to go\nreally fast, you can\nchange the control\nmode in options.",
    "That's all for me.\nPress escape to go\nback to the main\nmenu and play.",
};

// One press of A (or click) in the lesson played as the worm asks: the cursor
// is brought to `cell` by `keys`, or by pointing at it.
struct Action {
  std::vector<Button> keys;
  Point cell;
  size_t step_after;
  const char* board_after;
  bool slides;
};

// The whole script from the start, with the three slides of the eighth step.
const std::vector<Action> kScript = {
    {{}, {1, 2}, 1, "AAB:AAB:X C:ABC", false},
    {{Button::Down}, {1, 3}, 2, "AAB:AAB:X C:ABC", false},
    {{}, {1, 3}, 3, "AAB:AAB:XBC:A C", true},
    {{Button::Right}, {2, 3}, 4, "AAB:AAB:XBC:AC ", true},
    {{Button::Up}, {2, 2}, 5, "AAB:AAB:XB :ACC", true},
    {{Button::Left}, {1, 2}, 6, "AAB:AAB:X B:ACC", true},
    {{Button::Up, Button::Up}, {1, 0}, 7, "A B:AAB:XAB:ACC", true},
    {{Button::Right}, {2, 0}, 7, "AB :AAB:XAB:ACC", true},
    {{Button::Down, Button::Down, Button::Down}, {2, 3}, 7, "ABB:AAB:XAC:AC ", true},
    {{Button::Left}, {1, 3}, 8, "ABB:AAB:XAC:A C", true},
    {{Button::Left}, {0, 3}, 9, "ABB:AAB:XAC: AC", true},
    {{}, {0, 3}, 10, "ABB:AAB:XAC: AC", false},
    {{}, {0, 3}, 11, "ABB:AAB:XAC: AC", false},
};

// The centre of a board cell on the screen.
gam::Input::Pos CellCentre(Point cell) {
  return {TutorialScreen::kBoardX + 16 * cell.x + 8, TutorialScreen::kBoardY + 16 * cell.y + 8};
}

Point CursorCell(const TutorialScreen& tutorial) {
  const BoardCursor& cursor = tutorial.garden().cursor();
  return {cursor.index() % cursor.width(), cursor.index() / cursor.width()};
}

void ExpectBoard(const TutorialScreen& tutorial, const char* text) {
  const Garden expected = test::Read(text);
  const Garden& garden = tutorial.garden();
  ASSERT_EQ(garden.cell_count(), expected.cell_count());
  for (int i = 0; i < garden.cell_count(); ++i) {
    EXPECT_EQ(garden.tile(i), expected.tile(i)) << "cell " << i << " of " << text;
  }
}

// Drives a tutorial frame by frame with synthetic input on the mixer's dummy
// driver. A sample just played shows on mixer channel 0 once every channel
// has been freed, which is how the tests hear the woosh and the bump.
class TutorialTest : public test::HeadlessAudio<> {
 protected:
  bool Press(TutorialScreen& tutorial, Button button) {
    input_.Press(button);
    return Frame(tutorial);
  }

  // The pointer arrives at `pos` and clicks `button` in the same frame.
  void Click(TutorialScreen& tutorial, gam::Input::Pos pos, std::uint8_t button = 1) {
    input_.mouse_moved_ = true;
    input_.mouse_pos_ = pos;
    input_.mouse_pressed_.insert(button);
    Frame(tutorial);
  }

  void PointAt(TutorialScreen& tutorial, gam::Input::Pos pos) {
    input_.mouse_moved_ = true;
    input_.mouse_pos_ = pos;
    Frame(tutorial);
  }

  void SlideIn(TutorialScreen& tutorial) {
    for (int i = 0; i < kSlideFrames; ++i) ASSERT_TRUE(Frame(tutorial));
    ASSERT_EQ(tutorial.state(), State::Interactive);
  }

  // Lets the worm finish its line at its own pace.
  void Listen(TutorialScreen& tutorial) {
    for (int i = 0; i < 200 && tutorial.worm().talking_; ++i) Frame(tutorial, 0.125);
    ASSERT_FALSE(tutorial.worm().talking_);
  }

  // Plays one action of the script by keys or by pointing and clicking; the
  // sample that A or the click plays is left on channel 0.
  void Play(TutorialScreen& tutorial, const Action& action, bool by_mouse) {
    Listen(tutorial);
    if (by_mouse) {
      ClearChannels();
      Click(tutorial, CellCentre(action.cell));
    } else {
      for (Button key : action.keys) Press(tutorial, key);
      ClearChannels();
      Press(tutorial, Button::A);
    }
  }

  // A fresh tutorial, slid in and played by keys up to step `step`.
  std::unique_ptr<TutorialScreen> AtStep(size_t step, unsigned int seed = 1) {
    auto tutorial = std::make_unique<TutorialScreen>(GameState{}, seed);
    SlideIn(*tutorial);
    for (const Action& action : kScript) {
      if (tutorial->step() >= step) break;
      Play(*tutorial, action, false);
    }
    EXPECT_EQ(tutorial->step(), step);
    return tutorial;
  }

  // Frees every mixer channel and leaves a sample no test expects as the last
  // one on channel 0, so that channel 0 then shows the next sample played.
  void ClearChannels() {
    Mix_HaltChannel(-1);
    Mix_PlayChannel(0, audio_->LoadChunk("pinch.wav"), 0);
    Mix_HaltChannel(0);
  }

  // The name of the last sample played on channel 0, among the ones the
  // tutorial plays, or "" for any other.
  std::string LastSample() {
    Mix_Chunk* chunk = Mix_GetChunk(0);
    std::vector<std::string> names = {"bump.wav"};
    for (int i = 0; i < 7; ++i) names.push_back("woosh" + std::to_string(i) + ".wav");
    for (const std::string& name : names) {
      if (chunk != nullptr && chunk == audio_->LoadChunk(name)) return name;
    }
    return "";
  }
};

TEST_F(TutorialTest, ContentForTheSoundChecksIsThere) {
  // The sound checks below can only tell samples apart when they load.
  ASSERT_NE(audio_->LoadChunk("pinch.wav"), nullptr);
  ASSERT_NE(audio_->LoadChunk("bump.wav"), nullptr);
  ASSERT_NE(audio_->LoadChunk("woosh0.wav"), nullptr);
  ClearChannels();
  audio_->PlaySample("woosh3.wav");
  EXPECT_EQ(LastSample(), "woosh3.wav");
}

// --- The script ----------------------------------------------------------------

class TutorialScriptTest : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialScriptTest, ElevenStepsChangeTheGardenAsScriptedAndSolveIt) {
  const bool by_mouse = GetParam();
  TutorialScreen tutorial(GameState{}, 7);
  SlideIn(tutorial);
  EXPECT_EQ(CursorCell(tutorial), (Point{1, 2}));
  EXPECT_EQ(tutorial.CurrentStep().text, kLines[0]);
  for (size_t i = 0; i < kScript.size(); ++i) {
    const Action& action = kScript[i];
    SCOPED_TRACE(testing::Message() << "action " << i);
    Play(tutorial, action, by_mouse);
    EXPECT_EQ(CursorCell(tutorial), action.cell);
    EXPECT_EQ(tutorial.step(), action.step_after);
    EXPECT_EQ(tutorial.CurrentStep().text, kLines[tutorial.step()]);
    ExpectBoard(tutorial, action.board_after);
    EXPECT_EQ(tutorial.garden().Solved(), tutorial.step() >= 9);
    EXPECT_FALSE(tutorial.marker_shown());
    EXPECT_EQ(LastSample().starts_with("woosh"), action.slides);
  }
  // The closing line is said, and nothing advances past it.
  EXPECT_TRUE(tutorial.worm().talking_);
  for (int i = 0; i < 3; ++i) {
    Listen(tutorial);
    by_mouse ? Click(tutorial, CellCentre({1, 1})) : (void)Press(tutorial, Button::A);
    EXPECT_EQ(tutorial.step(), 11u);
    EXPECT_EQ(tutorial.CurrentStep().text, kLines[11]);
  }
  ExpectBoard(tutorial, kScript.back().board_after);
}

INSTANTIATE_TEST_SUITE_P(KeysAndMouse, TutorialScriptTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Mouse" : "Keys";
                         });

TEST_F(TutorialTest, AWhileTheWormTalksFinishesItsLineAndChecksNothing) {
  TutorialScreen tutorial(GameState{}, 3);
  SlideIn(tutorial);
  ASSERT_TRUE(tutorial.worm().talking_);
  Press(tutorial, Button::A);
  EXPECT_EQ(tutorial.step(), 0u);
  const std::string line = kLines[0];
  // The whole line shows from the next frame on; the worm falls silent a
  // character's time after that.
  EXPECT_GE(tutorial.worm().talk_time_, Worm::kCharTime * static_cast<double>(line.size()));
  Frame(tutorial, 0.125);
  EXPECT_FALSE(tutorial.worm().talking_);
  Press(tutorial, Button::A);
  EXPECT_EQ(tutorial.step(), 1u);
  EXPECT_TRUE(tutorial.worm().talking_);
  // Clicks finish a line the same way.
  Click(tutorial, {0, 0});
  EXPECT_EQ(tutorial.step(), 1u);
  EXPECT_GE(tutorial.worm().talk_time_, Worm::kCharTime * std::string(kLines[1]).size());
}

TEST_F(TutorialTest, ACheckAtTheWrongCellOnlyPointsTheMarkerThere) {
  auto tutorial = AtStep(1);
  // Step 2 wants the cursor on the bottom tomato.
  Listen(*tutorial);
  Press(*tutorial, Button::A);
  EXPECT_EQ(tutorial->step(), 1u);
  EXPECT_TRUE(tutorial->marker_shown());
  EXPECT_EQ(tutorial->marker_cell(), (Point{1, 3}));
  Press(*tutorial, Button::Down);
  Press(*tutorial, Button::A);
  EXPECT_EQ(tutorial->step(), 2u);
  EXPECT_FALSE(tutorial->marker_shown());

  // Step 3 slides only from that tomato: elsewhere A plays no woosh.
  Listen(*tutorial);
  Press(*tutorial, Button::Up);
  ClearChannels();
  Press(*tutorial, Button::A);
  EXPECT_EQ(tutorial->step(), 2u);
  EXPECT_EQ(LastSample(), "");
  ExpectBoard(*tutorial, "AAB:AAB:X C:ABC");
  EXPECT_TRUE(tutorial->marker_shown());
  EXPECT_EQ(tutorial->marker_cell(), (Point{1, 3}));
}

TEST_F(TutorialTest, TheThreeSlideStepTakesShortSlidesUpAndRemembersItsStage) {
  auto tutorial = AtStep(7);
  Listen(*tutorial);
  Press(*tutorial, Button::A);  // the cursor is still on the carrots' column
  EXPECT_EQ(tutorial->marker_cell(), (Point{2, 0}));
  Press(*tutorial, Button::Right);
  Press(*tutorial, Button::A);
  ExpectBoard(*tutorial, "AB :AAB:XAB:ACC");

  // The right column goes up one cell at a time.
  Press(*tutorial, Button::Down);
  Press(*tutorial, Button::A);
  ExpectBoard(*tutorial, "ABB:AA :XAB:ACC");
  Press(*tutorial, Button::Down);
  Press(*tutorial, Button::A);
  ExpectBoard(*tutorial, "ABB:AAB:XA :ACC");
  EXPECT_EQ(tutorial->step(), 7u);
  // Beside the gap rather than below it, nothing slides.
  Press(*tutorial, Button::Left);
  Press(*tutorial, Button::A);
  ExpectBoard(*tutorial, "ABB:AAB:XA :ACC");
  EXPECT_EQ(tutorial->marker_cell(), (Point{2, 3}));
  Press(*tutorial, Button::Right);
  Press(*tutorial, Button::Down);
  Press(*tutorial, Button::A);
  ExpectBoard(*tutorial, "ABB:AAB:XAC:AC ");
  EXPECT_EQ(tutorial->step(), 7u);

  // The last stage wants the eggplant in the bottom row, not the first
  // stage's cell again.
  Press(*tutorial, Button::A);
  EXPECT_EQ(tutorial->marker_cell(), (Point{1, 3}));
  ExpectBoard(*tutorial, "ABB:AAB:XAC:AC ");
  EXPECT_EQ(tutorial->step(), 7u);
  Press(*tutorial, Button::Left);
  Press(*tutorial, Button::A);
  EXPECT_EQ(tutorial->step(), 8u);
  ExpectBoard(*tutorial, "ABB:AAB:XAC:A C");
}

TEST_F(TutorialTest, TheBoardEdgeBumpsAndKeepsTheCursor) {
  auto tutorial = AtStep(1);
  Listen(*tutorial);  // no chirp may share the frame
  Press(*tutorial, Button::Left);
  ASSERT_EQ(CursorCell(*tutorial), (Point{0, 2}));
  ClearChannels();
  Press(*tutorial, Button::Left);
  EXPECT_EQ(CursorCell(*tutorial), (Point{0, 2}));
  EXPECT_EQ(LastSample(), "bump.wav");
  ClearChannels();
  Press(*tutorial, Button::Down);
  EXPECT_EQ(CursorCell(*tutorial), (Point{0, 3}));
  EXPECT_EQ(LastSample(), "");
}

// --- Sounds --------------------------------------------------------------------

TEST_F(TutorialTest, TheSeedAloneChoosesTheWooshOfEachSlide) {
  const unsigned int seed = 4242;
  auto wooshes = [&](TutorialScreen& tutorial) {
    std::vector<std::string> heard;
    SlideIn(tutorial);
    for (const Action& action : kScript) {
      Play(tutorial, action, false);
      if (action.slides) heard.push_back(LastSample());
    }
    return heard;
  };
  TutorialScreen first(GameState{}, seed);
  const std::vector<std::string> heard = wooshes(first);
  // The tutorial's engine seeds the worm with its first draw; every slide
  // draws the next variant.
  std::mt19937 reference(seed);
  reference();
  std::vector<std::string> expected;
  for (size_t i = 0; i < heard.size(); ++i) {
    expected.push_back(
        "woosh" + std::to_string(std::uniform_int_distribution<int>(0, 6)(reference)) + ".wav");
  }
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(heard.size(), 9u);

  TutorialScreen second(GameState{}, seed);
  EXPECT_EQ(wooshes(second), heard);
}

// --- Leaving -------------------------------------------------------------------

TEST_F(TutorialTest, BOrTheMiddleButtonLeavesForTheTitleFromAnyStep) {
  for (size_t step = 0; step <= 11; ++step) {
    for (bool by_mouse : {false, true}) {
      SCOPED_TRACE(testing::Message() << "step " << step << (by_mouse ? " middle button" : " B"));
      auto tutorial = AtStep(step);
      if (by_mouse) {
        Click(*tutorial, {100, 100}, 2);
      } else {
        Press(*tutorial, Button::B);
      }
      ASSERT_EQ(tutorial->state(), State::Leaving);
      // Leaving again changes nothing: the slide out keeps its clock.
      Press(*tutorial, Button::B);
      for (int i = 2; i < kSlideFrames; ++i) ASSERT_TRUE(Frame(*tutorial)) << "frame " << i;
      EXPECT_FALSE(Frame(*tutorial));

      std::unique_ptr<gam::Screen> next(tutorial->NextScreen());
      EXPECT_NE(dynamic_cast<TitleScreen*>(next.get()), nullptr);
    }
  }
}

TEST_F(TutorialTest, NothingLeavesDuringTheSlideIn) {
  TutorialScreen tutorial(GameState{}, 1);
  for (int i = 1; i < kSlideFrames; ++i) {
    input_.Press(Button::B);
    input_.Press(Button::Left);
    input_.mouse_pressed_.insert(2);
    ASSERT_TRUE(Frame(tutorial));
    ASSERT_EQ(tutorial.state(), State::SlidingIn);
  }
  ASSERT_TRUE(Frame(tutorial));
  EXPECT_EQ(tutorial.state(), State::Interactive);
  EXPECT_EQ(CursorCell(tutorial), (Point{1, 2}));
  EXPECT_EQ(tutorial.GetMusicTrack(), "greenthumb.ogg");
}

TEST_F(TutorialTest, TheRightButtonDoesNothingAndKeysStillActAsTheLessonLeaves) {
  auto tutorial = AtStep(1);
  Click(*tutorial, CellCentre({1, 3}), 3);
  EXPECT_EQ(tutorial->state(), State::Interactive);
  EXPECT_EQ(tutorial->step(), 1u);
  // The pointer moved with it, though.
  EXPECT_EQ(CursorCell(*tutorial), (Point{1, 3}));

  // Leaving and a key in one frame: the cursor still moves, the pointer not.
  input_.Press(Button::B);
  input_.Press(Button::Up);
  input_.mouse_moved_ = true;
  input_.mouse_pos_ = CellCentre({0, 0});
  Frame(*tutorial);
  EXPECT_EQ(tutorial->state(), State::Leaving);
  EXPECT_EQ(CursorCell(*tutorial), (Point{1, 2}));
}

// --- The pointer ---------------------------------------------------------------

TEST_F(TutorialTest, ThePointerSelectsOnlyCellsOfTheBoard) {
  struct Case {
    gam::Input::Pos pos;
    std::optional<Point> cell;  // none: the cursor stays
  };
  const Case cases[] = {
      {{31, 88}, std::nullopt}, {{32, 88}, Point{0, 0}},   {{79, 88}, Point{2, 0}},
      {{80, 88}, std::nullopt}, {{40, 79}, std::nullopt},  {{40, 80}, Point{0, 0}},
      {{40, 143}, Point{0, 3}}, {{40, 144}, std::nullopt}, {{-100, -100}, std::nullopt},
  };
  auto tutorial = AtStep(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer at " << c.pos.x << ", " << c.pos.y);
    PointAt(*tutorial, CellCentre({1, 1}));
    ASSERT_EQ(CursorCell(*tutorial), (Point{1, 1}));
    PointAt(*tutorial, c.pos);
    EXPECT_EQ(CursorCell(*tutorial), c.cell.value_or(Point{1, 1}));
    // The cursor jumps: no step animation is queued.
    EXPECT_TRUE(tutorial->garden().cursor().animations().empty());
  }
}

TEST_F(TutorialTest, ThePointerIsIgnoredDuringTheSlideIn) {
  TutorialScreen tutorial(GameState{}, 1);
  PointAt(tutorial, CellCentre({0, 0}));
  EXPECT_EQ(CursorCell(tutorial), (Point{1, 2}));
}

// --- Drawing -------------------------------------------------------------------

class TutorialDrawingTest : public test::HeadlessAudio<test::SoftwareRendererTest> {
 protected:
  void Run(TutorialScreen& tutorial, int frames, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) Frame(tutorial, dt);
  }

  // The still hills and the lesson's garden drawn at (32, 80) on their own.
  std::vector<std::uint32_t> Reference() {
    graphics().Clear(0x000000FF);
    Hills().Draw(graphics(), 0.0);
    Options options;
    GardenRenderer().Draw(test::Read(test::kTutorial), graphics(), 32, 80, false, options);
    return ReadScreen();
  }

  // Pixels of the board's top row, which neither the heading nor the fence
  // nor the worm reach.
  static std::vector<std::uint32_t> TopRow(const std::vector<std::uint32_t>& screen, int dy = 0) {
    return Region(screen, 32, 80 + dy, 80, 96 + dy);
  }
};

TEST_F(TutorialDrawingTest, TheGardenRestsAtItsPlaceOnceSlidIn) {
  const std::vector<std::uint32_t> reference = Reference();
  TutorialScreen tutorial(GameState{}, 1);
  Run(tutorial, 16);  // halfway: the body is still on its way up
  graphics().Clear(0x000000FF);
  tutorial.Draw(graphics());
  EXPECT_NE(TopRow(ReadScreen()), TopRow(reference));
  Run(tutorial, 16);
  graphics().Clear(0x000000FF);
  tutorial.Draw(graphics());
  EXPECT_EQ(TopRow(ReadScreen()), TopRow(reference));
}

TEST_F(TutorialDrawingTest, WithoutARenderTargetTheBodyIsDrawnStraightOntoTheScreen) {
  BuildGraphics(0, 0);  // no target texture of no size can be made
  const std::vector<std::uint32_t> reference = Reference();
  TutorialScreen tutorial(GameState{}, 1);
  Run(tutorial, kSlideFrames);
  graphics().Clear(0x000000FF);
  tutorial.Draw(graphics());
  EXPECT_EQ(TopRow(ReadScreen()), TopRow(reference));
}

TEST_F(TutorialDrawingTest, TheMarkerBobsDiagonallyOnTheLowerRightOfItsCell) {
  // Two lessons fed the same frames, one of them pressing A where step 2 wants
  // the cursor elsewhere: left of the worm's bubble they differ just where
  // that one draws its marker, for the cell (1, 3).
  TutorialScreen plain(GameState{}, 1), marked(GameState{}, 1);
  double time = 0.0;
  auto frame = [&](double dt, bool press_a) {
    plain.Update(input_, *audio_, dt);
    if (press_a) input_.Press(Button::A);
    marked.Update(input_, *audio_, dt);
    test::EndFrame(input_);
    time += dt;
  };
  for (int i = 0; i < kSlideFrames; ++i) frame(kFrame, false);
  for (int press = 0; press < 2; ++press) {  // step 1 passes; step 2 points
    while (marked.worm().talking_) frame(0.125, false);
    frame(0.0, true);
  }
  ASSERT_TRUE(marked.marker_shown());
  ASSERT_EQ(marked.marker_cell(), (Point{1, 3}));

  auto marker_box = [&] {
    graphics().Clear(0x000000FF);
    plain.Draw(graphics());
    const std::vector<std::uint32_t> before = ReadScreen();
    graphics().Clear(0x000000FF);
    marked.Draw(graphics());
    return ChangedBox(before, ReadScreen(), {0, 0, 112, kHeight});
  };
  // The marker's own picture, drawn alone.
  graphics().Clear(0x000000FF);
  gam::Sprite{{32, 0, 16, 16}, "cursor.png"}.Draw(graphics(), 0, 0);
  const gam::Graphics::Rect own = LitBox();
  ASSERT_GT(own.w, 0);

  std::vector<int> bobs;
  for (int i = 0; i < 16; ++i) {
    const int d = gam::RoundHalfAway(2.0 * std::sin(5.0 * time));
    bobs.push_back(d);
    SCOPED_TRACE(testing::Message() << "at " << time << " s the marker is " << d << " off");
    // Its tip, top left, is the surest part: lower down the marker may match
    // the dirt it covers.
    const gam::Graphics::Rect box = marker_box();
    EXPECT_EQ(box.x, 60 + d + own.x);
    EXPECT_EQ(box.y, 140 + d + own.y);
    EXPECT_LE(box.w, own.w);
    EXPECT_LE(box.h, own.h);
    frame(kFrame * 5, false);
  }
  // The frames above pass through the whole swing.
  EXPECT_EQ(*std::min_element(bobs.begin(), bobs.end()), -2);
  EXPECT_EQ(*std::max_element(bobs.begin(), bobs.end()), 2);
}

}  // namespace
}  // namespace brindlow
