#include "screens/game_screen.h"

#include <utility>

#include "screens/title_screen.h"

namespace brindlow {

// PLACEHOLDER: being written.
GameScreen::GameScreen(GameState state, unsigned long seed, int level)
    : game_state_(std::move(state)) {
  (void)seed;
  (void)level;
}

GameScreen::GameScreen(GameState state) : game_state_(std::move(state)) {}

GameScreen::GameScreen(GameState state, const Progress& progress) : game_state_(std::move(state)) {
  (void)progress;
}

GameScreen::~GameScreen() = default;

bool GameScreen::Update(gam::Input&, gam::Audio&, double) { return false; }

void GameScreen::Draw(gam::Graphics&) const {}

gam::Screen* GameScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::FadeIn);
}

std::string GameScreen::GetMusicTrack() const { return ""; }

}  // namespace brindlow
