// The large font's letters and the headings grown from it read cleanly: room
// for descenders between lines, and letters that look like themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/content/picture.h"

namespace {

using brindlow::test::MustLoad;
using brindlow::test::Picture;
using brindlow::test::Pixel;

// Rows of one large-font cell that hold the glyph itself (white) and that hold
// anything at all (the glyph or its outline), as first and last row.
struct GlyphRows {
  int top = 16, bottom = -1;              // white
  int inked_top = 16, inked_bottom = -1;  // white or outline
};

const Pixel kGlyphWhite{255, 255, 255, 255};

// Pixel (x, y) of character c's cell, 8 by 16, sixteen cells to a row from
// the blank.
Pixel LargeGlyphPixel(const Picture& font, char c, int x, int y) {
  return font.At((c - 32) % 16 * 8 + x, (c - 32) / 16 * 16 + y);
}

GlyphRows LargeGlyphRows(const Picture& font, char c) {
  GlyphRows rows;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Pixel p = LargeGlyphPixel(font, c, x, y);
      if (p.a == 0) continue;
      rows.inked_top = std::min(rows.inked_top, y);
      rows.inked_bottom = std::max(rows.inked_bottom, y);
      if (p == kGlyphWhite) {
        rows.top = std::min(rows.top, y);
        rows.bottom = std::max(rows.bottom, y);
      }
    }
  }
  return rows;
}

// The large font is drawn at its own size: capitals of ten or eleven pixels on
// one baseline, a lower x-height for the small letters, and descenders that go
// below the baseline yet keep their outline clear of the next line of text
// (lines are 16 pixels apart, one cell).
TEST(LargeFontTest, LargeFontLeavesRoomForDescenders) {
  const Picture font = MustLoad("anarchist.png");
  ASSERT_GE(font.width, 128);
  ASSERT_GE(font.height, 96);
  const GlyphRows h = LargeGlyphRows(font, 'H');
  const int baseline = h.bottom;
  for (char c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ")) {
    const GlyphRows rows = LargeGlyphRows(font, c);
    EXPECT_EQ(rows.bottom, baseline) << c << " stands off the baseline";
    EXPECT_EQ(rows.top, h.top) << c;
    EXPECT_GE(rows.bottom - rows.top + 1, 10) << c;
    EXPECT_LE(rows.bottom - rows.top + 1, 11) << c << " is too tall to leave room for descenders";
  }
  for (char c : std::string("acemnorsuvwxz")) {
    const GlyphRows rows = LargeGlyphRows(font, c);
    EXPECT_EQ(rows.bottom, baseline) << c;
    EXPECT_GT(rows.top, h.top + 2) << c << " is as tall as a capital";
  }
  for (char c : std::string("gjpqy")) {
    EXPECT_GE(LargeGlyphRows(font, c).bottom, baseline + 2) << c << " has no descender";
  }
  // The lowest ink of any glyph and the highest ink of any glyph on the line
  // below must leave a clear row between them.
  int lowest = 0, highest = 15;
  for (int b = 33; b <= 126; ++b) {
    const GlyphRows rows = LargeGlyphRows(font, static_cast<char>(b));
    lowest = std::max(lowest, rows.inked_bottom);
    highest = std::min(highest, rows.inked_top);
  }
  EXPECT_GE((15 - lowest) + highest, 1) << "one line's outline touches the next line's";
  std::printf("capitals %d px, x-height %d px, descenders %d px; ink from row %d to %d\n",
              h.bottom - h.top + 1, baseline - LargeGlyphRows(font, 'x').top + 1,
              LargeGlyphRows(font, 'p').bottom - baseline, highest, lowest);
}

// The now-playing notice frames a song's title in "&", which the large font
// draws as a music note: a stem two pixels wide with nothing to its left, a
// filled head on the baseline jutting out left of the stem, a flag off the
// stem's top that hangs clear of the head, and no enclosed counter, where an
// ampersand has two.
TEST(LargeFontTest, AmpersandIsAMusicNote) {
  const Picture font = MustLoad("anarchist.png");
  ASSERT_GE(font.width, 128);
  ASSERT_GE(font.height, 96);
  auto white = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 8 && y < 16 && LargeGlyphPixel(font, '&', x, y) == kGlyphWhite;
  };
  const GlyphRows rows = LargeGlyphRows(font, '&');
  ASSERT_GT(rows.bottom - rows.top, 5) << "no glyph to speak of";
  EXPECT_EQ(rows.bottom, LargeGlyphRows(font, 'H').bottom) << "the head stands off the baseline";
  const int head_top = rows.bottom - 2;
  int stem = -1;
  for (int x = 0; x < 7 && stem < 0; ++x) {
    bool upright = true;
    for (int y = rows.top; y < head_top; ++y) upright = upright && white(x, y) && white(x + 1, y);
    if (upright) stem = x;
  }
  ASSERT_GE(stem, 0) << "no stem from the top down to the head";
  bool flag = false, hangs_free = false;
  for (int y = rows.top; y < head_top; ++y) {
    bool right = false;
    for (int x = 0; x < 8; ++x) {
      EXPECT_FALSE(x < stem && white(x, y)) << "something left of the stem in row " << y;
      right = right || (x > stem + 1 && white(x, y));
    }
    hangs_free = hangs_free || (flag && !right);
    flag = flag || (right && y < (rows.top + head_top) / 2);
  }
  EXPECT_TRUE(flag) << "no flag off the top of the stem";
  EXPECT_TRUE(!flag || hangs_free) << "the flag runs into the head";
  int head_left = 8;
  for (int y = head_top; y <= rows.bottom; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (white(x, y)) head_left = std::min(head_left, x);
    }
  }
  EXPECT_LE(head_left, stem - 2) << "the head does not jut out from the stem";
  // Whatever is not the glyph must reach the cell's edge: a counter cannot.
  std::vector<bool> open(8 * 16, false);
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      if ((x == 0 || y == 0 || x == 7 || y == 15) && !white(x, y)) todo.emplace_back(x, y);
    }
  }
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= 8 || y >= 16 || white(x, y) || open[y * 8 + x]) continue;
    open[y * 8 + x] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_TRUE(white(x, y) || open[y * 8 + x]) << "an enclosed counter at " << x << "," << y;
    }
  }
}

// The "Options" heading ends in an s, not a z: below its top stroke an s is
// drawn on the left and open on the right, and above its bottom stroke the
// other way round, and its spine crosses the middle as a bar, where a z's
// narrow diagonal runs from upper right to lower left.
TEST(LargeFontTest, OptionsHeadingEndsInAnS) {
  const Picture titles = MustLoad("titles.png");
  ASSERT_GE(titles.width, 224);
  ASSERT_GE(titles.height, 96);
  constexpr int kTop = 48;  // the options heading's strip
  // The letter face: bright fill, not the dark outline or extruded depth.
  auto face = [&](int x, int y) {
    const Pixel p = titles.At(x, kTop + y);
    return p.a != 0 && p.r + p.g + p.b > 200;
  };
  auto column_drawn = [&](int x) {
    for (int y = 0; y < 48; ++y) {
      if (titles.At(x, kTop + y).a != 0) return true;
    }
    return false;
  };
  // The last letter runs from the last blank column before the right end.
  int right = 223;
  while (right > 0 && !column_drawn(right)) --right;
  int left = right;
  while (left > 0 && column_drawn(left - 1)) --left;
  ASSERT_GT(right - left, 6) << "no last letter found";
  int top = 48, bottom = -1, face_left = right, face_right = left;
  for (int y = 0; y < 48; ++y) {
    for (int x = left; x <= right; ++x) {
      if (face(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        face_left = std::min(face_left, x);
        face_right = std::max(face_right, x);
      }
    }
  }
  ASSERT_GT(bottom - top, 6);
  // Mean column of the face in a row, from 0 (letter's left) to 1 (its right).
  auto lean = [&](int y) {
    double sum = 0;
    int count = 0;
    for (int x = left; x <= right; ++x) {
      if (face(x, y)) {
        sum += x - left;
        ++count;
      }
    }
    return count ? sum / count / (right - left) : 0.5;
  };
  const int height = bottom - top;
  const double upper = lean(top + height * 3 / 10), lower = lean(top + height * 7 / 10);
  EXPECT_LT(upper, 0.4) << "below the top stroke the letter leans right, like a z";
  EXPECT_GT(lower, 0.6) << "above the bottom stroke the letter leans left, like a z";
  int widest_middle = 0;
  for (int y = top + height / 3; y <= top + height * 2 / 3; ++y) {
    int count = 0;
    for (int x = left; x <= right; ++x) count += face(x, y);
    widest_middle = std::max(widest_middle, count);
  }
  EXPECT_GE(widest_middle, (face_right - face_left + 1) * 6 / 10) << "no bar across the middle";
}

}  // namespace
