#include <gtest/gtest.h>

#include <string>

#include "puzzle/garden.h"

namespace brindlow {
namespace {

TEST(BoardTextTest, ReadsTheTutorialGarden) {
  std::optional<Garden> g = Garden::FromString("AAB:AAB:X C:ABC");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->level(), 0);
  EXPECT_EQ(g->width(), 3);
  EXPECT_EQ(g->height(), 4);
  EXPECT_EQ(g->EmptyIndex(), 7);
  EXPECT_EQ(g->tile(6), Tile::Stone);
  EXPECT_EQ(g->tile(11), Tile::Eggplant);
  EXPECT_EQ(g->cursor().index(), 7);
  EXPECT_EQ(g->cursor().width(), 3);
  EXPECT_EQ(g->cursor().height(), 4);
  EXPECT_EQ(g->DebugString(),
            "--- Board State ---\n"
            "A A B \n"
            "A A B \n"
            "X _ C \n"
            "A B C \n"
            "Clusters: 5\n");
}

TEST(BoardTextTest, LayoutEdgeCases) {
  struct Case {
    std::string_view text;
    bool garden;
    int width;
    int height;
    int empty;
  } cases[] = {
      {"AB B", false, 0, 0, 0},     // no ':' -> no width
      {"AB:  ", false, 0, 0, 0},    // two empty cells
      {"AB:BA", false, 0, 0, 0},    // no empty cell
      {"AA:B", true, 2, 2, 3},      // the missing last cell is the gap
      {"AA:B A:B", true, 2, 3, 3},  // a long row spills into the next
      {"AB:B :", false, 0, 0, 0},   // a trailing ':' adds a row of gaps
      {"A:B:", true, 1, 3, 2},      // ... which may hold the only gap
      {":A:B", true, 1, 3, 2},      // a leading ':' counts a row, sets no width
      {"AJ:B ", true, 2, 2, 3},     // J is an Obstacle
      {"AB:B CC", true, 2, 2, 3},   // cells past width x height are no part
      {"Ab:B ", false, 0, 0, 0},    // no lower-case letters
      {"AB:C \n", false, 0, 0, 0},  // no line breaks
  };
  for (const Case& c : cases) {
    std::optional<Garden> g = Garden::FromString(c.text);
    EXPECT_EQ(g.has_value(), c.garden) << c.text;
    if (!g || !c.garden) continue;
    EXPECT_EQ(g->width(), c.width) << c.text;
    EXPECT_EQ(g->height(), c.height) << c.text;
    EXPECT_EQ(g->EmptyIndex(), c.empty) << c.text;
  }
}

TEST(BoardTextTest, ObstacleAndStoneLettersMapByCode) {
  std::optional<Garden> g = Garden::FromString("IJH:GF ");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->tile(0), Tile::Stone);
  EXPECT_EQ(g->tile(1), Tile::Obstacle);
  EXPECT_EQ(g->tile(2), Tile::Veggie8);
  EXPECT_EQ(g->DebugString(), "--- Board State ---\nX ~ H \nG F _ \nClusters: 3\n");
}

TEST(BoardTextTest, NeverReadsPastSixtyFourCells) {
  std::string largest = "AAAAAAA ";
  for (int row = 1; row < 8; ++row) largest += ":BBBBBBBB";
  std::optional<Garden> g = Garden::FromString(largest);
  ASSERT_TRUE(g.has_value()) << "8 by 8 is the largest board";
  EXPECT_EQ(g->cell_count(), 64);
  EXPECT_TRUE(Garden::FromString(largest + "CCCC").has_value()) << "extra cells lie off the board";
  EXPECT_TRUE(Garden::FromString(largest + std::string(100000, 'C')).has_value())
      << "however many there are";
  std::string tall = "A";
  for (int i = 0; i < 70; ++i) tall += ":";
  EXPECT_FALSE(Garden::FromString(tall).has_value()) << "71 rows cannot fit";
  EXPECT_FALSE(Garden::FromString(std::string(70, 'A') + ": ").has_value());
}

TEST(BoardTextTest, DumpOfABoardWithoutColumnsHasOneEmptyLinePerRow) {
  EXPECT_EQ(Garden(1, 0, 3).DebugString(), "--- Board State ---\n\n\n\nClusters: 0\n");
}

}  // namespace
}  // namespace brindlow
