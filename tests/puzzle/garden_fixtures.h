#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/garden.h"

namespace brindlow::test {

// The tutorial's board: two 2x2 blocks of carrots and tomatoes around a stone.
inline constexpr std::string_view kTutorial = "AAB:AAB:X C:ABC";

// A board from its text; a text that does not parse fails the test.
inline Garden Read(std::string_view text) {
  std::optional<Garden> garden = Garden::FromString(text);
  EXPECT_TRUE(garden.has_value()) << text;
  return garden.value_or(Garden(0, 0, 0));
}

// Every cell's cluster id, row by row.
inline std::vector<int> Ids(const Garden& g) {
  std::vector<int> ids;
  for (int i = 0; i < g.cell_count(); ++i) ids.push_back(g.cluster_id(i));
  return ids;
}

}  // namespace brindlow::test
