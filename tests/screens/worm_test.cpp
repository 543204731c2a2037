#include "screens/worm.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "tests/support/headless_audio.h"
#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

using gam::Graphics;

constexpr double kFrame = 1.0 / 64;

int Shown(double talk_time) { return static_cast<int>(std::floor(talk_time / 0.1)); }

// --- Blinking -----------------------------------------------------------------

TEST(WormTest, BlinksAtOnceThenWaitsItsFirstDrawnPause) {
  const std::uint32_t seed = 2024;
  Worm worm(seed);
  // Half closed, shut for frames 5 to 8 of 1/64 s, half closed, then open from
  // the frame in which the blink clock passes 0.2 s.
  const int expected[] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 1};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    EXPECT_EQ(worm.GetBlinkFrame(), expected[frame]) << "frame " << frame;
    worm.Advance(kFrame);
  }
  // The pause is the engine's first draw, between 1 and 6 seconds.
  std::mt19937 reference(seed);
  const double pause = std::uniform_real_distribution<double>(1.0, 6.0)(reference);
  int open_frames = 1;
  while (worm.GetBlinkFrame() == 1 && open_frames < 64 * 7) {
    worm.Advance(kFrame);
    ++open_frames;
  }
  EXPECT_EQ(worm.GetBlinkFrame(), 2);
  EXPECT_NEAR(open_frames * kFrame, pause, kFrame);
}

TEST(WormTest, SameSeedAndFrameTimesGiveTheSameBlinksAndSamples) {
  Worm a(77), b(77), other(78);
  const std::string line = "Slide the veggies\ninto groups of a kind!";
  a.Say(line);
  b.Say(line);
  other.Say(line);
  const double frames[] = {kFrame, 0.125, 0.25, kFrame, 0.5, 0.0625};
  std::vector<std::string> samples_a, samples_other;
  std::vector<int> blinks_a, blinks_other;
  for (int i = 0; i < 400; ++i) {
    const double dt = frames[i % std::size(frames)];
    if (i % 40 == 0) {
      a.Say(line);
      b.Say(line);
      other.Say(line);
    }
    const std::string sample = a.Advance(dt);
    ASSERT_EQ(b.Advance(dt), sample) << "frame " << i;
    ASSERT_EQ(b.GetBlinkFrame(), a.GetBlinkFrame()) << "frame " << i;
    samples_a.push_back(sample);
    blinks_a.push_back(a.GetBlinkFrame());
    samples_other.push_back(other.Advance(dt));
    blinks_other.push_back(other.GetBlinkFrame());
  }
  EXPECT_TRUE(samples_a != samples_other || blinks_a != blinks_other);
}

// The blink pause and the talk sample share the engine, drawn in that order.
TEST(WormTest, BlinkPauseIsDrawnBeforeTheSampleOfTheSameFrame) {
  const std::uint32_t seed = 5;
  Worm worm(seed);
  worm.Say("abc");
  std::mt19937 reference(seed);
  auto variant = [&reference] { return std::uniform_int_distribution<int>(0, 6)(reference); };
  const int first = variant();                                  // 0.125 s: "a", no blink draw yet
  std::uniform_real_distribution<double>(1.0, 6.0)(reference);  // 0.25 s: blink ends
  const int second = variant();                                 // and "b"
  EXPECT_EQ(worm.Advance(0.125), "talk" + std::to_string(first) + ".wav");
  EXPECT_EQ(worm.Advance(0.125), "talk" + std::to_string(second) + ".wav");
}

// --- Typewriter ---------------------------------------------------------------

TEST(WormTest, EveryShownCharacterButBlanksTalksOnce) {
  const std::string line = "Hi there, little one!\nI am the worm.\tLet us tidy up now!";
  ASSERT_EQ(line.size(), 56u);
  Worm worm(1);
  worm.Say(line);
  int spoken = 0;
  double time = 0.0;
  while (worm.talking_) {
    const int before = Shown(time);
    const std::string sample = worm.Advance(kFrame);
    time += kFrame;
    const int shown = Shown(time);
    ASSERT_LT(time, 10.0);
    if (!sample.empty()) {
      ++spoken;
      ASSERT_GT(shown, before);
      ASSERT_LE(shown, 56);
      EXPECT_NE(line[shown - 1], ' ');
      EXPECT_NE(line[shown - 1], '\n');
      EXPECT_NE(line[shown - 1], '\t');
      EXPECT_EQ(sample.size(), 9u);
      EXPECT_EQ(sample.substr(0, 4), "talk");
      EXPECT_TRUE(sample[4] >= '0' && sample[4] <= '6') << sample;
      EXPECT_EQ(sample.substr(5), ".wav");
    } else if (shown > before && shown <= 56) {
      const char c = line[shown - 1];
      EXPECT_TRUE(c == ' ' || c == '\n' || c == '\t') << "silent at " << shown;
    }
    if (!worm.talking_) {
      EXPECT_EQ(shown, 57);
      EXPECT_EQ(before, 56);
    }
  }
  int letters = 0;
  for (char c : line) letters += (c != ' ' && c != '\n' && c != '\t');
  EXPECT_EQ(spoken, letters);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(worm.Advance(kFrame), "");
}

struct LongFrameCase {
  const char* text;
  double first;  // seconds: the first frame
  bool speaks;
};

class WormLongFrameTest : public testing::TestWithParam<LongFrameCase> {};

// A frame that reveals several characters speaks at most once, for the last.
TEST_P(WormLongFrameTest, OnlyTheLastRevealedCharacterCounts) {
  const LongFrameCase& c = GetParam();
  Worm worm(9);
  worm.Say(c.text);
  EXPECT_EQ(!worm.Advance(c.first).empty(), c.speaks);
}

INSTANTIATE_TEST_SUITE_P(Frames, WormLongFrameTest,
                         testing::Values(LongFrameCase{"abcdef", 0.375, true},  // shows "abc"
                                         LongFrameCase{"ab def", 0.375, false},
                                         LongFrameCase{"abc\ndef", 0.4375, false},
                                         LongFrameCase{"a", 0.0625, false},   // nothing shown yet
                                         LongFrameCase{"abc", 0.5, false}));  // past the end

class WormFinishTest : public testing::TestWithParam<const char*> {};

// The tutorial finishes a line at once by setting the clock to 0.1 s a character.
TEST_P(WormFinishTest, FinishedLineShowsWholeAtTheNextUpdateAndSpeaksAtMostOnce) {
  const std::string line = GetParam();
  Worm worm(3);
  worm.Say(line);
  worm.Advance(kFrame);
  worm.talk_time_ = 0.1 * static_cast<double>(line.size());
  int samples = !worm.Advance(kFrame).empty();
  EXPECT_GE(Shown(worm.talk_time_), static_cast<int>(line.size()));
  for (int i = 0; i < 20; ++i) samples += !worm.Advance(kFrame).empty();
  EXPECT_LE(samples, 1);
  EXPECT_FALSE(worm.talking_);
}

INSTANTIATE_TEST_SUITE_P(Lines, WormFinishTest,
                         testing::Values("Go on!!", "Tap A to hurry me along, if you like.",
                                         // 0.1 * 43 / 0.1 falls just short of 43.
                                         "Forty-three characters make this line long!"));

TEST(WormTest, MouthAlternatesWhileTalkingAndRestsWhenDone) {
  Worm worm(4);
  EXPECT_EQ(worm.GetMouthFrame(), 7);
  worm.Say("abc");
  const int expected[] = {6, 5, 6, 5, 7, 7};  // at 0, 0.125, 0.25, 0.375, 0.5, 0.625 s
  for (int mouth : expected) {
    EXPECT_EQ(worm.GetMouthFrame(), mouth) << "at " << worm.talk_time_;
    worm.Advance(0.125);
  }
  worm.Say("de");
  EXPECT_EQ(worm.GetMouthFrame(), 6);
  worm.Quiet();
  EXPECT_EQ(worm.GetMouthFrame(), 7);
}

using WormAudioTest = test::HeadlessAudio<>;

TEST_F(WormAudioTest, UpdatePlaysThroughTheAudio) {
  Worm worm(11);
  worm.Say("Hello");
  for (int i = 0; i < 64; ++i) worm.Update(*audio_, kFrame);
  EXPECT_FALSE(worm.talking_);
  EXPECT_EQ(Shown(worm.talk_time_), 6);
}

// --- Drawing ------------------------------------------------------------------

constexpr uint32_t kBubble = 0x3050A0FF;
constexpr uint32_t kTail = 0xA0A000FF;
constexpr uint32_t kInk = 0x141013FF;  // white times the ink factors, in bytes
constexpr uint32_t kBlack = 0x000000FF;

// Worm cell n: solid, red = 0x10 * (n + 1); the eye cells cover only their top
// half and the mouth cells only their bottom half, so both show on the head.
uint32_t CellColour(int n) { return (static_cast<uint32_t>(0x10 * (n + 1)) << 24) | 0x8040FF; }

class WormDrawTest : public test::SoftwareRendererTest {
 protected:
  Worm MakeWorm(std::uint32_t seed = 1) {
    const std::string sheet = WriteImage("woym", 64, 64, [](int x, int y) -> uint32_t {
      const int n = y / 16 * 4 + x / 16;
      if (n >= 1 && n <= 3 && y % 16 >= 8) return 0;
      if (n >= 5 && n <= 7 && y % 16 < 8) return 0;
      return CellColour(n);
    });
    const std::string speech =
        WriteImage("speech", 32, 24, [](int x, int) { return x < 24 ? kBubble : kTail; });
    const std::string font = WriteSolidImage("smallfont", 16 * 6, 6 * 8, 0xFFFFFFFF);
    return Worm(seed, {sheet, 4, 16, 16}, {speech, 8, 8}, {{24, 0, 8, 8}, speech},
                gam::Text(font, 6, 8));
  }

  // The top-left pixel of a cell drawn at (x, y) has its colour, and the
  // pixels left of and above it do not.
  void ExpectCellAt(int cell, int x, int y) {
    const std::vector<uint32_t> screen = ReadScreen();
    auto at = [&](int px, int py) { return screen[py * kWidth + px]; };
    EXPECT_EQ(at(x, y), CellColour(cell)) << "cell " << cell;
    EXPECT_NE(at(x - 1, y), CellColour(cell)) << "cell " << cell;
    EXPECT_NE(at(x, y - 1), CellColour(cell)) << "cell " << cell;
  }
};

struct RippleCase {
  double time;
  int wave[4];
};

class WormRippleTest : public WormDrawTest, public testing::WithParamInterface<RippleCase> {};

TEST_P(WormRippleTest, HeadAndBodyShiftWithTheRipple) {
  const RippleCase& c = GetParam();
  Worm worm = MakeWorm();
  if (c.time > 0) worm.Advance(c.time);
  const int x = 100, y = 100;
  worm.Draw(graphics(), x, y);
  const int* w = c.wave;
  const int dx[4] = {w[1], 0, 0, 0};
  const int dy[4] = {0, 0, -w[2], -(w[2] + w[3])};
  // Column 0's upper cell lies under the head.
  ExpectCellAt(12, x + dx[0], y + 32 + dy[0]);
  // The head may lean one pixel onto column 1's upper cell.
  EXPECT_EQ(Pixel(x + 31, y + 16), CellColour(9));
  EXPECT_NE(Pixel(x + 31, y + 15), CellColour(9));
  ExpectCellAt(13, x + 16, y + 32);
  for (int i = 2; i < 4; ++i) {
    ExpectCellAt(8 + i, x + 16 * i + dx[i], y + 16 + dy[i]);
    ExpectCellAt(12 + i, x + 16 * i + dx[i], y + 32 + dy[i]);
  }
  ExpectCellAt(4, x + w[0], y + 16);
  EXPECT_EQ(Pixel(x + w[0], y), CellColour(worm.GetBlinkFrame()));
  EXPECT_EQ(Pixel(x + w[0] + 15, y + 15), CellColour(worm.GetMouthFrame()));
  EXPECT_EQ(LitBox().y, y) << "no bubble without a line";
}

// a = 2.4 t; part k is up when sin(a + 6k) > 0.
INSTANTIATE_TEST_SUITE_P(
    Times, WormRippleTest,
    testing::Values(RippleCase{0.0, {0, 0, 0, 0}}, RippleCase{0.125, {1, 1, 0, 0}},
                    RippleCase{0.25, {1, 1, 1, 0}}, RippleCase{0.5, {1, 1, 1, 1}},
                    RippleCase{2.0, {0, 0, 0, 0}}, RippleCase{1.5, {0, 0, 1, 1}}));

struct BubbleCase {
  const char* text;
  int w, h;
};

class WormBubbleTest : public WormDrawTest, public testing::WithParamInterface<BubbleCase> {};

TEST_P(WormBubbleTest, BubbleFitsTheLineAboveTheHead) {
  const BubbleCase& c = GetParam();
  Worm worm = MakeWorm();
  worm.Say(c.text);
  worm.talk_time_ = 100.0;
  const int x = 173, y = 138;
  worm.DrawSpeechBubble(graphics(), x, y);
  const int bx = x + 4 - c.w / 2;
  const int by = y - 2 - c.h;
  EXPECT_EQ(Pixel(bx, by), kBubble);
  EXPECT_EQ(Pixel(bx + c.w - 1, by + c.h - 1), kBubble);
  EXPECT_EQ(Pixel(bx + c.w - 1, by), kBubble);
  EXPECT_EQ(Pixel(bx, by - 1), kBlack);
  EXPECT_EQ(Pixel(bx - 1, by), kBlack);
  EXPECT_EQ(Pixel(bx + c.w, by + c.h - 1), kBlack);
  // The tail hangs over the bottom edge, to the worm's head.
  EXPECT_EQ(Pixel(x - 4, y - 6), kTail);
  EXPECT_EQ(Pixel(x + 3, y + 1), kTail);
  EXPECT_EQ(Pixel(x + 4, y + 1), kBlack);
  EXPECT_EQ(Pixel(x - 4, y + 2), kBlack);
  // The first glyph, in ink.
  EXPECT_EQ(Pixel(bx + 5, by + 8), kInk);
  EXPECT_EQ(Pixel(bx + 4, by + 8), kBubble);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WormBubbleTest,
    testing::Values(BubbleCase{"Hello", 38, 24}, BubbleCase{"Eighteen letters!!", 116, 24},
                    BubbleCase{"Two\nlines", 38, 32},
                    BubbleCase{"Ends in a break\n", 98, 32},  // one line taller
                    // The tutorial's largest: 20 by 6, spanning x 113 to 240, y 72 to 135.
                    BubbleCase{"12345678901234567890\n2\n3\n4\n5\n6", 128, 64}));

TEST_F(WormDrawTest, BubbleRevealsTenCharactersASecond) {
  Worm worm = MakeWorm();
  worm.Say("abcdef\nghi");  // bubble 44 by 32: at (155, 104) for a worm at (173, 138)
  const int tx = 155 + 5, ty = 104 + 8;
  for (int i = 0; i < 5; ++i) worm.Advance(kFrame);  // 0.078 s: nothing yet
  worm.DrawSpeechBubble(graphics(), 173, 138);
  EXPECT_EQ(Pixel(tx, ty), kBubble);
  worm.Advance(0.125);  // 0.203 s: "ab"
  worm.DrawSpeechBubble(graphics(), 173, 138);
  EXPECT_EQ(Pixel(tx + 11, ty + 7), kInk);
  EXPECT_EQ(Pixel(tx + 12, ty), kBubble);
  EXPECT_EQ(Pixel(tx, ty + 8), kBubble);
  worm.Advance(0.75);  // 0.953 s: "abcdef\ngh"
  worm.DrawSpeechBubble(graphics(), 173, 138);
  EXPECT_EQ(Pixel(tx + 35, ty), kInk);
  EXPECT_EQ(Pixel(tx + 36, ty), kBubble);
  EXPECT_EQ(Pixel(tx + 11, ty + 8), kInk);
  EXPECT_EQ(Pixel(tx + 12, ty + 8), kBubble);
  worm.Advance(0.125);  // 1.078 s: the whole text
  worm.DrawSpeechBubble(graphics(), 173, 138);
  EXPECT_EQ(Pixel(tx + 17, ty + 15), kInk);
  EXPECT_EQ(Pixel(tx + 18, ty + 8), kBubble);
}

TEST_F(WormDrawTest, NoBubbleBeforeTheFirstLineNorAfterQuiet) {
  Worm worm = MakeWorm();
  worm.Draw(graphics(), 173, 138);
  EXPECT_EQ(LitBox().y, 138);
  worm.Say("Hi");
  worm.Draw(graphics(), 173, 138);
  EXPECT_EQ(LitBox().y, 138 - 2 - 24);
  graphics().Clear(kBlack);
  worm.Quiet();
  EXPECT_FALSE(worm.talking_);
  worm.Draw(graphics(), 173, 138);
  EXPECT_EQ(LitBox().y, 138);
}

}  // namespace
}  // namespace brindlow
