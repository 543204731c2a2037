#include "screens/hills.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

using gam::Graphics;

constexpr int kW = 256;
constexpr int kH = 224;
// Each hills frame is opaque only from this row down, so the sky and the sun
// show above it.
constexpr int kHillTop = 200;
constexpr uint32_t kSun = 0xFFFF00FF;

// Frame i of each sheet is one solid colour of its own.
uint32_t SkyColour(int frame) { return (static_cast<uint32_t>(frame * 16 + 8) << 24) | 0x2040FF; }
uint32_t HillColour(int frame) {
  return 0x30000000u | (static_cast<uint32_t>(frame * 16 + 8) << 16) | 0x80FF;
}

// `over` drawn at opacity `alpha` on `under`, channel by channel.
void ExpectBlend(uint32_t actual, uint32_t under, uint32_t over, double alpha, const char* what) {
  for (int shift = 8; shift < 32; shift += 8) {
    const double a = (under >> shift) & 0xFF;
    const double b = (over >> shift) & 0xFF;
    EXPECT_NEAR(static_cast<double>((actual >> shift) & 0xFF), a + (b - a) * alpha, 2.0)
        << what << ", channel at bit " << shift;
  }
}

struct HillsCase {
  double time;
  int frame;
  int next;
  double blend;
  int sun_y;  // top edge
};

class HillsTest : public test::SoftwareRendererTest, public testing::WithParamInterface<HillsCase> {
 protected:
  Hills MakeHills() {
    const std::string sky = WriteImage("sky", 4 * kW, 4 * kH,
                                       [](int x, int y) { return SkyColour(y / kH * 4 + x / kW); });
    const std::string hills = WriteImage("hills", 4 * kW, 4 * kH, [](int x, int y) {
      return y % kH < kHillTop ? 0u : HillColour(y / kH * 4 + x / kW);
    });
    const std::string sun = WriteSolidImage("sun", 95, 112, kSun);
    return Hills({hills, 4, kW, kH}, {sky, 4, kW, kH}, {{0, 0, 95, 112}, sun});
  }
};

TEST_P(HillsTest, FrameBlendAndSunFollowTheCycle) {
  const HillsCase& c = GetParam();
  MakeHills().Draw(graphics(), c.time);
  const std::vector<uint32_t> screen = ReadScreen();
  auto at = [&](int x, int y) { return screen[y * kW + x]; };

  ExpectBlend(at(10, 10), SkyColour(c.frame), SkyColour(c.next), c.blend, "sky");
  ExpectBlend(at(10, 220), HillColour(c.frame), HillColour(c.next), c.blend, "hills");
  if (c.blend == 0.0) {
    EXPECT_EQ(at(10, 10), SkyColour(c.frame));
    EXPECT_EQ(at(250, 210), HillColour(c.frame));
  }

  // The sun, wherever it shows, is a 95 pixel wide block from x 89 whose top
  // edge is sun_y; the hills cover it from kHillTop down.
  int top = -1, left = kW, right = -1, bottom = -1;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (at(x, y) != kSun) continue;
      if (top < 0) top = y;
      bottom = y;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (c.sun_y + 112 <= 0) {
    EXPECT_EQ(top, -1) << "the sun is above the screen";
  } else {
    EXPECT_EQ(top, std::max(c.sun_y, 0));
    EXPECT_EQ(bottom, std::min(c.sun_y + 111, kHillTop - 1));
    EXPECT_EQ(left, 89);
    EXPECT_EQ(right, 89 + 94);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Times, HillsTest,
    testing::Values(HillsCase{0.0, 0, 1, 0.0, -199},        // the title and tutorial picture
                    HillsCase{45.0, 0, 1, 0.5, -187},       // half way to frame 1
                    HillsCase{90.0, 1, 2, 0.0, -175},       // one frame is 90 seconds
                    HillsCase{300.0, 3, 4, 1.0 / 3, -119},  // the sun just out of sight
                    HillsCase{900.0, 10, 11, 0.0, 41},      // the sun high in the sky
                    HillsCase{376.875, 4, 5, 0.1875, -99},  // -98.5 rounds away from zero
                    HillsCase{1350.0, 15, 0, 0.0, 161},     // the last frame fades into the first
                    HillsCase{1395.0, 15, 0, 0.5, 173},
                    HillsCase{1440.0, 0, 1, 0.0, -199},  // the cycle wraps
                    HillsCase{2880.0 + 45.0, 0, 1, 0.5, -187},
                    // A clock below zero (a damaged or overflowed saved run time)
                    // shows the first picture rather than no landscape at all.
                    HillsCase{-45.0, 0, 1, 0.0, -199}, HillsCase{-2147483.648, 0, 1, 0.0, -199}));

}  // namespace
}  // namespace brindlow
