#include "screens/options_screen.h"

#include <utility>

#include "screens/title_screen.h"

namespace brindlow {

// PLACEHOLDER: being written.
OptionsScreen::OptionsScreen(GameState state) : game_state_(std::move(state)) {}

OptionsScreen::~OptionsScreen() = default;

bool OptionsScreen::Update(gam::Input&, gam::Audio&, double) { return false; }

void OptionsScreen::Draw(gam::Graphics&) const {}

gam::Screen* OptionsScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::SlideIn);
}

std::string OptionsScreen::GetMusicTrack() const { return ""; }

}  // namespace brindlow
