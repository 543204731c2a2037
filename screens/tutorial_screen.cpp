#include "screens/tutorial_screen.h"

#include <utility>

#include "screens/title_screen.h"

namespace brindlow {

// PLACEHOLDER: being written.
TutorialScreen::TutorialScreen(GameState state, unsigned int seed) : game_state_(std::move(state)) {
  (void)seed;
}

TutorialScreen::~TutorialScreen() = default;

bool TutorialScreen::Update(gam::Input&, gam::Audio&, double) { return false; }

void TutorialScreen::Draw(gam::Graphics&) const {}

gam::Screen* TutorialScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::SlideIn);
}

std::string TutorialScreen::GetMusicTrack() const { return ""; }

}  // namespace brindlow
