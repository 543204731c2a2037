#include "screens/title_screen.h"

#include <utility>

namespace brindlow {

// PLACEHOLDER: being written.
TitleScreen::TitleScreen(GameState state, Transition transition) : game_state_(std::move(state)) {
  (void)transition;
}

TitleScreen::~TitleScreen() = default;

bool TitleScreen::Update(gam::Input&, gam::Audio&, double) { return false; }

void TitleScreen::Draw(gam::Graphics&) const {}

gam::Screen* TitleScreen::NextScreen() const { return nullptr; }

std::string TitleScreen::GetMusicTrack() const { return ""; }

}  // namespace brindlow
