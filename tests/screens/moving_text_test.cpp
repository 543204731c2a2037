/*
 * Checks MovingText, a label that flies from a start to an end over a duration on a curve that
 * overshoots and settles, its clock summed from Update's steps and Position rounded to whole
 * pixels. Draw centres the text across Position and hangs it down from Position's y.
 */
#include "screens/moving_text.h"

#include <gtest/gtest.h>

#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

using gam::Graphics;

// One font shared by every test here, made on first use.
const gam::Text& Font() {
  static const gam::Text font("font.png", 8, 16);
  return font;
}

struct FlightCase {
  double time;
  int noun_x;
  int verb_x;
};

class MovingTextFlightTest : public testing::TestWithParam<FlightCase> {};

// The play screen's victory words: a noun from the left, a verb from the right.
TEST_P(MovingTextFlightTest, OvershootsAndSettlesOnItsEnd) {
  const FlightCase& c = GetParam();
  MovingText noun(Font(), "NICE", {-104, 128}, {152, 128}, 0.4);
  MovingText verb(Font(), "GROWING", {408, 144}, {152, 144}, 0.4);
  noun.Update(c.time);
  verb.Update(c.time);
  EXPECT_EQ(noun.Position().x, c.noun_x);
  EXPECT_EQ(noun.Position().y, 128);
  EXPECT_EQ(verb.Position().x, c.verb_x);
  EXPECT_EQ(verb.Position().y, 144);
}

// At 0.1 s the curve is 1 - 2.70158 × 0.421875 + 1.70158 × 0.5625 ≈ 0.8174, and 256 pixels times
// that is about 209.3, giving 105 for the noun and 199 for the verb, so positions round to
// nearest; at 0.2 s both are about 22 pixels past 152.
INSTANTIATE_TEST_SUITE_P(VictoryWords, MovingTextFlightTest,
                         testing::Values(FlightCase{0.0, -104, 408}, FlightCase{0.1, 105, 199},
                                         FlightCase{0.2, 174, 130}, FlightCase{0.3, 168, 136},
                                         FlightCase{0.4, 152, 152}, FlightCase{5.0, 152, 152}));

TEST(MovingTextTest, ArrivesInTheFrameItsClockReachesTheDurationAndStays) {
  MovingText label(Font(), "HI", {0, 0}, {100, -40}, 0.125);
  for (int frame = 1; frame <= 7; ++frame) {
    label.Update(1.0 / 64);
    EXPECT_NE(label.Position().x, 100) << "frame " << frame;
  }
  label.Update(1.0 / 64);
  EXPECT_EQ(label.Position().x, 100);
  EXPECT_EQ(label.Position().y, -40);
  // Steps far past the duration keep the label on its end rather than carrying it on along the
  // curve.
  for (int frame = 0; frame < 10; ++frame) label.Update(0.125);
  EXPECT_EQ(label.Position().x, 100);
  EXPECT_EQ(label.Position().y, -40);
}

TEST(MovingTextTest, MoveStartsANewFlightFromItsNewStart) {
  MovingText label(Font(), "HI", {0, 0}, {100, 0}, 0.125);
  label.Update(1.0);
  label.Move({20, 30}, {-20, 70}, 0.5);
  EXPECT_EQ(label.Position().x, 20);
  EXPECT_EQ(label.Position().y, 30);
  label.Update(0.25);  // half way on the curve: 1 - (2.70158 / 8 - 1.70158 / 4) = 1.0876975
  EXPECT_EQ(label.Position().x, 20 - 44);
  EXPECT_EQ(label.Position().y, 30 + 44);
  label.Update(0.25);
  EXPECT_EQ(label.Position().x, -20);
  EXPECT_EQ(label.Position().y, 70);
}

class MovingTextDrawTest : public test::SoftwareRendererTest {};

TEST_F(MovingTextDrawTest, TextIsDrawnCentredOnItsPosition) {
  const std::string image = WriteSolidImage("font", 16 * 8, 6 * 16, 0xFFFFFFFF);
  const gam::Text font(image, 8, 16);
  MovingText label(font, "ABC", {-104, 128}, {152, 128}, 0.4);
  label.Draw(graphics());
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 0, 0}));  // still off the screen
  label.Update(0.2);
  label.Draw(graphics());
  // Three 8-pixel glyphs are 24 wide, so x 174 puts them on 162..185; y 128 is their top edge.
  EXPECT_EQ(LitBox(), (Graphics::Rect{174 - 12, 128, 24, 16}));
}

}  // namespace
}  // namespace brindlow
