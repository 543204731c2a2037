// The drawn sheets fit what the game cuts out of them: every file exists with
// its cells, fonts and boxes follow the engine's layout rules, the pictures use
// one small palette, and the tool draws the same bytes on every run.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/content/picture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using brindlow::test::Lab;
using brindlow::test::Load;
using brindlow::test::MustLoad;
using brindlow::test::Perceived;
using brindlow::test::Picture;
using brindlow::test::Pixel;
using brindlow::test::Vision;

const fs::path kContent = BRINDLOW_IMAGE_CONTENT;

// What the game cuts out of each sheet: its smallest size, the cell the sheet
// is a grid of, and whether it is drawn over other pictures.
struct SheetSpec {
  const char* file;
  int min_width, min_height;
  int cell_width, cell_height;
  bool alpha;
};

constexpr SheetSpec kSheets[] = {
    {"anarchist.png", 128, 96, 8, 16, true},  {"smallfont.png", 96, 48, 6, 8, true},
    {"inputs.png", 112, 32, 16, 16, true},    {"pointer.png", 16, 16, 16, 16, true},
    {"cursor.png", 64, 32, 16, 16, true},     {"veggies.png", 64, 48, 16, 16, true},
    {"dirt.png", 48, 48, 16, 16, true},       {"box.png", 24, 24, 8, 8, true},
    {"speech.png", 32, 24, 8, 8, true},       {"splash.png", 128, 160, 64, 80, true},
    {"hills.png", 1024, 896, 256, 224, true}, {"sky.png", 1024, 896, 256, 224, false},
    {"sun.png", 95, 112, 95, 112, true},      {"titles.png", 224, 192, 224, 48, true},
    {"fence.png", 256, 128, 256, 128, true},  {"snail.png", 144, 48, 48, 48, true},
    {"woym.png", 64, 64, 16, 16, true},
};

class SheetTest : public testing::TestWithParam<SheetSpec> {};

TEST_P(SheetTest, HasItsCellsAndTransparency) {
  const SheetSpec& spec = GetParam();
  std::optional<Picture> picture = Load(kContent / spec.file);
  ASSERT_TRUE(picture) << spec.file << ": " << IMG_GetError();
  EXPECT_GE(picture->width, spec.min_width);
  EXPECT_GE(picture->height, spec.min_height);
  EXPECT_EQ(picture->width % spec.cell_width, 0) << "width is not a whole number of cells";
  EXPECT_EQ(picture->height % spec.cell_height, 0) << "height is not a whole number of cells";
  EXPECT_EQ(picture->has_alpha, spec.alpha);
  if (spec.alpha) {
    // Drawn over something else, so some of it must let that show through.
    EXPECT_TRUE(std::any_of(picture->pixels.begin(), picture->pixels.end(),
                            [](Pixel p) { return p.a == 0; }));
  }
}

INSTANTIATE_TEST_SUITE_P(Content, SheetTest, testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<SheetSpec>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// Cells that the game draws must not be blank.
struct UsedCells {
  const char* file;
  int cell_width, cell_height, columns;
  std::vector<int> cells;
};

TEST(ImagesTest, EveryCellTheGameDrawsHasAPicture) {
  const UsedCells kUsed[] = {
      {"inputs.png", 16, 16, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {"cursor.png", 16, 16, 4, {0, 1, 2, 4, 5, 6, 7}},
      {"veggies.png", 16, 16, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"dirt.png", 16, 16, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"splash.png", 64, 80, 2, {0, 1, 2, 3}},
      {"snail.png", 48, 48, 3, {2}},
      {"woym.png", 16, 16, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"titles.png", 224, 48, 1, {0, 1, 2, 3}},
      {"pointer.png", 16, 16, 1, {0}},
      {"speech.png", 8, 8, 4, {0, 3}},  // the bubble's corner and its tail
  };
  for (const UsedCells& used : kUsed) {
    const Picture picture = MustLoad(used.file);
    for (int cell : used.cells) {
      const int x = cell % used.columns * used.cell_width;
      const int y = cell / used.columns * used.cell_height;
      if (x + used.cell_width > picture.width || y + used.cell_height > picture.height) {
        ADD_FAILURE() << used.file << " has no cell " << cell;
        continue;
      }
      EXPECT_FALSE(picture.CellEmpty(x, y, used.cell_width, used.cell_height))
          << used.file << " cell " << cell << " is blank";
    }
  }
}

struct FontSpec {
  const char* file;
  int glyph_width, glyph_height;
};

class FontTest : public testing::TestWithParam<FontSpec> {};

// 16 glyphs a row, byte b in cell b - 32: the blank is empty, every other
// printable character is drawn in white and no two look the same.
TEST_P(FontTest, HoldsAllPrintableCharactersInWhite) {
  const FontSpec& font = GetParam();
  const Picture picture = MustLoad(font.file);
  ASSERT_GE(picture.width, 16 * font.glyph_width);
  ASSERT_GE(picture.height, 6 * font.glyph_height);
  const Pixel white{255, 255, 255, 255};
  std::set<std::vector<bool>> shapes;
  for (int b = 32; b <= 126; ++b) {
    const int x0 = (b - 32) % 16 * font.glyph_width, y0 = (b - 32) / 16 * font.glyph_height;
    std::vector<bool> shape;
    for (int y = y0; y < y0 + font.glyph_height; ++y) {
      for (int x = x0; x < x0 + font.glyph_width; ++x) shape.push_back(picture.At(x, y) == white);
    }
    const bool drawn = std::find(shape.begin(), shape.end(), true) != shape.end();
    if (b == ' ') {
      EXPECT_TRUE(picture.CellEmpty(x0, y0, font.glyph_width, font.glyph_height));
    } else {
      EXPECT_TRUE(drawn) << "no white in the glyph of '" << char(b) << "'";
      EXPECT_TRUE(shapes.insert(shape).second) << "'" << char(b) << "' looks like another glyph";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, FontTest,
                         testing::Values(FontSpec{"anarchist.png", 8, 16},
                                         FontSpec{"smallfont.png", 6, 8}),
                         [](const testing::TestParamInfo<FontSpec>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

TEST(ImagesTest, SmallFontIsPureWhiteSoTheWormCanInkIt) {
  // The worm multiplies the text's colour down to near-black; any other colour
  // in the glyphs would come out as a different ink.
  const Picture font = MustLoad("smallfont.png");
  for (const Pixel& p : font.pixels) {
    if (p.a != 0) {
      ASSERT_EQ(p, (Pixel{255, 255, 255, 255}));
    }
  }
}

// The engine stretches a box's edges and centre: each edge must be the same
// all along its length, and the centre one colour.
TEST(ImagesTest, NineSliceBoxesStretchCleanly) {
  for (const char* file : {"box.png", "speech.png"}) {
    const Picture box = MustLoad(file);
    ASSERT_GE(box.width, 24);
    ASSERT_GE(box.height, 24);
    for (int i = 0; i < 8; ++i) {
      for (int j = 8; j < 16; ++j) {
        EXPECT_EQ(box.At(j, i), box.At(8, i)) << file << " top edge, row " << i;
        EXPECT_EQ(box.At(j, 16 + i), box.At(8, 16 + i)) << file << " bottom edge, row " << i;
        EXPECT_EQ(box.At(i, j), box.At(i, 8)) << file << " left edge, column " << i;
        EXPECT_EQ(box.At(16 + i, j), box.At(16 + i, 8)) << file << " right edge, column " << i;
        EXPECT_EQ(box.At(8 + i, j), box.At(8, 8)) << file << " centre";
      }
    }
    EXPECT_EQ(box.At(12, 12).a, 255) << file << " centre must be solid";
  }
}

// The sky shows through the hills above their ridge (but for the clouds,
// which the hills sheet carries so that they pass in front of the sun), the
// hills cover the bottom of every frame, and the sky is solid everywhere.
TEST(ImagesTest, HillsLetTheSkyThroughAndTheSkyIsSolid) {
  const Picture hills = MustLoad("hills.png");
  const Picture sky = MustLoad("sky.png");
  ASSERT_EQ(hills.width, 1024);
  ASSERT_EQ(hills.height, 896);
  for (int frame = 0; frame < 16; ++frame) {
    const int x0 = frame % 4 * 256, y0 = frame / 4 * 224;
    int covered = 0;
    for (int y = y0; y < y0 + 100; ++y) {
      for (int x = x0; x < x0 + 256; ++x) covered += hills.At(x, y).a != 0;
    }
    EXPECT_LT(covered, 256 * 100 / 10) << "hills frame " << frame << " hides the sky";
    for (int x = x0; x < x0 + 256; ++x) {
      ASSERT_EQ(hills.At(x, y0 + 223).a, 255) << "hills frame " << frame;
    }
  }
  for (const Pixel& p : sky.pixels) ASSERT_EQ(p.a, 255);
}

// Kinds are told apart by outline, not only by colour: any two veggies (and
// the stone) differ in a good number of covered pixels.
TEST(ImagesTest, VeggieKindsDifferInShape) {
  const Picture veggies = MustLoad("veggies.png");
  std::vector<std::vector<bool>> masks;
  for (int frame = 0; frame < 9; ++frame) {
    const int x0 = frame % 4 * 16, y0 = frame / 4 * 16;
    std::vector<bool> mask;
    for (int y = y0; y < y0 + 16; ++y) {
      for (int x = x0; x < x0 + 16; ++x) mask.push_back(veggies.At(x, y).a != 0);
    }
    masks.push_back(mask);
  }
  for (size_t a = 0; a < masks.size(); ++a) {
    for (size_t b = a + 1; b < masks.size(); ++b) {
      int differing = 0;
      for (size_t i = 0; i < masks[a].size(); ++i) differing += masks[a][i] != masks[b][i];
      EXPECT_GE(differing, 24) << "frames " << a << " and " << b << " have nearly the same outline";
    }
  }
}

// The hills are drawn by hand, not filled by formula: dithering marks where a
// shade meets the light (a seam a pixel wide), it does not fill the slopes,
// and the bushes and trees are shapes of their own with an ink outline.
TEST(ImagesTest, HillsUseDitherOnlyAtTheirShadingSeams) {
  const Picture hills = MustLoad("hills.png");
  ASSERT_EQ(hills.width, 1024);
  ASSERT_EQ(hills.height, 896);
  const Pixel ink{0x1a, 0x14, 0x24, 255};
  double worst_share = 0;
  for (int frame = 0; frame < 16; ++frame) {
    const int x0 = frame % 4 * 256, y0 = frame / 4 * 224;
    // Below the clouds: a pixel whose four neighbours are all one other
    // colour sits in a checkerboard, which is what dithering looks like.
    int land = 0, checkered = 0, outlined = 0;
    for (int y = y0 + 101; y < y0 + 223; ++y) {
      for (int x = x0 + 1; x < x0 + 255; ++x) {
        const Pixel p = hills.At(x, y);
        if (p.a == 0) continue;
        ++land;
        outlined += p == ink;
        const Pixel left = hills.At(x - 1, y);
        checkered += left.a != 0 && left != p && hills.At(x + 1, y) == left &&
                     hills.At(x, y - 1) == left && hills.At(x, y + 1) == left;
      }
    }
    ASSERT_GT(land, 0);
    const double share = static_cast<double>(checkered) / land;
    worst_share = std::max(worst_share, share);
    EXPECT_LT(share, 0.02) << "frame " << frame << " fills its hills with dither";
    EXPECT_GT(outlined, 100) << "frame " << frame << " has no outlined bushes or trees";
  }
  std::printf("at most %.1f%% of the hills' pixels are dithered\n", 100 * worst_share);
}

// The sun passes behind the clouds: the clouds are on the sheet drawn above
// the sun, and in some frame they cover part of it where it stands in the sky.
TEST(ImagesTest, CloudsPassInFrontOfTheSun) {
  const Picture hills = MustLoad("hills.png");
  const Picture sun = MustLoad("sun.png");
  ASSERT_EQ(hills.width, 1024);
  int covered = 0;
  for (int frame = 0; frame < 16; ++frame) {
    const int x0 = frame % 4 * 256, y0 = frame / 4 * 224;
    // Where the background draws the sun from the start of this frame.
    const int sun_y = frame * 24 - 199;
    for (int y = 0; y < sun.height; ++y) {
      for (int x = 0; x < sun.width; ++x) {
        const int sy = sun_y + y;
        if (sun.At(x, y).a == 0 || sy < 0 || sy >= 100) continue;
        covered += hills.At(x0 + 89 + x, y0 + sy).a != 0;
      }
    }
  }
  EXPECT_GT(covered, 0) << "no cloud ever crosses in front of the sun";
}

// The day as the game shows it: each frame's sky with its hills over it. The
// 16 frames cross-fade in turn and the last fades into the first, so no fade
// may jump in lightness (night must brighten through a pre-dawn into the
// morning), and the far hills must not pass through grey on the way from one
// colour to the next.
TEST(ImagesTest, DayCycleFadesSmoothlyAndFarHillsBlendCleanly) {
  const Picture sky = MustLoad("sky.png");
  const Picture hills = MustLoad("hills.png");
  ASSERT_EQ(sky.width, 1024);
  ASSERT_EQ(hills.width, 1024);
  std::vector<double> lightness;
  std::vector<std::array<double, 3>> far_hills;
  for (int frame = 0; frame < 16; ++frame) {
    const int x0 = frame % 4 * 256, y0 = frame / 4 * 224;
    double sum = 0;
    for (int y = 0; y < 224; ++y) {
      for (int x = 0; x < 256; ++x) {
        const Pixel h = hills.At(x0 + x, y0 + y);
        const Pixel p = h.a ? h : sky.At(x0 + x, y0 + y);
        sum += Perceived(p.r, p.g, p.b, Vision::kNormal).l;
      }
    }
    lightness.push_back(sum / (256 * 224));
    // Between the far ridge's crest and the near one's, only far hills stand.
    std::array<double, 3> far{};
    int count = 0;
    for (int y = 122; y < 136; ++y) {
      for (int x = 0; x < 256; ++x) {
        const Pixel h = hills.At(x0 + x, y0 + y);
        if (h.a == 0) continue;
        far[0] += h.r;
        far[1] += h.g;
        far[2] += h.b;
        ++count;
      }
    }
    ASSERT_GT(count, 0) << "no far hills in frame " << frame;
    for (double& c : far) c /= count;
    far_hills.push_back(far);
  }
  double worst_step = 0, worst_fade = 1e9;
  for (int frame = 0; frame < 16; ++frame) {
    const int next = (frame + 1) % 16;
    const double step = std::abs(lightness[next] - lightness[frame]);
    worst_step = std::max(worst_step, step);
    EXPECT_LE(step, 20.0) << "frame " << frame << " to " << next;
    auto chroma = [](const std::array<double, 3>& c) {
      const Lab lab = Perceived(c[0], c[1], c[2], Vision::kNormal);
      return std::hypot(lab.a, lab.b);
    };
    std::array<double, 3> half;
    for (int i = 0; i < 3; ++i) half[i] = (far_hills[frame][i] + far_hills[next][i]) / 2;
    const double kept =
        chroma(half) / std::max(1.0, std::min(chroma(far_hills[frame]), chroma(far_hills[next])));
    worst_fade = std::min(worst_fade, kept);
    EXPECT_GE(kept, 0.6) << "far hills go grey fading from frame " << frame << " to " << next;
  }
  std::printf("lightness by frame:");
  for (double l : lightness) std::printf(" %.0f", l);
  std::printf("\nlargest lightness step %.1f; far hills keep %.0f%% of their colour mid-fade\n",
              worst_step, 100 * worst_fade);
}

// One limited palette across the game, and no half-transparent pixels that
// would blend into colours outside it.
TEST(ImagesTest, AllSheetsShareOneSmallPalette) {
  std::set<uint32_t> colours;
  for (const SheetSpec& spec : kSheets) {
    const Picture picture = MustLoad(spec.file);
    for (const Pixel& p : picture.pixels) {
      ASSERT_TRUE(p.a == 0 || p.a == 255) << spec.file;
      if (p.a == 255) colours.insert(p.Packed());
    }
  }
  EXPECT_GE(colours.size(), 16u);
  EXPECT_LE(colours.size(), 40u);
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImagesTest, ToolDrawsTheSameBytesEveryRun) {
  brindlow::test::TempDir first, second;
  ASSERT_FALSE(first.path().empty());
  ASSERT_FALSE(second.path().empty());
  for (const fs::path& out : {first.path(), second.path()}) {
    const std::string command = std::string("\"") + BRINDLOW_IMAGEGEN + "\" \"" +
                                BRINDLOW_IMAGE_SOURCES + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  for (const SheetSpec& spec : kSheets) {
    const std::string a = ReadAll(first.path() / spec.file);
    EXPECT_FALSE(a.empty()) << spec.file;
    EXPECT_EQ(a, ReadAll(second.path() / spec.file)) << spec.file << " differs between runs";
    // The build's own copy came from the same sources, so it matches as well.
    EXPECT_EQ(a, ReadAll(kContent / spec.file)) << spec.file << " in content/ is stale";
  }
}

}  // namespace
