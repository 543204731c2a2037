/*
 * Exercises gam::Graphics against the software renderer from the SoftwareRendererTest fixture.
 * Each test draws with graphics(), then reads back single pixels with Pixel, the lit rectangle
 * with LitBox, or a text picture of a window with Picture. Images are first written to the content
 * folder by WriteSolidImage or WriteImage, then reached by name through Blit or LoadImage, whose
 * cache keeps loaded textures and failures alike. Colours are packed as 0xRRGGBBAA throughout, so
 * red is the top byte and alpha the bottom one.
 */
#include "engine/graphics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content_file.h"
#include "tests/support/software_renderer.h"

namespace {

using brindlow::test::SoftwareRendererTest;
using gam::Graphics;

// Opaque white; because alpha is the low byte, opaque black below is 0x000000FF rather than zero.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0x000000FF;

class GraphicsTest : public SoftwareRendererTest {};

struct ScaleCase {
  double scale;
  Graphics::Point offset;
  Graphics::Rect expected;
};

// Scaling keeps the destination's centre (18, 18) fixed, and the offset is added afterwards. Scale
// 2 gives 32 by 32 with its corner at 18 - 16 = 2, and scale 0.5 gives 8 by 8 at 18 - 4 = 14.
// Offset {5, 3} moves the scale-2 corner from (2, 2) to (7, 5). Scale 1.5 gives 24 by 24 at 6, and
// offset -4 then takes x to 2.
TEST_F(GraphicsTest, ScaleGrowsAboutTheCentreAndOffsetMovesAfterwards) {
  const std::string square = WriteSolidImage("square", 16, 16, kWhite);
  const ScaleCase cases[] = {
      {1.0, {0, 0}, {10, 10, 16, 16}}, {2.0, {0, 0}, {2, 2, 32, 32}},
      {0.5, {0, 0}, {14, 14, 8, 8}},   {2.0, {5, 3}, {7, 5, 32, 32}},
      {1.5, {-4, 0}, {2, 6, 24, 24}},  // 1.5: a = 8, so 4 off each side
  };
  for (const ScaleCase& c : cases) {
    // Clearing each round keeps the previous case's square out of LitBox.
    graphics().Clear(kBlack);
    Graphics::DrawParams params;
    params.scale = c.scale;
    params.offset = c.offset;
    graphics().Blit(square, {0, 0, 16, 16}, {10, 10, 16, 16}, params);
    EXPECT_EQ(LitBox(), c.expected) << "scale " << c.scale;
  }
}

struct ModulationCase {
  const char* what;
  double alpha, red, green, blue;
  uint32_t expected;
};

TEST_F(GraphicsTest, OpacityAndColourFactorsRoundToBytesAndClamp) {
  const std::string white = WriteSolidImage("white", 4, 4, kWhite);
  const ModulationCase cases[] = {
      {"plain", 1.0, 1.0, 1.0, 1.0, 0xFFFFFFFF},
      {"red half rounds 127.5 up", 1.0, 0.5, 1.0, 1.0, 0x80FFFFFF},
      {"factors", 1.0, 0.0, 0.2, 1.0, 0x0033FFFF},
      {"factors clamp", 1.0, -0.5, 1.5, 1.0, 0x00FFFFFF},
      {"alpha below zero is transparent", -0.5, 1.0, 1.0, 1.0, kBlack},
      {"alpha above one is opaque", 1.5, 1.0, 1.0, 1.0, 0xFFFFFFFF},
  };
  for (const ModulationCase& c : cases) {
    graphics().Clear(kBlack);
    Graphics::DrawParams params;
    params.alpha = c.alpha;
    params.red = c.red;
    params.green = c.green;
    params.blue = c.blue;
    graphics().Blit(white, {0, 0, 4, 4}, {20, 20, 4, 4}, params);
    EXPECT_EQ(Pixel(21, 21), c.expected) << c.what;
  }
}

TEST_F(GraphicsTest, HalfOpacityBlendsOverTheFrame) {
  const std::string white = WriteSolidImage("white", 4, 4, kWhite);
  Graphics::DrawParams params;
  params.alpha = 0.5;
  graphics().Blit(white, {0, 0, 4, 4}, {20, 20, 4, 4}, params);
  // Shifting out the green, blue and alpha bytes leaves the red byte of the blended pixel.
  const uint32_t red = Pixel(21, 21) >> 24;
  // Half-opaque white lands halfway between the frame's red and 255; the tolerance of one absorbs
  // the blend's rounding.
  EXPECT_NEAR(red, 128, 1);
}

// Both blits use the one cached texture, so the first blit's tint must not stay on it. The second
// blit, with default parameters and clear of the first at x = 10, must come out plain white.
TEST_F(GraphicsTest, ModulationIsUndoneForTheNextBlitOfTheSameImage) {
  const std::string white = WriteSolidImage("white", 4, 4, kWhite);
  Graphics::DrawParams tinted;
  tinted.alpha = 0.25;
  tinted.red = 0.0;
  tinted.blue = 0.5;
  graphics().Blit(white, {0, 0, 4, 4}, {0, 0, 4, 4}, tinted);
  graphics().Blit(white, {0, 0, 4, 4}, {10, 0, 4, 4}, Graphics::DrawParams::Default());
  EXPECT_EQ(Pixel(11, 1), kWhite);
}

TEST_F(GraphicsTest, FlipsMirrorTheSource) {
  // Left half red, right half blue; top half dark, bottom half bright.
  const std::string image = WriteImage("halves", 4, 4, [](int x, int y) -> uint32_t {
    const uint32_t level = y < 2 ? 0x80 : 0xFF;
    return x < 2 ? (level << 24) | 0xFF : (level << 8) | 0xFF;
  });
  Graphics::DrawParams params;
  params.flip_horizontal = true;
  graphics().Blit(image, {0, 0, 4, 4}, {0, 0, 4, 4}, params);
  // With a horizontal flip, (0, 0) shows source (3, 0), which is dark blue, and (3, 3) shows
  // source (0, 3), which is bright red.
  EXPECT_EQ(Pixel(0, 0), 0x000080FFu);
  EXPECT_EQ(Pixel(3, 3), 0xFF0000FFu);
  // flip_horizontal is still set, so this blit mirrors both ways: (8, 0) shows source (3, 3),
  // bright blue, and (11, 3) shows source (0, 0), dark red.
  params.flip_vertical = true;
  graphics().Blit(image, {0, 0, 4, 4}, {8, 0, 4, 4}, params);
  EXPECT_EQ(Pixel(8, 0), 0x0000FFFFu);
  EXPECT_EQ(Pixel(11, 3), 0x800000FFu);
}

// Traced about the corner: the offset moves the destination's top-left to (105, 100). A 90 degree
// clockwise turn there sends the 16-pixel length down to y 116 and the 4-pixel thickness left to x
// 101. The tolerances of one allow for rounding at rotated edges.
TEST_F(GraphicsTest, RotationTurnsAboutTheCentreOfTheFinalDestination) {
  const std::string bar = WriteSolidImage("bar", 16, 4, kWhite);
  Graphics::DrawParams params;
  params.angle = 90.0;  // clockwise about the top-left corner: the bar hangs down-left
  params.offset = {5, 0};
  graphics().Blit(bar, {0, 0, 16, 4}, {100, 100, 16, 4}, params);
  const Graphics::Rect box = LitBox();
  EXPECT_NEAR(box.x, 101, 1);
  EXPECT_NEAR(box.y, 100, 1);
  EXPECT_NEAR(box.w, 4, 1);
  EXPECT_NEAR(box.h, 16, 1);
}

// A second LoadImage of the same name returns the texture the first one created, without decoding
// the file again.
TEST_F(GraphicsTest, ImagesAreCachedByName) {
  const std::string white = WriteSolidImage("white", 4, 4, kWhite);
  SDL_Texture* first = graphics().LoadImage(white);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(graphics().LoadImage(white), first);
}

TEST_F(GraphicsTest, MissingImageIsReportedOnceAndNeverRetried) {
  const std::string name = UniqueName("late");
  testing::internal::CaptureStderr();
  graphics().Blit(name, {0, 0, 4, 4}, {0, 0, 4, 4}, Graphics::DrawParams::Default());
  graphics().Blit(name, {0, 0, 4, 4}, {0, 0, 4, 4}, Graphics::DrawParams::Default());
  const std::string errors = testing::internal::GetCapturedStderr();
  const std::string expected = "Unable to load " + name + ": ";
  // rfind from position 0 can only match at the start, so this checks that the output begins with
  // the prefix.
  ASSERT_EQ(errors.rfind(expected, 0), 0u) << errors;
  // Searching from index 1 would find a second copy of the prefix, which would mean the second
  // Blit tried to load again.
  EXPECT_EQ(errors.find(expected, 1), std::string::npos) << errors;
  EXPECT_EQ(errors.back(), '\n');
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 0, 0}));

  // Writing the file later changes nothing: the failure stays cached.
  WriteSolidImage("late", 4, 4, kWhite);
  testing::internal::CaptureStderr();
  // The file exists now, yet the cached failure is still returned and nothing is printed.
  EXPECT_EQ(graphics().LoadImage(name), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A PNG's signature and IHDR chunk, declaring `width` by `height`, and no
// pixel data.
std::string PngHeader(uint32_t width, uint32_t height) {
  // The literal holds zero bytes, so its length must be given; without it the string would stop at
  // the first zero.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    // Each dimension is appended big-endian, high byte first, so 4 becomes the bytes 00 00 00 04.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  }
  // These are the remaining IHDR fields: bit depth, colour type, compression, filter and
  // interlace. No image data follows.
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

// Things in an image's place that a decoder must never see: a pipe would
// block the game for good, a device would be read until memory runs out, and
// a PNG of absurd size sends the decoder after memory it cannot have.
TEST_F(GraphicsTest, OnlyOrdinaryFilesAndImagesOfSaneSizeAreDecoded) {
  namespace fs = std::filesystem;
  // Each case pairs a label with a function that puts something unusable at a content path.
  // "absurd size" declares 32768 by 16385 pixels. "no header" keeps only 14 bytes, which ends
  // partway into the chunk type.
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
      {"pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"huge file",
       [](const fs::path& path) {
         std::ofstream(path) << PngHeader(4, 4);
         // The header still looks like a sane 4 by 4 image, so only the file's size can reject it:
         // zeros pad it to one byte over kMaxContentBytes.
         fs::resize_file(path, gam::kMaxContentBytes + 1);
       }},
      {"absurd size", [](const fs::path& path) { std::ofstream(path) << PngHeader(32768, 16385); }},
      {"no header",
       [](const fs::path& path) { std::ofstream(path) << PngHeader(4, 4).substr(0, 14); }},
  };
  for (const auto& [what, make] : cases) {
    const std::string name = UniqueName(what);
    const fs::path path = ContentFolder() / name;
    make(path);
    testing::internal::CaptureStderr();
    // Loading twice checks that the failure is cached: both loads return nullptr, and only one
    // message may appear.
    EXPECT_EQ(graphics().LoadImage(name), nullptr) << what;
    EXPECT_EQ(graphics().LoadImage(name), nullptr) << what;
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string expected = "Unable to load " + name + ": ";
    EXPECT_EQ(errors.rfind(expected, 0), 0u) << what << ": " << errors;
    // A single newline that is also the last character means exactly one line was printed across
    // both loads.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << what << ": " << errors;
    // Removing the pipe, link or file keeps it from lingering in the content folder.
    fs::remove(path);
  }

  // A real image of sane size may be as wide as the limit, not wider.
  const std::string widest = WriteSolidImage("widest", gam::kMaxImageSide, 1, kWhite);
  // A width of exactly kMaxImageSide is accepted; SDL_GetError explains it if not.
  EXPECT_NE(graphics().LoadImage(widest), nullptr) << SDL_GetError();
  const std::string wider = WriteSolidImage("wider", gam::kMaxImageSide + 1, 1, kWhite);
  testing::internal::CaptureStderr();
  EXPECT_EQ(graphics().LoadImage(wider), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

// Given only a name, Blit takes the whole image and stretches it over the whole target, so a 2 by
// 2 image lights every pixel.
TEST_F(GraphicsTest, WholeImageBlitCoversTheTarget) {
  const std::string white = WriteSolidImage("white", 2, 2, kWhite);
  graphics().Blit(white);
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, kWidth, kHeight}));
}

// A DrawCommand draws in its destructor, not when constructed. Edits made while it lives, here x =
// 30 and scale 2 about the centre (34, 4), therefore shape what it finally draws.
TEST_F(GraphicsTest, DrawCommandDrawsWhenDestroyedWithItsLastChanges) {
  const std::string white = WriteSolidImage("white", 8, 8, kWhite);
  {
    Graphics::DrawCommand command{&graphics(), white, {0, 0, 8, 8}, {0, 0, 8, 8}, {}};
    EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 0, 0}));
    command.dst.x = 30;
    command.params.scale = 2.0;
  }
  // {26, -4, 16, 16}, cut off at the top edge of the screen.
  EXPECT_EQ(LitBox(), (Graphics::Rect{26, 0, 16, 12}));
}

// SetColor splits 0xRRGGBBAA into four byte/255 factors, so white modulated by 0x3366FFFF reads
// back as that same colour. An alpha byte of 00 in the second command leaves black showing.
TEST_F(GraphicsTest, DrawCommandSetColorTakesFactorsFromThePackedColour) {
  const std::string white = WriteSolidImage("white", 4, 4, kWhite);
  // The temporary is destroyed at the end of this statement, which is when it draws, so the check
  // that follows already sees it.
  Graphics::DrawCommand{&graphics(), white, {0, 0, 4, 4}, {0, 0, 4, 4}, {}}.SetColor(0x3366FFFF);
  EXPECT_EQ(Pixel(1, 1), 0x3366FFFFu);
  Graphics::DrawCommand{&graphics(), white, {0, 0, 4, 4}, {8, 0, 4, 4}, {}}.SetColor(0xFFFFFF00);
  EXPECT_EQ(Pixel(9, 1), kBlack);
}

// The command is given an SDL_Texture instead of a name; the test never destroys the texture
// itself.
TEST_F(GraphicsTest, DrawCommandBlitsAndFreesAnOwnedTexture) {
  SDL_Texture* texture = SDL_CreateTexture(graphics().renderer(), SDL_PIXELFORMAT_RGBA8888,
                                           SDL_TEXTUREACCESS_TARGET, 4, 4);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(graphics().renderer(), texture);
  // Clear acts on the current render target, so it fills the texture green; the target is reset
  // before the command draws.
  graphics().Clear(0x00FF00FF);
  SDL_SetRenderTarget(graphics().renderer(), nullptr);
  { Graphics::DrawCommand command{&graphics(), texture, {0, 0, 4, 4}, {50, 60, 4, 4}, {}}; }
  EXPECT_EQ(LitBox(), (Graphics::Rect{50, 60, 4, 4}));
  EXPECT_EQ(Pixel(51, 61), 0x00FF00FFu);
  // An owning command without a texture draws nothing and frees nothing.
  { Graphics::DrawCommand empty{&graphics(), static_cast<SDL_Texture*>(nullptr), {}, {}, {}}; }
}

// The second corner is exclusive: {10, 198} to {246, 217} covers 236 by 19. An outline from {10,
// 10} to {14, 13} lights only the border of a 4 by 3 box, with '#' marking lit pixels.
TEST_F(GraphicsTest, DrawRectCoversFromTheFirstCornerToJustBeforeTheSecond) {
  graphics().DrawRect({0, 0}, {kWidth, kHeight}, kWhite, true);
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, kWidth, kHeight}));
  graphics().Clear(kBlack);
  graphics().DrawRect({10, 198}, {246, 217}, 0xFF0000FF, true);
  EXPECT_EQ(LitBox(), (Graphics::Rect{10, 198, 236, 19}));
  EXPECT_EQ(Pixel(10, 198), 0xFF0000FFu);
  graphics().Clear(kBlack);
  graphics().DrawRect({10, 10}, {14, 13}, kWhite, false);
  EXPECT_EQ(Picture(10, 10, 4, 3), "####\n#..#\n####\n");
}

// Black at alpha 0x80 over white keeps 255 × (1 − 128/255) = 127 of the red.
TEST_F(GraphicsTest, TranslucentRectanglesBlendOverTheFrame) {
  graphics().Clear(0xFFFFFFFF);
  graphics().DrawRect({0, 0}, {kWidth, kHeight}, 0x00000080, true);
  EXPECT_NEAR(Pixel(5, 5) >> 24, 127, 1);
}

struct LineCase {
  Graphics::Point p1, p2;
  const char* picture;  // the 6 by 4 window from (0, 0)
};

// A line plots max(|dx|, |dy|) + 1 points, stepping along the longer axis and rounding the other.
// For (0, 0) to (1, 3), x runs 0, 0.33, 0.67, 1 and rounds to 0, 0, 1, 1. Swapped ends give the
// same pixels, and equal ends give one point.
TEST_F(GraphicsTest, LinesPlotOnePointPerStepIncludingBothEnds) {
  const LineCase cases[] = {
      {{0, 0}, {4, 2}, "#.....\n.##...\n...##.\n......\n"},  // 0.5 and 1.5 round up
      {{4, 2}, {0, 0}, "#.....\n.##...\n...##.\n......\n"},
      {{0, 0}, {1, 3}, "#.....\n#.....\n.#....\n.#....\n"},
      {{3, 3}, {0, 0}, "#.....\n.#....\n..#...\n...#..\n"},
      {{2, 1}, {2, 1}, "......\n..#...\n......\n......\n"},
      {{5, 1}, {1, 1}, "......\n.#####\n......\n......\n"},
  };
  for (const LineCase& c : cases) {
    graphics().Clear(kBlack);
    graphics().DrawLine(c.p1, c.p2, kWhite);
    EXPECT_EQ(Picture(0, 0, 6, 4), c.picture)
        << "(" << c.p1.x << "," << c.p1.y << ")-(" << c.p2.x << "," << c.p2.y << ")";
  }
}

// Radius 2 about (10, 10): the outline lights (±2, 0), (0, ±2) and the four (±1, ±1) points, and
// filling adds each row's span between them. A negative radius lights nothing.
TEST_F(GraphicsTest, CirclesFollowTheMidpointRule) {
  graphics().DrawCircle({10, 10}, 2, kWhite, false);
  EXPECT_EQ(Picture(8, 8, 5, 5),
            "..#..\n"
            ".#.#.\n"
            "#...#\n"
            ".#.#.\n"
            "..#..\n");
  graphics().Clear(kBlack);
  graphics().DrawCircle({10, 10}, 2, kWhite, true);
  EXPECT_EQ(Picture(8, 8, 5, 5),
            "..#..\n"
            ".###.\n"
            "#####\n"
            ".###.\n"
            "..#..\n");
  graphics().Clear(kBlack);
  graphics().DrawCircle({10, 10}, -1, kWhite, true);
  EXPECT_EQ(LitBox(), (Graphics::Rect{0, 0, 0, 0}));
}

// Each side is a line with both ends drawn. The diagonal from (4, 0) to (0, 4) passes through (3,
// 1), (2, 2) and (1, 3).
TEST_F(GraphicsTest, TriangleOutlineJoinsTheThreeCorners) {
  graphics().DrawTriangle({0, 0}, {4, 0}, {0, 4}, kWhite, false);
  EXPECT_EQ(Picture(0, 0, 5, 5),
            "#####\n"
            "#..#.\n"
            "#.#..\n"
            "##...\n"
            "#....\n");
}

TEST_F(GraphicsTest, FilledTrianglesCoverEveryRowOfTheirSpan) {
  // Every picture includes the rows of the highest and lowest corners, and the corners come in
  // different orders across the cases.
  struct Case {
    Graphics::Point p1, p2, p3;
    const char* picture;  // the 5 by 5 window from (0, 0)
  };
  const Case cases[] = {
      // Flat top: its top row is drawn too.
      {{0, 0}, {4, 0}, {0, 4}, "#####\n####.\n###..\n##...\n#....\n"},
      // Flat bottom.
      {{0, 0}, {0, 4}, {4, 4}, "#....\n##...\n###..\n####.\n#####\n"},
      // General: split at the middle corner's row.
      {{2, 0}, {4, 2}, {0, 4}, "..#..\n..##.\n.####\n.##..\n#....\n"},
  };
  for (const Case& c : cases) {
    graphics().Clear(kBlack);
    graphics().DrawTriangle(c.p1, c.p2, c.p3, kWhite, true);
    EXPECT_EQ(Picture(0, 0, 5, 5), c.picture);
  }
}

// EnableClipping treats its second corner as exclusive, as DrawRect does, so {4, 4} to {14, 10}
// limits a full-screen fill to 10 by 6.
TEST_F(GraphicsTest, ClippingLimitsDrawingUntilDisabled) {
  EXPECT_FALSE(graphics().ClippingEnabled());
  graphics().EnableClipping({4, 4}, {14, 10});
  EXPECT_TRUE(graphics().ClippingEnabled());
  graphics().DrawRect({0, 0}, {kWidth, kHeight}, kWhite, true);
  EXPECT_EQ(LitBox(), (Graphics::Rect{4, 4, 10, 6}));
  graphics().DisableClipping();
  EXPECT_FALSE(graphics().ClippingEnabled());
  // (100, 100) lies outside the old clip, so lighting it shows that clipping is off.
  graphics().DrawPixel({100, 100}, kWhite);
  EXPECT_EQ(Pixel(100, 100), kWhite);
}

// Asking for the mode already in force leaves the size alone. Leaving fullscreen then sizes the
// window to twice the logical size, with the logical size as its minimum.
TEST_F(GraphicsTest, SetFullscreenActsOnlyOnAChange) {
  SDL_Window* window = graphics().window();
  graphics().SetFullscreen(false);  // already windowed: the window keeps its size
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  graphics().SetFullscreen(true);
  EXPECT_TRUE(graphics().config().fullscreen);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  graphics().SetFullscreen(false);
  EXPECT_FALSE(graphics().config().fullscreen);
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so a zero here rules out
  // both fullscreen modes.
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 2 * kWidth);
  EXPECT_EQ(h, 2 * kHeight);
  SDL_GetWindowMinimumSize(window, &w, &h);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
}

TEST(GraphicsWithoutRendererTest, DrawingWithoutAWindowDoesNothingAndNeverCrashes) {
  // The headless video driver cannot open the game's OpenGL window, so the
  // window and renderer stay empty, as on a machine without a display.
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  {
    Graphics::Config config;
    config.fullscreen = false;
    config.width = 256;
    config.height = 224;
    // Graphics lives in an inner block so that its destructor runs before SDL_Quit.
    Graphics graphics(config);
    graphics.Clear(0x000000FF);
    graphics.DrawRect({0, 0}, {10, 10}, 0xFFFFFFFF, true);
    graphics.DrawTriangle({0, 0}, {5, 2}, {1, 6}, 0xFFFFFFFF, true);
    graphics.SetFullscreen(true);
    testing::internal::CaptureStderr();
    graphics.Blit("no-such-image.png", {0, 0, 1, 1}, {0, 0, 1, 1}, {});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to load no-such-image.png: "),
              std::string::npos);
  }
  SDL_Quit();
}

}  // namespace
