#include <chrono>
#include <cstdio>
#include <random>

#include "engine/game.h"
#include "platform/store_client.h"
#include "screens/splash_screen.h"
#include "screens/startup.h"
#include "state/game_state.h"
#include "state/options.h"

namespace {

// The store client interfaces the game asks for: NUL-ended names, the list
// ended by an empty one (the literal's own NUL).
constexpr char kStoreInterfaces[] = "SteamUtils010\0";

}  // namespace

int main() {
  SteamInternal_SteamAPI_Init(kStoreInterfaces, nullptr);
  std::fputs("STEAMIN AND DREAMIN BABY.\n", stderr);

  const auto clock_count = std::chrono::system_clock::now().time_since_epoch().count();
  const std::mt19937 engine(brindlow::ClockSeed(clock_count));
  // Read before SDL starts, since the display option shapes the window.
  const brindlow::Options options = brindlow::Options::FromPreferences();
  const gam::Game::Config config = brindlow::StartupConfig(options);
  {
    gam::Game game(config);
    brindlow::GameState state{options, 0.0, 0, 0, 0, 0, engine};
    game.Start(new brindlow::SplashScreen(state));
    while (game.Step()) SteamAPI_RunCallbacks();
    // The store client goes before the game object takes SDL down.
    SteamAPI_Shutdown();
  }
  return 0;
}
