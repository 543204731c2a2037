#include "engine/game.h"
#include "screens/blank_screen.h"

int main() {
  gam::Game::Config config;
  config.graphics.fullscreen = false;
  config.graphics.scale = 3;
  config.graphics.title = "Brindlow";
  config.graphics.width = 256;
  config.graphics.height = 224;
  gam::Game game(config);
  game.Start(new brindlow::BlankScreen());
  while (game.Step()) {
  }
  return 0;
}
