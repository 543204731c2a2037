#include "screens/win_screen.h"

#include <utility>

#include "screens/title_screen.h"

namespace brindlow {

// PLACEHOLDER: being written.
WinScreen::WinScreen(GameState state) : game_state_(std::move(state)) {}

WinScreen::~WinScreen() = default;

bool WinScreen::Update(gam::Input&, gam::Audio&, double) { return false; }

void WinScreen::Draw(gam::Graphics&) const {}

gam::Screen* WinScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::FadeIn);
}

std::string WinScreen::GetMusicTrack() const { return ""; }

}  // namespace brindlow
