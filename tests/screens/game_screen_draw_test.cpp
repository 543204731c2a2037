/*
 * Checks what the play screen draws by comparing boxes of its frames with pictures drawn alone by
 * the same software renderer. Each test drives a GameScreen with the fixture's Frame, Press and
 * RunUntil, takes a Shot, then uses MatchesReference or AlreadyShows on a box: the run clock, the
 * move hint and its icons, the paused menu, the board during the outro slide, the fade-in and the
 * music notice. Most tests turn the music off so the notice stays out of the compared boxes.
 * TimerText is checked on its own from a table of times.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/game_screen.h"
#include "screens/garden_renderer.h"
#include "screens/hills.h"
#include "screens/toast.h"
#include "tests/screens/game_screen_draw_fixture.h"

namespace brindlow::test {
namespace {

using Rect = gam::Graphics::Rect;

// Music at zero keeps the notice box out of the top of the frame, as the last test shows by
// comparing a silent screen with a loud one.
GameState Quiet(ControlsValue mode) {
  GameState state = StateWith(mode);
  state.options.music.value_ = 0;  // no notice over the pictures
  return state;
}

// Adds the top three bytes of each pixel and skips the low byte, which holds the alpha of
// 0x000000FF black, so a pixel scores 0 to 765 and the result is the truncated mean: a frame all
// 0xFFFFFFFF scores 765, all black scores 0.
int Brightness(const std::vector<uint32_t>& pixels) {
  long sum = 0;
  for (uint32_t p : pixels) sum += (p >> 24) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF);
  return static_cast<int>(sum / static_cast<long>(pixels.size()));
}

struct TimerCase {
  double time;
  const char* text;
};

// Each case pairs a run time in seconds with the text the clock should show.
class TimerTextTest : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerTextTest, MinutesAndTwoDigitSeconds) {
  EXPECT_EQ(GameScreen::TimerText(GetParam().time), GetParam().text);
}

// 5.9 giving "0:05" and 599.99 giving "9:59" show that seconds are truncated, not rounded; 3661
// giving "61:01" shows minutes never roll into hours; a negative time shows "0:00".
INSTANTIATE_TEST_SUITE_P(Times, TimerTextTest,
                         testing::Values(TimerCase{0.0, "0:00"}, TimerCase{5.9, "0:05"},
                                         TimerCase{60.0, "1:00"}, TimerCase{599.99, "9:59"},
                                         TimerCase{600.0, "10:00"}, TimerCase{3661.0, "61:01"},
                                         TimerCase{GameScreen::kMaxRunTime, "35791:23"},
                                         TimerCase{-3.0, "0:00"}));

TEST_F(GameScreenDrawTest, TimerShowsTheRunClockAtTheBottomLeftWhenSwitchedOn) {
  GameState state = Quiet(ControlsValue::Direct);
  // 3661.5 seconds reads as 61:01, so the comparison below also proves the half second is dropped,
  // not rounded up to 61:02.
  state.time = 3661.5;
  state.options.timer.value_ = true;
  GameScreen screen(state, SavedRun(3, 2));
  // A saved run starts with a fade, so comparing pixels before Settling would catch a dimmed
  // frame.
  ASSERT_GT(RunUntil(screen, State::Settling), 0);  // clear of the fade
  const gam::Text font("anarchist.png", 8, 16);
  // The clock's box spans the bottom-left 64 by 16 pixels, with the text drawn from x 4 and y 204.
  const Rect timer{0, 204, 64, 16};
  // The inner lambda copies `text` because it is called after with_text has returned, when the
  // parameter itself is gone.
  auto with_text = [&](const char* text) {
    return [&, text] {
      Hills().Draw(graphics(), screen.run_time());
      font.Draw(graphics(), text, 4, 204, gam::Text::Alignment::Left);
    };
  };
  const std::vector<uint32_t> shot = Shot(screen);
  EXPECT_TRUE(MatchesReference(shot, timer, with_text("61:01")));
  // The wrong time must fail, or the first check could pass on a box where the text is not drawn
  // at all.
  EXPECT_FALSE(MatchesReference(shot, timer, with_text("61:02")));

  state.options.timer.value_ = false;
  GameScreen untimed(state, SavedRun(3, 2));
  ASSERT_GT(RunUntil(untimed, State::Settling), 0);
  const std::vector<uint32_t> plain = Shot(untimed);
  // With the timer switched off, the same box shows nothing but the hills.
  EXPECT_TRUE(
      MatchesReference(plain, timer, [&] { Hills().Draw(graphics(), untimed.run_time()); }));
}

TEST_F(GameScreenDrawTest, MoveHintBoxWithKeyThenControllerIcons) {
  GameScreen screen(Quiet(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  while (screen.run_time() <= 5.25) Frame(screen, kLongFrame);
  // The key icon steps twice a second through four frames; at run time 5.375, 5.375 * 2 = 10.75,
  // which gives 10 % 4 = 2.
  const int icon = static_cast<int>(screen.run_time() * 2) % 4;
  const gam::SpriteMap inputs{"inputs.png", 7, 16, 16};
  const Rect icon_box{186, 182, 16, 16};

  Shot(screen);
  // "Move veggies: " is 14 letters: a box from (98, 180) to (206, 200).
  for (auto [x, y] : {std::pair{98, 180}, {205, 180}, {98, 199}, {205, 199}, {150, 180}}) {
    EXPECT_EQ(Pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
  }
  EXPECT_NE(Pixel(97, 190), 0xFFFFFFFFu);
  EXPECT_NE(Pixel(206, 190), 0xFFFFFFFFu);
  // Drawing the key icon changes nothing, so that icon is already in the box.
  EXPECT_TRUE(AlreadyShows(icon_box, [&] { inputs.Draw(graphics(), icon, 186, 182); }));
  // The frame is drawn again because the check above left the icon over it; the controller frame
  // (7 further on in the map) must then change the box.
  Shot(screen);
  EXPECT_FALSE(AlreadyShows(icon_box, [&] { inputs.Draw(graphics(), icon + 7, 186, 182); }));

  // Only the pointer's presence matters to the screen; nothing rumbles here.
  int stand_in = 0;
  input_.last_controller_ = reinterpret_cast<SDL_GameController*>(&stand_in);
  Frame(screen);
  // The pointer is cleared after one frame; the assertion below shows the controller icons stay
  // chosen.
  input_.last_controller_ = nullptr;
  ASSERT_TRUE(screen.pad_icons());
  // The controller icons use the same four steps, seven places further on in inputs.png.
  const int pad_icon = static_cast<int>(screen.run_time() * 2) % 4 + 7;
  Shot(screen);
  EXPECT_TRUE(AlreadyShows(icon_box, [&] { inputs.Draw(graphics(), pad_icon, 186, 182); }));

  // The first move hides the hint for good.
  Press(screen,
        KeyFor(screen.garden().CanMove(Direction::Left) ? Direction::Left : Direction::Right));
  Shot(screen);
  // The hint box's top-left corner, white before the move, is no longer white.
  EXPECT_NE(Pixel(98, 180), 0xFFFFFFFFu);
}

TEST_F(GameScreenDrawTest, PausedLookHidesTheVeggiesBehindTheMenu) {
  GameScreen screen(Quiet(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  const Point origin = screen.GetGardenPos();
  const Rect board{origin.x, origin.y, 48, 48};
  const GardenRenderer renderer;
  const Options options = screen.game_state().options;
  Shot(screen);
  // Before the pause, drawing the board with the last-but-one flag set changes the board box, so
  // the playing frame does not show that picture.
  EXPECT_FALSE(AlreadyShows(board, [&] {
    renderer.Draw(screen.garden(), graphics(), origin.x, origin.y, true, options);
  }));

  Press(screen, Button::Start);
  for (int i = 0; i < 8; ++i) Frame(screen);  // the pointer is at rest
  const gam::Text font("anarchist.png", 8, 16);
  Shot(screen);
  // "Paused" is drawn centred at x 152, 32 pixels above the board.
  EXPECT_TRUE(AlreadyShows({120, 88, 64, 16}, [&] {
    font.Draw(graphics(), "Paused", 152, origin.y - 32, gam::Text::Alignment::Center);
  }));
  Shot(screen);
  // The three entries are left-aligned at x 128, one 16-pixel row each from y 120, which gives the
  // 64 by 48 box.
  EXPECT_TRUE(AlreadyShows({128, 120, 64, 48}, [&] {
    for (int row = 0; row < 3; ++row) {
      font.Draw(graphics(), std::vector<std::string>{"Resume", "Options", "Quit"}[row], 128,
                120 + 16 * row, gam::Text::Alignment::Left);
    }
  }));
}

TEST_F(GameScreenDrawTest, OutroSlidesTheWholeBoardLayerLeft) {
  GameScreen screen(Quiet(ControlsValue::Direct));
  ASSERT_GT(RunUntil(screen, State::Playing), 0);
  for (Direction d : SolutionFor(screen.garden())) Press(screen, KeyFor(d));
  ASSERT_GT(RunUntil(screen, State::LevelSolved), 0);
  // B is pressed to leave the solved level; 12 frames later the board layer must be partway off to
  // the left.
  Press(screen, Button::B);
  const Point origin = screen.GetGardenPos();
  for (int i = 0; i < 12; ++i) Frame(screen);
  const gam::Graphics::Point offset = screen.slide().Offset();
  ASSERT_LT(offset.x, -32);
  // origin.x + offset.x must stay at 16 or more, so the 16-pixel frame on the left of the board is
  // still on screen.
  ASSERT_GE(offset.x, 16 - origin.x);  // the whole board still on the screen
  const std::vector<uint32_t> moving = Shot(screen);

  // The board drawn alone where the layer stands now.
  graphics().Clear(0x000000FF);
  Hills().Draw(graphics(), screen.run_time());
  GardenRenderer().Draw(screen.garden(), graphics(), origin.x + offset.x, origin.y, false,
                        screen.game_state().options);
  const std::vector<uint32_t> expected = ReadScreen();
  // The compared area is the 48-pixel board with 16 pixels of frame around it, moved sideways by
  // the offset only, since the slide shifts x and not y.
  for (int y = origin.y - 16; y < origin.y + 64; ++y) {
    for (int x = origin.x - 16 + offset.x; x < origin.x + 64 + offset.x; ++x) {
      ASSERT_EQ(moving[y * kWidth + x], expected[y * kWidth + x]) << x << "," << y;
    }
  }
}

TEST_F(GameScreenDrawTest, ContinuedRunFadesInFromBlack) {
  GameScreen screen(Quiet(ControlsValue::Direct), SavedRun(6, 3));
  Shot(screen);
  // A rectangle of all zeros from LitBox means no pixel was lit: the saved run starts fully black.
  EXPECT_EQ(LitBox(), (Rect{0, 0, 0, 0}));
  Frame(screen, kLongFrame);
  Frame(screen, kLongFrame);
  // Marks are taken after 0.25, 0.5 and 1.0 seconds of long frames.
  const int quarter = Brightness(Shot(screen));
  Frame(screen, kLongFrame);
  Frame(screen, kLongFrame);
  const int half = Brightness(Shot(screen));
  for (int i = 0; i < 4; ++i) Frame(screen, kLongFrame);
  const int clear = Brightness(Shot(screen));
  EXPECT_GT(quarter, 0);
  EXPECT_LT(quarter, half);
  EXPECT_LT(half, clear);
  // Half must lie within a twentieth of clear around clear / 2, which shows an even ramp: with
  // clear at 200, half must be between 90 and 110.
  EXPECT_NEAR(half, clear / 2, clear / 20);
}

TEST_F(GameScreenDrawTest, NoticeBoxIsCentredAtTheTopAndHiddenWithoutMusic) {
  Toast toast("& Grand Theft Avocado &");
  toast.time = 2.0;
  graphics().Clear(0x000000FF);
  toast.Draw(graphics());
  // 23 letters: 200 pixels wide from x 28, 32 high from y 8.
  EXPECT_EQ(LitBox(), (Rect{28, 8, 200, 32}));

  // One after the other, since both share the one mixer.
  GameScreen silent(Quiet(ControlsValue::Direct), SavedRun(2, 1));
  // 64 frames of 1/64 second give one second for the song and its notice to start.
  for (int i = 0; i < 64; ++i) Frame(silent);
  ASSERT_EQ(silent.toasts().size(), 1u);  // the song and its notice run all the same
  // The silent screen's song is stopped before the loud screen starts its own on the shared mixer.
  Mix_HaltMusic();
  GameState loud = Quiet(ControlsValue::Direct);
  loud.options.music.value_ = 10;
  GameScreen with_music(loud, SavedRun(2, 1));
  for (int i = 0; i < 64; ++i) Frame(with_music);
  ASSERT_EQ(with_music.toasts().size(), 1u);

  const Rect top{0, 0, 256, 48};
  auto sky = [&] { Hills().Draw(graphics(), 0.0); };
  // Without music the top strip shows only the hills, even though the notice is in the list.
  EXPECT_TRUE(MatchesReference(Shot(silent), top, sky));
  EXPECT_FALSE(MatchesReference(Shot(with_music), top, sky));
  // The reference notice copies the text and time of the screen's own notice, so both are drawn at
  // the same point of their show.
  Toast shown(with_music.toasts().front().text);
  shown.time = with_music.toasts().front().time;
  EXPECT_TRUE(MatchesReference(Shot(with_music), top, [&] {
    sky();
    shown.Draw(graphics());
  }));
}

}  // namespace
}  // namespace brindlow::test
