#include "state/game_state.h"

#include <gtest/gtest.h>

namespace brindlow {
namespace {

TEST(GameStateTest, CopiesCarryTheEngineOnIndependently) {
  GameState state{Options{}, 0.0, 0, 0, 0, 0, std::mt19937(1234)};
  state.rng();
  GameState first = state;
  GameState second = state;
  const auto a = first.rng();
  EXPECT_EQ(a, second.rng());
  EXPECT_EQ(first.rng(), second.rng());
  // Drawing from the copies left the original where it was.
  EXPECT_EQ(state.rng(), a);
}

}  // namespace
}  // namespace brindlow
